/*
 * Makes one question per call from the variant's number count, wrapped in a timed question that
 * receives an equal share of the allotted time.
 */
#include "tests/attention/alternating_numbers/test.h"

#include <algorithm>

#include <QDebug>

#include "core/questions/rated_timed_question.h"
#include "models/test_variant.h"
#include "tests/attention/alternating_numbers/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::AlternatingNumbers {

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    // Kept signed until the range check has passed: a negative count cast to std::size_t first
    // would turn into a huge one.
    const qint64 count = variant->longParameter("number_count"_L1);
    // Without a number there is no chain to start; beyond the grid no room.
    if (count < 1 || count > maximumNumberCount) {
        qWarning().nospace() << "The number count " << count << " is not within [1, " << maximumNumberCount
                             << "]: no question is made";
        return nullptr;
    }
    // The maximum of 1 avoids a division by zero; 60000 ms over 4 questions gives each 15000.
    return new Core::Questions::RatedTimedQuestion(new Question(std::size_t(count), random),
        variant->effectiveAllottedTimeMs() / std::max<quint32>(1, variant->questionsMaximum()), 0);
}

} // namespace Tests::Attention::AlternatingNumbers
