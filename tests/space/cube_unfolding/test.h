#pragma once

#include <mutex>

#include <QHash>
#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Space::CubeUnfolding {

// Cube unfolding: a net of six numbered squares and two or three corner views of the folded cube, each
// face with a symbol; the candidate gives each symbol its square, keeping its orientation. The number of
// views grows over the instance across "cube_count_range".
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "bd4d1e7a-6977-4b2e-9f04-2a738047fa80";

    Test() = default;
    ~Test() override = default;

    // The usable symbols of each family and of each category of the "concrete" family, by folder name.
    // The symbol folders of the packs are read at the first call, from whichever thread.
    const QHash<QString, QStringList> &symbolSets() const;
    const QHash<QString, QStringList> &categories() const;

    // From lo views at the first question to hi at the last, each clamped into 2..3.
    static int viewCount(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount);

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    // The paths to draw six symbols from, sorted; fewer than six when the packs hold too few.
    QStringList symbolPaths(const QString &imageType, Core::Tests::RandomSource &random) const;
    // Each symbol is drawn to tell whether it is usable: longer than the rest of the bank's start-up
    // together, so it waits for the first question instead of holding up the start.
    void readSymbols() const;

    mutable std::once_flag m_symbolsRead;
    mutable QHash<QString, QStringList> m_categories;
    mutable QHash<QString, QStringList> m_symbolSets;
};

} // namespace Tests::Space::CubeUnfolding
