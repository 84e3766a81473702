#pragma once

#include <QQuickPaintedItem>

namespace Tests::Attention::ProductionMachine {

class Board;

// The background of one board: the grid, the critical zone and its edges, grey, or red once the
// board's zone has gone over a limit. The arrows are placed by the scene over it.
class BoardViewItem final : public QQuickPaintedItem
{
public:
    static constexpr int cellWidth = 25;
    static constexpr int cellHeight = 48;

    BoardViewItem(const Board &board, QQuickItem *visualParent);

    void setOverflowed(bool overflowed);
    void paint(QPainter *painter) override;

private:
    const Board &m_board;
    bool m_overflowed = false;
};

} // namespace Tests::Attention::ProductionMachine
