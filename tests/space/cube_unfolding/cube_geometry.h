#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tests::Space::CubeUnfolding {

// A square of a net; y grows downwards as the net is drawn.
struct Cell
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};
using Cells = std::array<Cell, 6>;

// Entry k is the cell index of symbol k.
using Arrangement = std::array<int, 6>;

// A vector of the unit cube, each component -1, 0 or 1.
struct Vector
{
    int x = 0;
    int y = 0;
    int z = 0;
    friend bool operator==(const Vector &, const Vector &) = default;
    Vector operator-() const { return { -x, -y, -z }; }
};

// u and v: the directions of a cell's (or a picture's) rightward and downward axes on the cube; n: the
// outward normal of its face.
struct FaceFrame
{
    Vector u;
    Vector v;
    Vector n;
    friend bool operator==(const FaceFrame &, const FaceFrame &) = default;
};

// Maps +x to a, +y to b and +z to c = a x b.
struct Rotation
{
    Vector a;
    Vector b;
    Vector c;
    Vector operator()(const Vector &w) const;
};

// The 24 proper rotations, pairs (a, b) of perpendicular axes taken in the order +x, -x, +y, -y, +z, -z.
const std::array<Rotation, 24> &cubeRotations();
// (u, v) turned clockwise by quarterTurns (only its two low bits count); n unchanged.
FaceFrame turned(const FaceFrame &frame, int quarterTurns);
// The frame of each cell once folded, cell 0 lying on +z; nothing when the cells do not fold into a
// cube (repeated or disconnected cells, overlapping faces).
std::optional<std::array<FaceFrame, 6>> foldNet(const Cells &cells);
// The six values are 0..5, each once.
bool isFacePermutation(const Arrangement &values);
// Moved to start at (0, 0) and sorted row by row from the top left.
void normalizeCells(std::span<Cell> cells);
// "x,y;" per cell in list order.
std::string canonicalKey(std::span<const Cell> cells);
// The 11 nets that fold into a cube, normalised, in the ascending order of their canonical keys.
const std::vector<Cells> &cubeNets();

} // namespace Tests::Space::CubeUnfolding
