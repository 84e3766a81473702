/*
 * Assembles a question from timed parts: showInTurn wraps each item in a timer and chains them,
 * and askYesOrNo or askTyped builds an answer that setTimedAnswer wraps likewise. Items and
 * answers share one fade rule. The inner sequence, choice and input are remembered as they are
 * made, because the wrappers put around them become the question's statement and answer.
 */
#include "tests/attention/common/sequence_question.h"

#include <algorithm>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/timed_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/timed_statement.h"

namespace Tests::Attention {

namespace {

constexpr int fadeDurationMs = 256;

// A template because timed statements and timed answers both offer setFadeAnimation, and both need
// the same timing.
template <typename Timed> void fade(Timed *timed, qint64 durationMs)
{
    timed->setFadeAnimation(fadeDurationMs, SequenceQuestion::fadeOutStartDelay(durationMs), fadeDurationMs);
}

} // namespace

// Leaves the statement and the answer unset: a derived constructor has to call showInTurn and one
// of the ask methods. Until then the pointers returned by the accessors are null.
SequenceQuestion::SequenceQuestion()
    : StatementsAnswersQuestion(1)
{ }

Core::Statements::SequentialTimedStatement *SequenceQuestion::sequence() const
{
    return m_sequence;
}

QStringList SequenceQuestion::shownTexts() const
{
    return m_shownTexts;
}

QObject *SequenceQuestion::choice() const
{
    return m_choice;
}

QObject *SequenceQuestion::input() const
{
    return m_input;
}

// A duration of 1000 gives 744. One of 100 would give -156 and is raised to 0, so the fade-out
// starts at once.
int SequenceQuestion::fadeOutStartDelay(qint64 durationMs)
{
    // The kinds refuse durations beyond an int before building a question.
    return static_cast<int>(std::max<qint64>(durationMs - fadeDurationMs, 0));
}

void SequenceQuestion::showInTurn(const std::vector<Shown> &items, bool boxed)
{
    std::vector<Core::Statements::Statement *> phases;
    for (const Shown &item : items) {
        auto *timed = new Core::Statements::TimedStatement(item.statement, item.durationMs);
        fade(timed, item.durationMs);
        phases.push_back(timed);
        // Kept in display order beside the phases, so the texts can be read back without looking
        // into the statements.
        m_shownTexts.append(item.text);
    }
    m_sequence = new Core::Statements::SequentialTimedStatement(std::move(phases));
    if (!boxed) {
        setStatement(m_sequence);
        return;
    }
    // The sequence goes inside the box, while m_sequence still points to the sequence itself, so
    // sequence() gives the same kind of object boxed or not.
    auto *box = new Core::Statements::CompositeStatement({ m_sequence }, 0);
    box->setSizingPolicy(Core::Statements::CompositeStatement::Fixed);
    setStatement(box);
}

void SequenceQuestion::askYesOrNo(bool yesIsRight, qint64 answerDurationMs)
{
    // The two flags are opposites, so exactly one option is right whatever yesIsRight is.
    auto *choice = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers,
        { new Core::Answers::TextualAnswer(QObject::tr("Yes"), yesIsRight),
            new Core::Answers::TextualAnswer(QObject::tr("No"), !yesIsRight) },
        Core::Answers::CompositeAnswer::SingleChoice, 0);
    // A choice once made stands: ticking it again does not take it back.
    for (Core::Answers::Answer *option : choice->answers())
        static_cast<Core::Answers::CheckableAnswer *>(option)->noUncheck = true;
    // The bare choice is stored, not the timed wrapper made on the next line.
    m_choice = choice;
    setTimedAnswer(choice, answerDurationMs);
    setSizingPolicy(Fit);
}

void SequenceQuestion::askTyped(const QString &expected, int digits, qint64 answerDurationMs)
{
    auto *typed = new Core::Answers::InputAnswer(expected);
    // Only the number of digits to display is set here; the expected text was given to the
    // constructor.
    typed->expectedNumberOfDigitsVisually = digits;
    typed->focusInitially = false;
    m_input = typed;
    setTimedAnswer(typed, answerDurationMs);
}

void SequenceQuestion::setTimedAnswer(Core::Answers::Answer *answer, qint64 durationMs)
{
    auto *timed = new Core::Answers::TimedAnswer(answer, durationMs);
    fade(timed, durationMs);
    setAnswer(timed);
}

} // namespace Tests::Attention
