#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/questions/statements_answers_question.h"

namespace Core::Statements {
class SequentialTimedStatement;
}

namespace Tests::Attention {

// A question of the memory kinds: items shown one at a time, each for its own time with a fade in and
// out, then an answer for a time of its own, whose end ends the question. The answer is either "Yes"
// or "No", one of them right, or the items' text typed back. The engine's statements-and-answers
// scene shows it; what the kinds and their tests need to know of the timed wrappers is kept here.
class SequenceQuestion : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(SequenceQuestion)

public:
    struct Shown
    {
        Core::Statements::Statement *statement;
        QString text;
        qint64 durationMs;
    };

    ~SequenceQuestion() override = default;

    Core::Statements::SequentialTimedStatement *sequence() const;
    QStringList shownTexts() const;
    QObject *choice() const;
    QObject *input() const;

    // The fade-out of an item shown for durationMs starts 256 ms before its end, or at once.
    static int fadeOutStartDelay(qint64 durationMs);

protected:
    // Sequential display: the answer replaces the items once the last one timed out.
    SequenceQuestion();

    // The items become the statement, in a composite statement of fixed size when boxed is set.
    void showInTurn(const std::vector<Shown> &items, bool boxed);
    void askYesOrNo(bool yesIsRight, qint64 answerDurationMs);
    void askTyped(const QString &expected, int digits, qint64 answerDurationMs);

private:
    void setTimedAnswer(Core::Answers::Answer *answer, qint64 durationMs);

    Core::Statements::SequentialTimedStatement *m_sequence = nullptr;
    QStringList m_shownTexts;
    QObject *m_choice = nullptr;
    QObject *m_input = nullptr;
};

} // namespace Tests::Attention
