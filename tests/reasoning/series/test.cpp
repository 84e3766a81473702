/*
 * Makes one timed question: picks a group other than that of the question before, draws a
 * generator from it, and asks for terms until a set of options has one reading. The tries are
 * nested, up to 20 generators with up to 101 attempts each, so at most 2020 sets of terms are made
 * before it returns null. The choices go through the given random source, so changing the number
 * or order of draws changes the questions of a seed.
 */
#include "tests/reasoning/series/test.h"

#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/series/item_generator.h"
#include "tests/reasoning/series/options.h"
#include "tests/reasoning/series/question.h"

namespace Tests::Reasoning::Series {

namespace {

constexpr int termCount = 5;
// A generator is drawn again after this many failed attempts, and the question is given up after this
// many generators: far more than any generator of the groups needs.
constexpr int attemptsPerGenerator = 101;
constexpr int mostGenerators = 20;

Question *attempt(const ItemGenerator &generator, const ItemGenerator::List &group, int groupIndex, const Terms &terms,
    Core::Tests::RandomSource &random)
{
    const Terms shown(terms.begin(), terms.end() - 1);
    const auto options = drawOptions(generator, group, shown, terms.back(), random);
    if (!options)
        return nullptr;
    QList<Core::Answers::Answer *> answers;
    // The answer comes first in the options, so the empty list marks it alone as right; the
    // shuffle must come after.
    for (const Option &option : *options)
        answers.append(new Core::Answers::TextualAnswer(option.text, answers.isEmpty()));
    random.shuffle(answers);
    // Takes all five terms: the statement itself blanks the last one.
    return new Question(generator.makeStatement(terms),
        new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, answers,
            Core::Answers::CompositeAnswer::SingleChoice, 0),
        groupIndex, generator.kind());
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // The time per question is divided by this maximum below.
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No series question to share the time over: no question is made";
        return nullptr;
    }
    if (variant->effectiveAllottedTimeMs() < 0) {
        qWarning() << "A series time of" << variant->effectiveAllottedTimeMs() << "ms is negative: no question is made";
        return nullptr;
    }
    std::vector<int> groups { 2, 0, 1 };
    // Questions made here are wrapped in a RatedTimedQuestion, hence innerQuestion; for an inner
    // question of another type the cast gives null and all three groups stay open.
    const auto *previous = previousQuestions.empty()
        ? nullptr
        : dynamic_cast<const Question *>(previousQuestions.back()->innerQuestion());
    if (previous)
        std::erase(groups, previous->group);
    // At most one of the three groups was removed, so the list is not empty and size() - 1 cannot
    // wrap round.
    const int group = groups[random.uniformInt<std::size_t>(0, groups.size() - 1)];
    const ItemGenerator::List &generators = ItemGenerator::generatorsOfGroup(group);
    for (int draw = 0; draw < mostGenerators && !generators.empty(); ++draw) {
        const ItemGenerator &generator = *generators[random.uniformInt<std::size_t>(0, generators.size() - 1)];
        for (int i = 0; i < attemptsPerGenerator; ++i) {
            const Terms terms = generator.makeTerms(termCount, random);
            // A generator that cannot make a question at all is not tried again.
            if (terms.size() != std::size_t(termCount))
                break;
            // A time of 600000 ms over 20 questions gives this one 30000 ms.
            if (Question *question = attempt(generator, generators, group, terms, random))
                return new Core::Questions::RatedTimedQuestion(
                    question, variant->effectiveAllottedTimeMs() / variant->questionsMaximum(), 0);
        }
    }
    qWarning() << "No generator of the series group" << group << "made a question whose options have one reading:"
               << "no question is made";
    return nullptr;
}

} // namespace Tests::Reasoning::Series
