#include "tests/attention/alternating_words/test.h"

#include <algorithm>

#include "core/questions/rated_timed_question.h"
#include "models/test_variant.h"
#include "tests/attention/alternating_words/question.h"
#include "tests/french_lexicon/french_lexicon.h"

namespace Tests::Attention::AlternatingWords {

Test::Test()
{
    // The bank makes its kinds while it loads, away from the GUI thread: the first question need not
    // wait for the lexicon.
    FrenchLexicon::instance();
}

std::size_t Test::wordCount(std::size_t previousCount, quint32 questionsMaximum)
{
    return 8 + quint32(6 * previousCount) / std::max<quint32>(1, questionsMaximum);
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const quint32 questions = variant->questionsMaximum();
    Question *question
        = Question::make(FrenchLexicon::instance(), wordCount(previousQuestions.size(), questions), random);
    if (!question)
        return nullptr;
    return new Core::Questions::RatedTimedQuestion(
        question, variant->effectiveAllottedTimeMs() / std::max<quint32>(1, questions), 0);
}

} // namespace Tests::Attention::AlternatingWords
