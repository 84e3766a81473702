/*
 * Paints the static background of a board in layers: zone cells first, then the grid, then the
 * zone edges, each over the one before. Cell positions come from the fixed cell size, while the
 * border and the length of the lines follow the real size of the item. The overflow flag changes
 * only the colours of the zone and its edges.
 */
#include "tests/attention/production_machine/board_view_item.h"

#include <algorithm>

#include <QPainter>

#include "tests/attention/production_machine/board.h"

namespace Tests::Attention::ProductionMachine {

namespace {

const QColor background(0xff, 0xff, 0xff);
const QColor zoneGrey(0xd7, 0xd7, 0xd7);
const QColor zoneRed(0xf5, 0xba, 0xbc);
const QColor grid(0xa8, 0xa8, 0xa8);
const QColor edgeRed(0xdd, 0x1a, 0x20);

// Both ends inclusive.
void fill(QPainter *painter, int left, int top, int right, int bottom)
{
    painter->drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

} // namespace

BoardViewItem::BoardViewItem(const Board &board, QQuickItem *visualParent)
    : QQuickPaintedItem(visualParent)
    , m_board(board)
{
    // 1026 by 288 pixels; the extra pixel in width holds the right border, at x = 1025.
    setImplicitSize(cellWidth * Board::columns + 1, cellHeight * Board::rows);
    setFillColor(background);
    setOpaquePainting(true);
}

void BoardViewItem::setOverflowed(bool overflowed)
{
    // An unchanged state asks for no repaint.
    if (overflowed == m_overflowed)
        return;
    m_overflowed = overflowed;
    update();
}

void BoardViewItem::paint(QPainter *painter)
{
    const int w = int(width());
    const int h = int(height());
    painter->fillRect(QRect(0, 0, w, h), background);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Without a pen drawRect fills exactly the given rectangle; an outline would make it a pixel
    // larger.
    painter->setPen(Qt::NoPen);

    painter->setBrush(m_overflowed ? zoneRed : zoneGrey);
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            if (m_board.inZone(column, row))
                fill(painter, cellWidth * column, cellHeight * row, cellWidth * column + cellWidth - 1,
                    cellHeight * row + cellHeight - 1);

    // Dashes of 3 pixels every 5: y from 0 to 2, 5 to 7 and so on, the last one cut at the bottom
    // of the item.
    painter->setBrush(grid);
    for (int i = 1; i < Board::columns; ++i)
        for (int y = 0; y < h; y += 5)
            fill(painter, cellWidth * i, y, cellWidth * i, std::min(y + 2, h - 1));
    fill(painter, 0, 0, 0, h - 1);
    fill(painter, w - 1, 0, w - 1, h - 1);
    fill(painter, 0, 0, w - 1, 0);
    for (int i = 1; i < Board::rows; ++i)
        fill(painter, 0, cellHeight * i - 1, w - 1, cellHeight * i);
    fill(painter, 0, h - 1, w - 1, h - 1);

    // An edge lies where two neighbouring cells differ. A zone of columns 15 to 21 gives t = 15
    // and t = 22, drawn 3 pixels wide at x from 374 to 376 and from 549 to 551.
    painter->setBrush(m_overflowed ? edgeRed : grid);
    for (int row = 0; row < Board::rows; ++row)
        for (int t = 1; t < Board::columns; ++t)
            if (m_board.inZone(t - 1, row) != m_board.inZone(t, row))
                fill(
                    painter, cellWidth * t - 1, cellHeight * row, cellWidth * t + 1, cellHeight * row + cellHeight - 1);
}

} // namespace Tests::Attention::ProductionMachine
