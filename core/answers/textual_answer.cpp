/*
 * Builds a text option by handing the verdict and the text to its two bases.
 */
#include "core/answers/textual_answer.h"

#include <utility>

namespace Core::Answers {

TextualAnswer::TextualAnswer(QString text, bool verified)
    : PresetAnswer(verified)
    , HasText(std::move(text))
{ }

} // namespace Core::Answers
