#pragma once

#include <utility>

#include <QString>
#include <QStringList>

#include "core/answers/answer.h"

namespace Core::Answers {

// A typed answer. As text it must equal one of the accepted answers exactly; as a number it is
// compared with the first accepted answer leniently: a decimal comma or point, a trailing unit, and
// a time written "14h05" or "14:05" all count as the same answer.
class InputAnswer final : public Answer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputAnswer)
    Q_PROPERTY(QStringList trueAnswers READ trueAnswers CONSTANT)
    Q_PROPERTY(QString userInput READ userInput WRITE setUserInput NOTIFY userInputChanged)
    Q_PROPERTY(int expectedNumberOfDigitsVisually MEMBER expectedNumberOfDigitsVisually CONSTANT)
    Q_PROPERTY(bool focusInitially MEMBER focusInitially CONSTANT)

public:
    explicit InputAnswer(QStringList trueAnswers);
    explicit InputAnswer(const QString &trueAnswer);
    ~InputAnswer() override = default;

    QStringList trueAnswers() const;
    QString userInput() const;
    // Emits userInputChanged only; the question reads verified when it scores.
    void setUserInput(const QString &userInput);

    bool verified() const override;

    // The leading number of the text and the rest, both trimmed: the longest start of the text of
    // which every longer start still reads as a number ("1500 L" -> "1500", "L"). A sign alone is no
    // number: "-abc" gives an empty number and "-abc".
    static std::pair<QString, QString> splitNumberAndUnit(const QString &text);

    // Set right after construction: the scene reads them when it creates the item.
    bool numeric = false;
    // Width of the input field, in digits.
    int expectedNumberOfDigitsVisually = 4;
    // The scene gives the field the keyboard focus as soon as it shows it.
    bool focusInitially = true;

signals:
    void userInputChanged();

private:
    bool numericallyVerified() const;

    const QStringList m_trueAnswers;
    QString m_userInput;
};

} // namespace Core::Answers
