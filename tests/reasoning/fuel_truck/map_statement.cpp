/*
 * Draws a random route on a grid and holds its sections by cell. walk adds one neighbouring cell
 * at a time, with isCandidate deciding which cells are open, and build repeats it until a walk
 * reaches the wanted length. The sections then serve the total cost and the map item.
 */
#include "tests/reasoning/fuel_truck/map_statement.h"

#include <QLineF>
#include <QList>

#include "core/tests/random_source.h"
#include "tests/reasoning/fuel_truck/map_item.h"

namespace Tests::Reasoning::FuelTruck {

namespace {

// The clockwise screen angle of the line from a to b, snapped to the arrows' directions.
double direction(const MapStatement::Point &a, const MapStatement::Point &b)
{
    // QLineF measures anticlockwise while the painter turns clockwise: straight down is 270 there
    // and becomes 90.
    return snappedAngle(360 - QLineF(a.first, a.second, b.first, b.second).angle());
}

} // namespace

void MapStatement::build(
    Core::Tests::RandomSource &random, int levelIndex, quint32 sectionCount, const Parameters &parameters)
{
    // Ends only with a full route, so sectionCount must be one that fits the grid under
    // isCandidate's rules.
    while (!walk(random, levelIndex, sectionCount, parameters)) { }
}

bool MapStatement::walk(
    Core::Tests::RandomSource &random, int levelIndex, quint32 sectionCount, const Parameters &parameters)
{
    m_sections.clear();
    const auto x = random.uniformInt(0, columns - 1);
    // The start gets no section here and only serves to reach the first one; it may lie in row or
    // column 0, where no section can.
    const Point start { x, random.uniformInt(0, rows - 1) };
    if (sectionCount == 0)
        return true;
    Point current = start;
    Point previous = start;
    for (;;) {
        QList<Point> candidates;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Point target { current.first + dx, current.second + dy };
                if (isCandidate(target))
                    candidates.append(target);
            }
        }
        if (candidates.isEmpty())
            return false;
        const Point target = candidates.at(qsizetype(random.uniformInt<quint64>(0, quint64(candidates.size()) - 1)));
        // The way out of the current cell is known only now, so its arrow is turned again. It
        // takes the line from the cell before to the cell after, which smooths a bend; the first
        // section points straight at the next.
        if (m_sections.size() >= 2)
            m_sections[current].angle = direction(previous, target);
        else if (m_sections.size() == 1)
            m_sections[current].angle = direction(current, target);
        // The section keeps a pointer to the parameters, so they must outlive the route.
        Section section { 0, Width::Normal, Safety::Normal, &parameters };
        if (levelIndex == 1) {
            section.width = Width(random.uniformInt(0, 2));
        } else if (levelIndex == 2) {
            section.safety = Safety(random.uniformInt(0, 2));
            section.width = Width(random.uniformInt(0, 2));
        }
        section.angle = direction(current, target);
        m_sections[target] = section;
        if (m_sections.size() >= sectionCount)
            return true;
        previous = current;
        current = target;
    }
}

bool MapStatement::isCandidate(const Point &target) const
{
    if (target.first < 1 || target.first >= columns || target.second < 1 || target.second >= rows)
        return false;
    if (m_sections.empty())
        return true;
    if (m_sections.contains(target))
        return false;
    // The cell the walk stands on is one neighbour, so a second means touching an older part of
    // the route. After (1, 1) and (2, 1), the cell (2, 2) touches both and is refused, while (3,
    // 2) is open.
    int neighbours = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if ((dx || dy) && m_sections.contains({ target.first + dx, target.second + dy }))
                ++neighbours;
        }
    }
    return neighbours <= 1;
}

const MapStatement::Sections &MapStatement::sections() const
{
    return m_sections;
}

quint32 MapStatement::totalCost() const
{
    quint32 total = 0;
    for (const auto &[point, section] : m_sections)
        total += section.cost();
    return total;
}

QQuickItem *MapStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A route map was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new MapItem(visualParent, this);
    // The item is the context, so the connection ends with it; the repaint brings in the costs.
    connect(this, &Statement::questionCompletedChanged, item, [item] { item->update(); });
    return item;
}

} // namespace Tests::Reasoning::FuelTruck
