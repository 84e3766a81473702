/*
 * Does the integer geometry of a cube and its nets: the table of rotations, the folding of six
 * cells into face frames, and the list of nets that fold. The list is found by search: shapes grow
 * cell by cell, canonicalForm merges those that differ by a turn or a mirror image, and foldNet
 * keeps the ones that close into a cube. The rotations and the nets are each computed on first use
 * and then shared.
 */
#include "tests/space/cube_unfolding/cube_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Tests::Space::CubeUnfolding {

namespace {

int dot(const Vector &a, const Vector &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector cross(const Vector &a, const Vector &b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

using Shape = std::vector<Cell>;

// The least key of the shape over its four turns and those of its mirror image, with its cells.
std::pair<std::string, Shape> canonicalForm(const Shape &shape)
{
    std::pair<std::string, Shape> best;
    bool first = true;
    for (const bool mirrored : { false, true }) {
        Shape working = shape;
        if (mirrored) {
            for (Cell &cell : working)
                cell.x = -cell.x;
        }
        for (int turn = 0; turn < 4; ++turn) {
            Shape copy = working;
            normalizeCells(copy);
            std::string key = canonicalKey(copy);
            if (first || key < best.first) {
                best = { std::move(key), std::move(copy) };
                first = false;
            }
            // A quarter turn about the origin takes (2, 1) to (-1, 2). Coordinates may go negative
            // here, since only the copy is normalised before its key is taken.
            for (Cell &cell : working)
                cell = { -cell.y, cell.x };
        }
    }
    return best;
}

} // namespace

Vector Rotation::operator()(const Vector &w) const
{
    // The image is w.x * a + w.y * b + w.z * c, so a, b and c are the columns of the matrix.
    return { w.x * a.x + w.y * b.x + w.z * c.x, w.x * a.y + w.y * b.y + w.z * c.y, w.x * a.z + w.y * b.z + w.z * c.z };
}

const std::array<Rotation, 24> &cubeRotations()
{
    static const std::array<Rotation, 24> rotations = [] {
        constexpr Vector axes[] = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } };
        std::array<Rotation, 24> table;
        std::size_t i = 0;
        for (const Vector &a : axes) {
            for (const Vector &b : axes) {
                // Each of the 6 axes has 4 perpendicular ones, so exactly 24 entries are filled.
                // Taking c as a x b leaves out reflections. Puzzle views are indices into this
                // table, so its order must not change.
                if (dot(a, b) == 0)
                    table[i++] = { a, b, cross(a, b) };
            }
        }
        return table;
    }();
    return rotations;
}

FaceFrame turned(const FaceFrame &frame, int quarterTurns)
{
    // The mask also handles negative counts: -1 & 3 is 3, one turn back.
    switch (quarterTurns & 3) {
    case 1:
        return { frame.v, -frame.u, frame.n };
    case 2:
        return { -frame.u, -frame.v, frame.n };
    case 3:
        return { -frame.v, frame.u, frame.n };
    default:
        return frame;
    }
}

std::optional<std::array<FaceFrame, 6>> foldNet(const Cells &cells)
{
    // Folds by a breadth-first walk from cell 0, where each neighbour's frame follows from the
    // frame of the cell it is reached from. A cell is queued only when first reached, so six
    // places are enough.
    std::array<FaceFrame, 6> frames {};
    std::array<bool, 6> reached {};
    frames[0] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    reached[0] = true;
    std::array<std::size_t, 6> queue { 0 };
    std::size_t queued = 1;
    for (std::size_t next = 0; next < queued; ++next) {
        const std::size_t a = queue[next];
        const auto [u, v, n] = frames[a];
        for (std::size_t b = 0; b < cells.size(); ++b) {
            if (b != a && cells[b] == cells[a])
                return std::nullopt;
            const int dx = cells[b].x - cells[a].x;
            const int dy = cells[b].y - cells[a].y;
            if (std::abs(dx) + std::abs(dy) != 1)
                continue;
            // Crossing an edge folds the neighbour by 90 degrees: the direction walked becomes its
            // outward normal. From cell 0, the cell to the right gets n = +x and u = -z, pointing
            // away from the old face.
            const FaceFrame frame = dx == 1 ? FaceFrame { -n, v, u }
                : dx == -1                  ? FaceFrame { n, v, -u }
                : dy == 1                   ? FaceFrame { u, -n, v }
                                            : FaceFrame { u, n, -v };
            if (!reached[b]) {
                frames[b] = frame;
                reached[b] = true;
                queue[queued++] = b;
            } else if (!(frames[b] == frame)) {
                return std::nullopt;
            }
        }
    }
    if (queued != cells.size())
        return std::nullopt;
    // There are only six possible normals, so six different ones mean that every face is covered
    // once. In a straight row of five cells the fifth has the normal of the first and the net is
    // refused.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            if (frames[i].n == frames[j].n)
                return std::nullopt;
        }
    }
    return frames;
}

bool isFacePermutation(const Arrangement &values)
{
    Arrangement sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted == Arrangement { 0, 1, 2, 3, 4, 5 };
}

void normalizeCells(std::span<Cell> cells)
{
    if (cells.empty())
        return;
    const int left = std::min_element(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x < b.x; })->x;
    const int top = std::min_element(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.y < b.y; })->y;
    for (Cell &cell : cells)
        cell = { cell.x - left, cell.y - top };
    // Sorting makes the result independent of the order in which cells were added, which lets
    // equal shapes have equal keys.
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

std::string canonicalKey(std::span<const Cell> cells)
{
    std::string key;
    // The separators keep numbers apart: (0, 0) and (1, 0) give "0,0;1,0;".
    for (const Cell &cell : cells)
        key += std::to_string(cell.x) + ',' + std::to_string(cell.y) + ';';
    return key;
}

const std::vector<Cells> &cubeNets()
{
    static const std::vector<Cells> nets = [] {
        std::map<std::string, Shape> shapes { { canonicalKey(std::array { Cell {} }), Shape { Cell {} } } };
        constexpr Cell directions[] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
        // Starting from one cell, five rounds of adding a neighbour give shapes of six cells, just
        // filling a Cells array. The map drops duplicates in each round, leaving 2 shapes of three
        // cells and 35 of six.
        for (int round = 0; round < 5; ++round) {
            std::map<std::string, Shape> grown;
            for (const auto &[key, shape] : shapes) {
                for (const Cell &cell : shape) {
                    for (const Cell &direction : directions) {
                        const Cell neighbour { cell.x + direction.x, cell.y + direction.y };
                        if (std::find(shape.begin(), shape.end(), neighbour) != shape.end())
                            continue;
                        Shape copy = shape;
                        copy.push_back(neighbour);
                        auto form = canonicalForm(copy);
                        grown.try_emplace(std::move(form.first), std::move(form.second));
                    }
                }
            }
            shapes = std::move(grown);
        }
        std::vector<Cells> folding;
        // The map iterates by ascending key, which gives the returned list its order.
        for (const auto &[key, shape] : shapes) {
            Cells cells;
            std::copy(shape.begin(), shape.end(), cells.begin());
            if (foldNet(cells))
                folding.push_back(cells);
        }
        return folding;
    }();
    return nets;
}

} // namespace Tests::Space::CubeUnfolding
