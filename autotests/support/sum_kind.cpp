/*
 * Generates small addition questions and logs each request, so that a test can steer the engine's
 * draws and see what it asked for. The public fields are read at every generate() call, so a
 * change takes effect from the next draw.
 */
#include "support/sum_kind.h"

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

SumKind::SumKind(QUuid uuid)
    : m_uuid(uuid)
{ }

QUuid SumKind::uuid() const
{
    return m_uuid;
}

int SumKind::canGenerateAhead() const
{
    return generateAhead;
}

Core::Questions::Question *SumKind::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // Logged before a draw can come back empty, so failed draws are counted too.
    variants.push_back(variant);
    previousCounts.push_back(previousQuestions.size());
    ++calls;
    // With failingDraws at 2, calls 1 and 2 return null and call 3 gives a question, as 3 % 3 is
    // 0. Empty draws take no random numbers.
    if (failingDraws < 0 || (failingDraws > 0 && calls % (failingDraws + 1) != 0))
        return nullptr;
    const int a = random.uniformInt(1, 9);
    const int b = random.uniformInt(1, 9);
    QList<Core::Answers::Answer *> choices;
    if (!nothingToAnswer) {
        // For 4 + 5 the choices are 9, marked right, and 10, marked wrong.
        choices = { new Core::Answers::TextualAnswer(QString::number(a + b), true),
            new Core::Answers::TextualAnswer(QString::number(a + b + 1), false) };
    }
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        new Core::Statements::TextualStatement(u"%1 + %2"_s.arg(a).arg(b), Core::Statements::TextualStatement::Big),
        new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, choices,
            Core::Answers::CompositeAnswer::SingleChoice, 0.0));
    question->setCompleteOnLeave(1);
    Core::Questions::Question *made = question;
    if (questionTime > 0)
        made = new Core::Questions::TimedQuestion(question, questionTime);
    // Set on the outermost question, the timed wrapper if there is one, since that is what the
    // caller receives.
    made->allowGoingToNext();
    return made;
}

} // namespace TestSupport
