/*
 * Reads integer parameters from a variant and lets through only those in range. The named readers
 * just supply their limits to within, which does the check and the logging for them all.
 */
#include "tests/attention/common/variant_reading.h"

#include <QDebug>

#include "models/test_variant.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention {

std::optional<qint64> within(const Models::TestVariant *variant, QLatin1StringView name, qint64 lowest, qint64 highest)
{
    // Read as 64 bits, so that a negative value is not taken for a huge one.
    const qint64 value = variant->longParameter(name);
    // Both limits are themselves accepted.
    if (value < lowest || value > highest) {
        qWarning().nospace().noquote() << "The parameter " << name << " is " << value << ", outside [" << lowest << ", "
                                       << highest << "]: no question is made";
        return std::nullopt;
    }
    return value;
}

std::optional<qsizetype> rankDifference(const Models::TestVariant *variant)
{
    // The upper limit of 50 also means that the conversion to qsizetype cannot lose anything.
    return within(variant, "rank_difference"_L1, 1, maximumRankDifference);
}

std::optional<qint64> durationMs(const Models::TestVariant *variant, QLatin1StringView name)
{
    // Zero counts as a valid duration, so callers must test the optional itself, not its number.
    return within(variant, name, 0, maximumDurationMs);
}

} // namespace Tests::Attention
