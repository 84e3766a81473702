/*
 * Lays the six faces of a cube into a flat net and paints it. extendNet() is a randomised
 * depth-first search that appends cells to the net, using faceBeyond() to learn which face lies
 * across an edge and rotationChange() to keep the pictures joined as on the cube. implicitSize()
 * and paint() then work from the finished cells, measured from the lowest x and y, so the place of
 * the first cell on the grid does not matter.
 */
#include "tests/space/cube_folding/net_statement.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QPainter>

#include "core/tests/random_source.h"

namespace Tests::Space::CubeFolding {

namespace {

enum Face { Front = 0, Top = 1, Back = 2, Left = 3, Bottom = 4, Right = 5 };

// Beyond the top, right, bottom and left edges of each face's picture.
constexpr std::array<std::array<int, 4>, 6> beyond = { {
    { Top, Right, Bottom, Left },
    { Back, Right, Front, Left },
    { Bottom, Right, Top, Left },
    { Top, Front, Bottom, Back },
    { Front, Right, Back, Left },
    { Top, Back, Bottom, Front },
} };

constexpr int faceCount = 6;

// The lowest and highest x and y over the cells, which need not belong to one cell. The list must
// not be empty, as front() is read first.
std::pair<QPoint, QPoint> extremes(const std::vector<NetCell> &cells)
{
    QPoint low(cells.front().x, cells.front().y);
    QPoint high = low;
    for (const NetCell &cell : cells) {
        low = { std::min(low.x(), cell.x), std::min(low.y(), cell.y) };
        high = { std::max(high.x(), cell.x), std::max(high.y(), cell.y) };
    }
    return { low, high };
}

bool placed(const std::vector<NetCell> &cells, int face)
{
    return std::any_of(cells.begin(), cells.end(), [face](const NetCell &cell) { return cell.face == face; });
}

bool occupied(const std::vector<NetCell> &cells, int x, int y)
{
    return std::any_of(cells.begin(), cells.end(), [x, y](const NetCell &cell) { return cell.x == x && cell.y == y; });
}

} // namespace

NetStatement::NetStatement(std::shared_ptr<const CubeFaces> faces)
    : faces(std::move(faces))
{ }

int NetStatement::faceBeyond(int face, int edge)
{
    return beyond[std::size_t(face)][std::size_t(edge)];
}

int NetStatement::rotationChange(int from, int to)
{
    // From Left to Top, for instance, Top lies above Left but its own left edge touches Left, so
    // it turns 90° counter-clockwise to bring that edge to the bottom. Pairs not listed here give
    // 0.
    const auto is = [from, to](int a, int b) { return from == a && to == b; };
    if (is(Left, Top) || is(Right, Bottom) || is(Top, Right) || is(Bottom, Left))
        return 90;
    if (is(Right, Top) || is(Left, Bottom) || is(Top, Left) || is(Bottom, Right))
        return -90;
    if (is(Left, Back) || is(Right, Back) || is(Back, Left) || is(Back, Right))
        return 180;
    return 0;
}

QSizeF NetStatement::implicitSize() const
{
    if (cells.empty())
        return { cellSide + 2 * margin, cellSide + 2 * margin };
    const auto [low, high] = extremes(cells);
    // Both end cells count, hence the + 1: x from 9 to 11 is three cells, 3 × 96 + 8 = 296 pixels.
    return { qreal((high.x() - low.x() + 1) * cellSide + 2 * margin),
        qreal((high.y() - low.y() + 1) * cellSide + 2 * margin) };
}

void NetStatement::paint(QPainter *painter) const
{
    if (cells.empty() || !faces)
        return;
    const QPoint low = extremes(cells).first;
    painter->translate(margin, margin);
    painter->translate(-low.x() * cellSide, -low.y() * cellSide);
    for (const NetCell &cell : cells) {
        const auto found = std::find_if(faces->begin(), faces->end(),
            [&cell](const std::unique_ptr<CubeFacePainter> &face) { return face->face == cell.face; });
        if (found == faces->end())
            continue;
        painter->save();
        painter->translate(cell.x * cellSide, cell.y * cellSide);
        painter->translate(cellSide / 2, cellSide / 2);
        // QPainter turns clockwise for positive angles while rotation counts counter-clockwise,
        // hence the sign. The translations around it make the cell's centre the pivot, so the
        // picture stays in its cell.
        painter->rotate(-cell.rotation);
        painter->translate(-cellSide / 2, -cellSide / 2);
        (*found)->paint(painter, QRectF(0, 0, cellSide, cellSide));
        painter->restore();
    }
}

bool extendNet(NetStatement &net, Core::Tests::RandomSource &random)
{
    static constexpr std::array<QPoint, 4> steps = { { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } } };
    // A copy, since push_back() below may move the cells and leave a reference dangling.
    const NetCell last = net.cells.back();
    std::vector<int> free;
    for (int direction = 0; direction < 4; ++direction) {
        if (!occupied(
                net.cells, last.x + steps[std::size_t(direction)].x(), last.y + steps[std::size_t(direction)].y()))
            free.push_back(direction);
    }
    if (free.empty())
        return false;
    random.shuffle(free);
    // Example for the edge: with rotation 90, going up (direction 0) gives (0 + 1) % 4 = 1, the
    // picture's right edge, now on top. With −90 the remainder is −1, and adding 4 makes it 3, the
    // left edge.
    for (auto direction = free.rbegin(); direction != free.rend(); ++direction) {
        // The picture is turned: the screen direction crosses another of its edges.
        const int edge = (((*direction + last.rotation / 90) % 4) + 4) % 4;
        const int face = NetStatement::faceBeyond(last.face, edge);
        if (placed(net.cells, face))
            continue;
        const QPoint step = steps[std::size_t(*direction)];
        net.cells.push_back({ face, last.x + step.x(), last.y + step.y(),
            last.rotation + NetStatement::rotationChange(last.face, face) });
        if (net.cells.size() == faceCount || extendNet(net, random))
            return true;
        // A dead end further on has already removed its own cells, so dropping this one restores
        // the net before the next direction is tried.
        net.cells.pop_back();
    }
    return false;
}

} // namespace Tests::Space::CubeFolding
