/*
 * Describes the fixed shape of the star: where each slot starts and runs, where slots meet and
 * which cells exist. The tables are static, built at the first call and returned by reference. The
 * crossings and cell positions are written out by hand and must agree with the slot shapes;
 * crossingsOf is derived from the crossings.
 */
#include "tests/attention/star_crossword/star.h"

#include <vector>

namespace Tests::Attention::StarCrossword::Star {

const std::array<SlotShape, slotCount> &slotShapes()
{
    static const std::array<SlotShape, slotCount> shapes { {
        { { 6, 0 }, WordSlot::DiagonalDown },
        { { 0, 2 }, WordSlot::DiagonalDown },
        { { 0, 2 }, WordSlot::LeftToRight },
        { { 0, 6 }, WordSlot::LeftToRight },
        { { 0, 6 }, WordSlot::DiagonalUp },
        { { 6, 8 }, WordSlot::DiagonalUp },
    } };
    return shapes;
}

const std::array<Crossing, 12> &crossings()
{
    // In { 0, 2, 2, 4 }, letter 2 of slot 0 is two diagonal steps from (6, 0), at (8, 2), and
    // letter 4 of slot 2 is four steps of two columns from (0, 2), at (8, 2) as well.
    static const std::array<Crossing, 12> all { {
        { 0, 0, 4, 6 },
        { 0, 2, 2, 4 },
        { 0, 4, 5, 4 },
        { 0, 6, 3, 6 },
        { 1, 0, 2, 0 },
        { 1, 2, 4, 2 },
        { 1, 4, 3, 2 },
        { 1, 6, 5, 0 },
        { 2, 2, 4, 4 },
        { 2, 6, 5, 6 },
        { 3, 0, 4, 0 },
        { 3, 4, 5, 2 },
    } };
    return all;
}

const std::array<QPoint, cellCount> &cellPositions()
{
    static const std::array<QPoint, cellCount> positions = [] {
        // The x of each row's cells; the star is symmetric about row 4.
        const std::vector<std::vector<int>> rows { { 6 }, { 5, 7 }, { 0, 2, 4, 6, 8, 10, 12 }, { 1, 3, 9, 11 },
            { 2, 10 }, { 1, 3, 9, 11 }, { 0, 2, 4, 6, 8, 10, 12 }, { 5, 7 }, { 6 } };
        // The rows must add up to cellCount, or the filling would run past the array or leave
        // points at (0, 0): 1 + 2 + 7 + 4 + 2 + 4 + 7 + 2 + 1 = 30.
        std::array<QPoint, cellCount> all;
        std::size_t i = 0;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (const int x : rows[y])
                all[i++] = QPoint(x, int(y));
        }
        return all;
    }();
    return positions;
}

const std::array<SlotCrossing, 4> &crossingsOf(std::size_t slot)
{
    // Drawing a filling asks for them for every word of the lexicon.
    static const std::array<std::array<SlotCrossing, 4>, slotCount> all = [] {
        std::array<std::array<SlotCrossing, 4>, slotCount> bySlot {};
        std::array<std::size_t, slotCount> counts {};
        // Each crossing is entered once from either side: { 0, 2, 2, 4 } gives { 2, 2, 4 } to slot
        // 0 and { 4, 0, 2 } to slot 2. The 24 entries fill the six arrays of four exactly.
        for (const Crossing &crossing : crossings()) {
            bySlot[crossing.a][counts[crossing.a]++] = { crossing.indexInA, crossing.b, crossing.indexInB };
            bySlot[crossing.b][counts[crossing.b]++] = { crossing.indexInB, crossing.a, crossing.indexInA };
        }
        return bySlot;
    }();
    return all[slot];
}

QPoint letterPosition(std::size_t slot, std::size_t index)
{
    const SlotShape &shape = slotShapes()[slot];
    return shape.first + WordSlot::step(shape.direction) * int(index);
}

} // namespace Tests::Attention::StarCrossword::Star
