#pragma once

#include <vector>

#include <QChar>

#include "core/questions/statements_answers_question.h"

namespace Core::Answers {
class CompositeAnswer;
}
namespace Core::Statements {
class SequentialTimedStatement;
}

namespace Tests::Reasoning::VariableCalculation {

// A timed run of phases (an announcement of the variable, calculations to remember, the question's
// own calculation) followed by a timed "Correct" or "Incorrect" to whether that calculation equals
// the variable. It carries the memory of the series on to the next question. The engine's scene shows
// it.
class Question final : public Core::Questions::StatementsAnswersQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    struct Timing
    {
        qint64 variableMs;
        qint64 calculationMs;
        qint64 pauseMs;
        qint64 answerMs;
    };

    struct Phase
    {
        Core::Statements::Statement *statement;
        qint64 durationMs;
        bool faded;
    };

    Question(std::vector<int> results, int valueOfA, QChar variable);
    ~Question() override = default;

    const std::vector<int> &results() const;
    int valueOfA() const;
    QChar variable() const;

    Core::Statements::SequentialTimedStatement *sequence() const;
    // "Correct" and "Incorrect", check boxes around textual answers, inside the timed answer.
    Core::Answers::CompositeAnswer *choice() const;

    // How many calculations back the variable refers: 0 for A (a number of its own), 1 for B, 2 for
    // C, 3 for any later letter.
    static int stepsBack(QChar letter);
    // What the variable stands for: "equals 7", "equals the N-2 calculation".
    QString answerText(QChar letter) const;
    // The question's variable in italics, " = " and its answer text.
    QString rule() const;

    // Appended to the results shown so far.
    void addResult(int result);
    // The phases become the statement; reviewing the completed question goes back to the calculation,
    // the second-to-last phase.
    void showInTurn(const std::vector<Phase> &phases);
    void askCorrectOrIncorrect(bool correctIsRight, qint64 answerMs);

private:
    std::vector<int> m_results;
    const int m_valueOfA;
    const QChar m_variable;
    Core::Statements::SequentialTimedStatement *m_sequence = nullptr;
    Core::Answers::CompositeAnswer *m_choice = nullptr;
};

} // namespace Tests::Reasoning::VariableCalculation
