/*
 * Makes the questions of the interrupted symbol counting. The picture families are read once, when
 * the test is built, and do not change after that. For each question the parameters are read again
 * from the variant, a family is drawn if the variant asks for pictures, and the length of the
 * previous questions decides which of the two selections comes next.
 */
#include "tests/attention/interrupted_symbol_counting/test.h"

#include <QDebug>

#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/attention/interrupted_symbol_counting/question.h"
#include "tests/attention/similar_symbol_counting/test.h"

namespace Tests::Attention::InterruptedSymbolCounting {

Test::Test()
    : Test(SimilarSymbolCounting::Test::familiesFolder())
{ }

Test::Test(const QString &folder)
    : m_families(readSymbolFamilies(folder))
{ }

std::optional<qint64> Test::derivedDuration(const Models::TestVariant *variant)
{
    // At most 2^32 questions of at most 1 080 000 ms each: within 64 bits.
    return qint64(variant->questionsMaximum()) * Parameters::read(variant).questionDurationMs();
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const Parameters parameters = Parameters::read(variant);
    const SymbolFamily *family = nullptr;
    if (parameters.similarSymbols) {
        // Checked before the draw, because size() - 1 on an empty list would wrap round to a huge
        // index.
        if (m_families.empty()) {
            qWarning() << "There is no family of similar symbols to count: no question is made";
            return nullptr;
        }
        family = &m_families[random.uniformInt<std::size_t>(0, m_families.size() - 1)];
    }
    // With 0 previous questions the flag is true, with 1 false, with 2 true again. Without
    // pictures the family stays null.
    return new Question(parameters, previousQuestions.size() % 2 == 0, family, random);
}

} // namespace Tests::Attention::InterruptedSymbolCounting
