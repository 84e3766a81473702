/*
 * Joins a preset verdict with a constant text, which QML reads as a property and C++ code reaches
 * through the HasText interface.
 */
#pragma once

#include "core/answers/preset_answer.h"
#include "core/base/has_text.h"

namespace Core::Answers {

// A text option.
class TextualAnswer : public PresetAnswer, public Base::HasText
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextualAnswer)
    Q_INTERFACES(Core::Base::HasText)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    TextualAnswer(QString text, bool verified);
    ~TextualAnswer() override = default;
};

} // namespace Core::Answers
