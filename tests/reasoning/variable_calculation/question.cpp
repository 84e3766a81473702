/*
 * Builds the timed run of phases and the two-way answer of a question, and keeps the results and
 * the letter that the next question of the series starts from. The caller adds results as
 * calculations are shown, then passes the finished phases to showInTurn and the right answer to
 * askCorrectOrIncorrect. On completion the sequence jumps to its second-to-last phase, so the
 * caller must put the calculation there, followed by one closing phase.
 */
#include "tests/reasoning/variable_calculation/question.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/timed_answer.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/timed_statement.h"
#include "tests/reasoning/calculation/expression.h"
#include "tests/reasoning/variable_calculation/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::VariableCalculation {

namespace {

constexpr int fadeDurationMs = 256;

// The kind refuses durations beyond an int before building a question.
template <typename Timed> void fade(Timed *timed, qint64 durationMs)
{
    // The middle value is the duration less one fade: 1744 for 2000 ms, and 0 rather than a
    // negative number for a duration shorter than the fade.
    timed->setFadeAnimation(
        fadeDurationMs, static_cast<int>(std::max<qint64>(durationMs - fadeDurationMs, 0)), fadeDurationMs);
}

} // namespace

Question::Question(std::vector<int> results, int valueOfA, QChar variable)
    : StatementsAnswersQuestion(1)
    , m_results(std::move(results))
    , m_valueOfA(valueOfA)
    , m_variable(variable)
{
    // The sequence is looked up when the signal arrives, so connecting before showInTurn has set
    // it is fine.
    connect(this, &Question::completedChanged, this, [this] {
        // With fewer than two phases the unsigned subtraction below would wrap around to a huge
        // index.
        if (!completed() || !m_sequence || m_sequence->statements().size() < 2)
            return;
        // A question that opens the variable C has 7 phases: the announcement, two calculations
        // each with a pause, its own calculation and a last pause. The index is then 5.
        const std::size_t calculation = m_sequence->statements().size() - 2;
        if (m_sequence->currentIndex() != calculation)
            m_sequence->setCurrentIndex(calculation);
    });
}

const std::vector<int> &Question::results() const
{
    return m_results;
}

int Question::valueOfA() const
{
    return m_valueOfA;
}

QChar Question::variable() const
{
    return m_variable;
}

Core::Statements::SequentialTimedStatement *Question::sequence() const
{
    return m_sequence;
}

Core::Answers::CompositeAnswer *Question::choice() const
{
    return m_choice;
}

int Question::stepsBack(QChar letter)
{
    // The comparison is case-sensitive: a lowercase letter falls through to 3. The rule text, the
    // opening calculations and the lookup of the reference all use this number, so they change
    // together.
    return letter == u'A' ? 0 : letter == u'B' ? 1 : letter == u'C' ? 2 : 3;
}

QString Question::answerText(QChar letter) const
{
    // A stands for a number and not for an earlier calculation, so it has its own wording.
    if (letter == u'A')
        return QCoreApplication::translate("QObject", "equals %1").arg(Calculation::shownNumber(m_valueOfA));
    return QCoreApplication::translate("QObject", "equals the N-%1 calculation").arg(stepsBack(letter));
}

QString Question::rule() const
{
    // For C this reads "C = equals the N-2 calculation", with the letter in italics. The same text
    // serves the announcement and the completed question.
    return u"<i>%1</i> = "_s.arg(m_variable) + answerText(m_variable);
}

void Question::addResult(int result)
{
    m_results.push_back(result);
}

// Keeps the order of the phases and wraps each statement with its own duration; a phase that is
// not faded appears and disappears at once.
void Question::showInTurn(const std::vector<Phase> &phases)
{
    std::vector<Core::Statements::Statement *> timed;
    for (const Phase &phase : phases) {
        auto *statement = new Core::Statements::TimedStatement(phase.statement, phase.durationMs);
        if (phase.faded)
            fade(statement, phase.durationMs);
        timed.push_back(statement);
    }
    m_sequence = new Core::Statements::SequentialTimedStatement(std::move(timed));
    setStatement(m_sequence);
}

// Exactly one of the two options is right, whichever way correctIsRight falls.
void Question::askCorrectOrIncorrect(bool correctIsRight, qint64 answerMs)
{
    // wrapInCheckableAnswers is what makes the static_cast below valid: the composite's answers
    // are then the check boxes around the texts.
    auto *choice = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers,
        { new Core::Answers::TextualAnswer(QCoreApplication::translate("QObject", "Correct"), correctIsRight),
            new Core::Answers::TextualAnswer(QCoreApplication::translate("QObject", "Incorrect"), !correctIsRight) },
        Core::Answers::CompositeAnswer::SingleChoice, 0);
    // A choice once made stands: ticking it again does not take it back.
    for (Core::Answers::Answer *option : choice->answers())
        static_cast<Core::Answers::CheckableAnswer *>(option)->noUncheck = true;
    choice->landscapeFlow = 0;
    choice->portraitFlow = 0;
    // Keeps the inner choice within reach, since the question's answer is the timed wrapper around
    // it.
    m_choice = choice;
    auto *timed = new Core::Answers::TimedAnswer(choice, answerMs);
    fade(timed, answerMs);
    setAnswer(timed);
}

} // namespace Tests::Reasoning::VariableCalculation
