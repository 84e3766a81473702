/*
 * Counts cells per letter and derives wrong counts with the same total. The pairs are a plain list
 * searched from the front, so callers can shuffle them without changing what a composition means.
 * wrongComposition moves the counts of a copy and then repairs its total, and describeComposition
 * turns a result into text in the order of its pairs.
 */
#include "tests/space/tangram/composition.h"

#include <algorithm>
#include <numeric>

#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::Tangram {

int Composition::countOf(QChar letter) const
{
    const auto pair = std::find_if(pairs.cbegin(), pairs.cend(), [letter](const auto &p) { return p.first == letter; });
    return pair == pairs.cend() ? 0 : pair->second;
}

void Composition::setCount(QChar letter, int count)
{
    const auto pair = std::find_if(pairs.begin(), pairs.end(), [letter](const auto &p) { return p.first == letter; });
    if (pair == pairs.end())
        pairs.append({ letter, count });
    else
        pair->second = count;
}

bool Composition::sameAs(const Composition &other) const
{
    // Both directions are needed because countOf gives 0 for a missing letter: {Q: 0, S: 2}
    // against {S: 2, T: 3} passes the first check, and only the second one finds T.
    return pairs.size() == other.pairs.size()
        && std::all_of(pairs.cbegin(), pairs.cend(), [&](const auto &p) { return other.countOf(p.first) == p.second; })
        && std::all_of(
            other.pairs.cbegin(), other.pairs.cend(), [&](const auto &p) { return countOf(p.first) == p.second; });
}

int Composition::total() const
{
    return std::accumulate(pairs.cbegin(), pairs.cend(), 0, [](int sum, const auto &p) { return sum + p.second; });
}

std::optional<Composition> wrongComposition(const Composition &right, Core::Tests::RandomSource &random)
{
    const int total = right.total();
    for (int tries = 0; tries < mostWrongTries; ++tries) {
        Composition wrong = right;
        bool moved = false;
        for (auto &[letter, count] : wrong.pairs) {
            const int step = random.uniformInt(0, 2) - 1;
            moved = moved || (step != 0 && count != 0);
            count = std::max(0, count + step);
        }
        const auto last = wrong.pairs.size() - 1;
        // The steps rarely keep the total, so random letters are topped up or cut back to it. {Q:
        // 3, S: 2, T: 4} stepped to 2, 2, 3 needs two more cells, and may get back the very ones
        // it lost, hence the comparison with right below.
        while (wrong.total() < total) {
            auto &pair = wrong.pairs[random.uniformInt<qsizetype>(0, last)];
            wrong.setCount(pair.first, pair.second + 1);
        }
        while (wrong.total() > total) {
            auto &pair = wrong.pairs[random.uniformInt<qsizetype>(0, last)];
            wrong.setCount(pair.first, std::max(0, pair.second - 1));
        }
        if (moved && !wrong.sameAs(right))
            return wrong;
    }
    return std::nullopt;
}

qsizetype reachableWrongCompositions(const Composition &right)
{
    const auto letters = qsizetype(
        std::count_if(right.pairs.cbegin(), right.pairs.cend(), [](const auto &p) { return p.second > 0; }));
    // Only a letter with a cell can give one, to any of the other letters: {Q: 3, S: 2, T: 4}
    // makes 3 × 2 = 6.
    return letters * (right.pairs.size() - 1);
}

QString describeComposition(const Composition &composition)
{
    QString text;
    for (const auto &[letter, count] : composition.pairs) {
        if (count > 0)
            text += u"%1%2 "_s.arg(count).arg(letter);
    }
    return text;
}

} // namespace Tests::Space::Tangram
