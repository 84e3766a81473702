/*
 * Decides whether a placement of the six symbols agrees with the views of a puzzle. orientSymbols
 * puts the symbols on the folded cube, visibleSymbols picks those a view shows, and
 * firstUnmatchedView looks for a rotation that brings the placed symbols onto the solution's.
 * Everything is compared as exact integer frames.
 */
#include "tests/space/cube_unfolding/puzzle.h"

#include <QtGlobal>

namespace Tests::Space::CubeUnfolding {

namespace {

// A step other than 1 or 2 accepts only the exact turn, so that no step can loop or accept everything.
bool matchesUpToSymmetry(const FaceFrame &seen, const FaceFrame &expected, int symmetryStep)
{
    const int step = symmetryStep == 1 || symmetryStep == 2 ? symmetryStep : 4;
    // Step 1 accepts all four turns, step 2 the exact one and the half turn, step 4 only q = 0.
    for (int q = 0; q < 4; q += step) {
        const FaceFrame candidate = turned(seen, q);
        if (candidate.u == expected.u && candidate.v == expected.v)
            return true;
    }
    return false;
}

bool reproduces(const Rotation &rotation, const QList<int> &visible, const std::array<FaceFrame, 6> &placed,
    const std::array<FaceFrame, 6> &solution, const Puzzle &puzzle)
{
    // One rotation must fit all the visible symbols together; those hidden in the view are not
    // compared.
    for (const int k : visible) {
        const FaceFrame &frame = placed[std::size_t(k)];
        const FaceFrame seen { rotation(frame.u), rotation(frame.v), rotation(frame.n) };
        if (!(seen.n == solution[std::size_t(k)].n)
            || !matchesUpToSymmetry(seen, solution[std::size_t(k)], puzzle.symbols[std::size_t(k)].symmetryStep))
            return false;
    }
    return true;
}

} // namespace

std::array<FaceFrame, 6> orientSymbols(const Puzzle &puzzle, const Arrangement &arrangement)
{
    const auto folded = foldNet(puzzle.cells);
    if (!folded || !isFacePermutation(arrangement))
        qFatal("Symbols can only be oriented on a net that folds, one symbol per cell");
    std::array<FaceFrame, 6> frames;
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k] = turned((*folded)[std::size_t(arrangement[k])], puzzle.symbols[k].quarterTurns);
    return frames;
}

QList<int> visibleSymbols(const Puzzle &puzzle, qsizetype viewIndex)
{
    const std::array<FaceFrame, 6> frames = orientSymbols(puzzle, puzzle.arrangement);
    const Rotation &rotation = cubeRotations()[std::size_t(puzzle.views.at(viewIndex))];
    QList<int> visible;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const Vector n = rotation(frames[k].n);
        // A rotated normal is a signed unit axis, so the sum is 1 or -1. The positive ones are +x,
        // +y and +z, which makes three symbols visible in each view.
        if (n.x + n.y + n.z > 0)
            visible.append(int(k));
    }
    return visible;
}

int firstUnmatchedView(const Puzzle &puzzle, const Arrangement &arrangement)
{
    if (puzzle.views.isEmpty())
        return -1;
    // This must come before orientSymbols, which ends the program on anything but a permutation.
    if (!isFacePermutation(arrangement))
        return 0;
    const std::array<FaceFrame, 6> placed = orientSymbols(puzzle, arrangement);
    const std::array<FaceFrame, 6> solution = orientSymbols(puzzle, puzzle.arrangement);
    for (qsizetype i = 0; i < puzzle.views.size(); ++i) {
        const QList<int> visible = visibleSymbols(puzzle, i);
        const auto &rotations = cubeRotations();
        // The solution's frames are left unrotated: the view only selects the symbols, and trying
        // all 24 rotations makes the way the cube is held irrelevant.
        if (std::none_of(rotations.begin(), rotations.end(),
                [&](const Rotation &rotation) { return reproduces(rotation, visible, placed, solution, puzzle); }))
            return int(i);
    }
    return -1;
}

} // namespace Tests::Space::CubeUnfolding
