/*
 * Draws random digits and, in one loop, builds both the timed items to show and the reversed text
 * expected as the answer.
 */
#include "tests/attention/digit_span/question.h"

#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "tests/attention/digit_span/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::DigitSpan {

namespace {

SequenceQuestion::Shown shown(const QString &text, qint64 durationMs)
{
    return { new Core::Statements::TextualStatement(text, Core::Statements::TextualStatement::Huge), text, durationMs };
}

} // namespace

QString Question::filler()
{
    return u"\u00d7"_s;
}

Question::Question(quint32 count, Timing timing, Core::Tests::RandomSource &random)
{
    // Count digits make 2 × count + 1 items: 3 digits give 7, and a count of 0 leaves this one
    // filler.
    std::vector<Shown> items { shown(filler(), timing.pauseMs) };
    for (quint32 i = 0; i < count; ++i) {
        const QString digit = QString::number(random.uniformInt(1, 9));
        // Prepending reverses the order: 4, 7, 2 shown gives "274".
        m_expectedText.prepend(digit);
        items.push_back(shown(digit, timing.digitMs));
        items.push_back(shown(filler(), timing.pauseMs));
    }
    showInTurn(items, false);
    askTyped(m_expectedText, int(count), timing.answerMs);
}

QString Question::expectedText() const
{
    return m_expectedText;
}

} // namespace Tests::Attention::DigitSpan
