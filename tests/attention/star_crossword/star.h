#pragma once

#include <array>

#include <QPoint>

#include "tests/attention/star_crossword/word_slot.h"

namespace Tests::Attention::StarCrossword::Star {

constexpr std::size_t cellCount = 30;
constexpr std::size_t slotCount = 6;

struct SlotShape
{
    QPoint first;
    WordSlot::Direction direction;
};

// Two slots meeting in one cell: letter index of slot a, and of slot b.
struct Crossing
{
    std::size_t a;
    std::size_t indexInA;
    std::size_t b;
    std::size_t indexInB;
};

// Slot by slot: two rows, two diagonals down, two up; each crosses four others once.
const std::array<SlotShape, slotCount> &slotShapes();
const std::array<Crossing, 12> &crossings();
// Row by row, x increasing.
const std::array<QPoint, cellCount> &cellPositions();

// The crossings of one slot, seen from it: its letter index, the other slot and the other's index.
struct SlotCrossing
{
    std::size_t index;
    std::size_t other;
    std::size_t otherIndex;
};
// Four for every slot.
const std::array<SlotCrossing, 4> &crossingsOf(std::size_t slot);

QPoint letterPosition(std::size_t slot, std::size_t index);

} // namespace Tests::Attention::StarCrossword::Star
