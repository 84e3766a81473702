#include "tests/attention/production_machine/test.h"

#include <QDebug>

#include "core/questions/timed_question.h"
#include "models/test_variant.h"
#include "tests/attention/production_machine/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::ProductionMachine {

namespace {

// Arrows of a line enter two moves apart, so a zone of 7 columns holds at most 4 of each line.
constexpr qint64 mostBlueInZone = 4 * Board::rows / 2;
constexpr qint64 mostInZone = 4 * Board::rows;

// Read as 64 bits, so that a negative limit is not taken for a huge one.
std::optional<unsigned int> readLimit(const Models::TestVariant *variant, QLatin1StringView name, qint64 highest)
{
    const qint64 value = variant->longParameter(name);
    if (value >= 0 && value <= highest)
        return unsigned(value);
    qWarning().nospace().noquote() << "The parameter " << name << " is " << value << ", outside [0, " << highest
                                   << "]: no question is made";
    return std::nullopt;
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const std::optional<unsigned int> maxBlue
        = readLimit(variant, "max_blue_count_in_critical_zone"_L1, mostBlueInZone);
    const std::optional<unsigned int> maxTotal = readLimit(variant, "max_total_count_in_critical_zone"_L1, mostInZone);
    if (!maxBlue || !maxTotal)
        return nullptr;
    if (variant->questionsMaximum() == 0) {
        qWarning() << "A variant of no question has no time for one: no question is made";
        return nullptr;
    }
    return new Core::Questions::TimedQuestion(
        new Question(*maxBlue, *maxTotal, random), variant->effectiveAllottedTimeMs() / variant->questionsMaximum());
}

} // namespace Tests::Attention::ProductionMachine
