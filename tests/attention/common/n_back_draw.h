#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <QtGlobal>

namespace Tests::Attention {

// The next item of an n-back series, drawn so that about a third of the items repeat the one n places
// back, some of the others are near misses (the item one place before or after that one), and the rest
// are the pool's least shown items. Only a repeat equals the target: a candidate who answers "same"
// exactly for repeats is always right.
//
// series is the series so far, n at least 1 and at most its length; pool is never empty. equal(a, b)
// says whether two items count as the same. Random gives raw outputs with random() and uniform
// integers with random.uniformInt<std::size_t>(a, b): the draws are, in order, one raw output for the
// repeat, one more for the near miss when no repeat was drawn, then at most one uniform index.
template <typename Item, typename Equal, typename Random>
Item drawNBackItem(std::span<const Item> series, std::size_t n, std::span<const Item> pool, Equal equal, Random &random)
{
    Q_ASSERT(n >= 1 && n <= series.size() && !pool.empty());
    const std::size_t g = series.size() - n;
    const Item &target = series[g];
    // A third of 100: the outputs 0 to 32.
    const auto oneInThree = [&random] { return random() % 100 <= 32; };

    if (oneInThree())
        return target;

    std::vector<Item> candidates;
    const auto consider = [&](const Item &item) {
        if (equal(item, target))
            return;
        for (const Item &taken : candidates) {
            if (equal(taken, item))
                return;
        }
        candidates.push_back(item);
    };
    if (oneInThree()) {
        if (g > 0)
            consider(series[g - 1]);
        if (g + 1 < series.size())
            consider(series[g + 1]);
        if (!candidates.empty())
            return candidates[random.template uniformInt<std::size_t>(0, candidates.size() - 1)];
    }

    // The pool's least shown items other than the target, each once, in pool order.
    std::vector<Item> retained;
    std::size_t fewest = 0;
    candidates.clear();
    for (const Item &item : pool) {
        const std::size_t before = candidates.size();
        consider(item);
        if (candidates.size() == before)
            continue;
        std::size_t shown = 0;
        for (const Item &other : series)
            shown += equal(other, item) ? 1 : 0;
        if (retained.empty() || shown < fewest) {
            retained.assign(1, item);
            fewest = shown;
        } else if (shown == fewest) {
            retained.push_back(item);
        }
    }
    return retained[random.template uniformInt<std::size_t>(0, retained.size() - 1)];
}

} // namespace Tests::Attention
