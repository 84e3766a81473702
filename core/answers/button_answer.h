#pragma once

#include "core/answers/answer.h"

namespace Core::Answers {

// A push button. Pressing it is the whole answer, so it is always right.
class ButtonAnswer final : public Answer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonAnswer)
    Q_PROPERTY(QString text READ text CONSTANT FINAL)

public:
    explicit ButtonAnswer(QString text);
    ~ButtonAnswer() override = default;

    QString text() const;
    bool verified() const override;

signals:
    // Emitted by the scene's button.
    void clicked();

private:
    const QString m_text;
};

} // namespace Core::Answers
