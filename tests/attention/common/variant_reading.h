#pragma once

#include <limits>
#include <optional>

#include <QLatin1StringView>
#include <QtGlobal>

namespace Models {
class TestVariant;
}

namespace Tests::Attention {

// The parameters that the memory kinds share, read and checked. A value outside its range is logged
// with the parameter's name and gives none: the kind then makes no question.

// Items shown at most at once: the first question of an n-back series shows n + 1 of them.
constexpr qint64 maximumRankDifference = 50;
// What a timer holds; a fade ending 256 ms before it fits in 32 bits too.
constexpr qint64 maximumDurationMs = std::numeric_limits<qint32>::max();

// The integer parameter name, from lowest to highest.
std::optional<qint64> within(const Models::TestVariant *variant, QLatin1StringView name, qint64 lowest, qint64 highest);
// rank_difference, from 1 to maximumRankDifference.
std::optional<qsizetype> rankDifference(const Models::TestVariant *variant);
// A duration in milliseconds, from 0 to maximumDurationMs.
std::optional<qint64> durationMs(const Models::TestVariant *variant, QLatin1StringView name);

} // namespace Tests::Attention
