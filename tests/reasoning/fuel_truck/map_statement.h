#pragma once

#include <map>
#include <utility>

#include "core/statements/statement.h"
#include "tests/reasoning/fuel_truck/section.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::FuelTruck {

// A route of sections on a grid of 15 columns by 10 rows, drawn by a painted item of its own. The
// sections lie in columns 1 to 14 and rows 1 to 9; the start point, anywhere, is not a section.
class MapStatement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(MapStatement)

public:
    static constexpr int columns = 15;
    static constexpr int rows = 10;

    // x, then y.
    using Point = std::pair<int, int>;
    using Sections = std::map<Point, Section>;

    MapStatement() = default;
    ~MapStatement() override = default;

    // A new random route of sectionCount sections that never runs beside itself: 0 gives an empty map,
    // level index 0 normal sections only, 1 adds their width, 2 their safety. A walk that runs into a
    // dead end starts again from a new start point, so the caller keeps sectionCount within what the
    // grid holds easily and the level index within 0 to 2.
    void build(Core::Tests::RandomSource &random, int levelIndex, quint32 sectionCount, const Parameters &parameters);

    const Sections &sections() const;
    // The sum of the sections' costs, wrapping around as theirs do.
    quint32 totalCost() const;

    // A map item showing this route, repainted when the question completes; the setup function is not
    // used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

private:
    // False at a dead end, with the route left as far as it went.
    bool walk(Core::Tests::RandomSource &random, int levelIndex, quint32 sectionCount, const Parameters &parameters);
    bool isCandidate(const Point &target) const;

    Sections m_sections;
};

} // namespace Tests::Reasoning::FuelTruck
