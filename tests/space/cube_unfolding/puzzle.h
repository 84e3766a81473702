#pragma once

#include <array>

#include <QList>

#include "tests/space/cube_unfolding/cube_geometry.h"
#include "tests/space/cube_unfolding/symbol.h"

namespace Tests::Space::CubeUnfolding {

// One question's data: a net, six symbols, the hidden placement and the views of the folded cube.
struct Puzzle
{
    // Normalised; cell i is shown with the number i + 1.
    Cells cells {};
    std::array<Symbol, 6> symbols {};
    // arrangement[k] is the cell of symbol k in the solution.
    Arrangement arrangement { 0, 1, 2, 3, 4, 5 };
    // Indices into cubeRotations(), shown as views 1, 2, ...
    QList<int> views;
    // The symbol placed for the candidate in advance, when anchored.
    int anchoredSymbol = 0;
    bool anchored = false;
};

// The frame of each symbol k on the cube: its cell's folded frame turned by the symbol's quarter turns.
// The net must fold and arrangement must be a permutation of 0..5.
std::array<FaceFrame, 6> orientSymbols(const Puzzle &puzzle, const Arrangement &arrangement);
// The symbols of the puzzle's own solution seen in view viewIndex, ascending.
QList<int> visibleSymbols(const Puzzle &puzzle, qsizetype viewIndex);
// The first view that arrangement cannot reproduce, each view under a rotation of its own and each symbol
// up to its symmetry, or -1 when it reproduces all of them. An arrangement that is not a permutation
// reproduces none.
int firstUnmatchedView(const Puzzle &puzzle, const Arrangement &arrangement);

} // namespace Tests::Space::CubeUnfolding
