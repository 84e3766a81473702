#pragma once

#include <vector>

#include <QtGlobal>

namespace Tests::Attention::ProductionMachine {

// One machine board: lines of cells that arrows cross one cell per move, and the critical zone, a band
// of cells whose arrows the limits count. Arrows of even lines enter at the right end and move left,
// those of odd lines enter at the left end and move right; the two outer columns never hold one.
class Board final
{
public:
    static constexpr int columns = 41;
    static constexpr int rows = 6;

    // Zone columns first to last, inclusive, of lines 0 to 2 and of lines 3 to 5.
    Board(int upperFirst, int upperLast, int lowerFirst, int lowerLast);

    bool arrow(int column, int row) const;
    bool inZone(int column, int row) const;
    static bool blue(int row);
    static int entryColumn(int row);
    // Every arrow one cell on; the arrows that left the board.
    int move();
    void putArrow(int row);
    void clearLine(int row);
    // Arrows in zone cells, of blue lines only or of all lines.
    unsigned int zoneCount(bool blueOnly) const;
    unsigned int arrowCount() const;

private:
    static std::size_t cell(int column, int row);

    std::vector<bool> m_arrows;
    std::vector<bool> m_zone;
};

} // namespace Tests::Attention::ProductionMachine
