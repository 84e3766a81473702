/*
 * Gives the scene the fixed geometry of a button two cells wide and one line high, and the line it
 * stands for.
 */
#include "tests/attention/production_machine/clear_button.h"

#include "tests/attention/production_machine/board_view_item.h"

namespace Tests::Attention::ProductionMachine {

ClearButton::ClearButton(double x, unsigned int row, QObject *parent)
    : QObject(parent)
    , m_x(x)
    , m_row(row)
{ }

double ClearButton::width() const
{
    return 2 * BoardViewItem::cellWidth;
}

double ClearButton::height() const
{
    return BoardViewItem::cellHeight;
}

double ClearButton::x() const
{
    return m_x;
}

double ClearButton::y() const
{
    return double(BoardViewItem::cellHeight * m_row);
}

unsigned int ClearButton::row() const
{
    return m_row;
}

} // namespace Tests::Attention::ProductionMachine
