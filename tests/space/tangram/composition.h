#pragma once

#include <optional>
#include <utility>

#include <QList>
#include <QString>

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Space::Tangram {

// How many matrix cells each letter has, the letters in the order they were first counted.
class Composition final
{
public:
    int countOf(QChar letter) const;
    // Appends the letter when it has no count yet.
    void setCount(QChar letter, int count);
    // The same count for every letter, whatever the order.
    bool sameAs(const Composition &other) const;
    int total() const;

    QList<std::pair<QChar, int>> pairs;
};

// Tries of wrongComposition before it gives up: a composition of one letter, or none, has no wrong one.
constexpr int mostWrongTries = 1000;

// The letters and total of right with the counts moved by small random steps, never right itself;
// none when mostWrongTries tries all came back to right.
std::optional<Composition> wrongComposition(const Composition &right, Core::Tests::RandomSource &random);

// A wrong composition that wrongComposition surely reaches: one cell moved from a letter to another.
// So there are at least letters × (letters - 1) different wrong ones.
qsizetype reachableWrongCompositions(const Composition &right);

// "3Q 2S 4T " for {Q: 3, S: 2, T: 4}; letters without a cell are left out.
QString describeComposition(const Composition &composition);

} // namespace Tests::Space::Tangram
