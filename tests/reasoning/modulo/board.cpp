/*
 * Holds the grids of signs and the pieces laid over them, and tells QML about changes of value,
 * hover, position and z. A board keeps its cells row after row in one list, with null for an empty
 * slot, and its spans are worked out from that list at each call. The spans and the list are
 * constant properties that notify nothing, so cells should be set and shifted before QML reads
 * them.
 */
#include "tests/reasoning/modulo/board.h"

namespace Tests::Reasoning::Modulo {

Cell::Cell(QObject *parent, Value value)
    : QObject(parent)
    , m_value(value)
{
    registerInQml();
}

Cell::Value Cell::value() const
{
    return m_value;
}

void Cell::setValue(Value value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
}

bool Cell::hovered() const
{
    return m_hovered;
}

void Cell::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged(hovered);
}

Board::Board(QObject *parent, quint32 size)
    : QObject(parent)
    , m_cells(qsizetype(size) * size, nullptr)
    , m_size(size)
{
    registerInQml();
}

quint32 Board::size() const
{
    return m_size;
}

// Scans rows, or columns when rows is false. Cells in rows 1 and 2 give { 1, 2 }; an empty board
// leaves first at m_size, an impossible index that the callers test for.
std::pair<quint32, quint32> Board::occupiedSpan(bool rows) const
{
    quint32 first = m_size;
    quint32 last = 0;
    for (quint32 i = 0; i < m_size; ++i) {
        for (quint32 j = 0; j < m_size; ++j) {
            if (!(rows ? cell(i, j) : cell(j, i)))
                continue;
            first = std::min(first, i);
            last = std::max(last, i);
        }
    }
    return { first, last };
}

quint32 Board::firstRow() const
{
    const auto [first, last] = occupiedSpan(true);
    return first == m_size ? m_size - 1 : first;
}

quint32 Board::firstCol() const
{
    const auto [first, last] = occupiedSpan(false);
    return first == m_size ? m_size - 1 : first;
}

quint32 Board::actualHeight() const
{
    const auto [first, last] = occupiedSpan(true);
    return first == m_size ? 0 : last - first + 1;
}

quint32 Board::actualWidth() const
{
    const auto [first, last] = occupiedSpan(false);
    return first == m_size ? 0 : last - first + 1;
}

// The indexes are signed so that a slot left of or above a piece, negative once its position is
// subtracted, is refused instead of wrapping round.
Cell *Board::cell(qint64 row, qint64 col) const
{
    if (row < 0 || col < 0 || row >= m_size || col >= m_size)
        return nullptr;
    return m_cells.at(row * m_size + col);
}

// The indexes are not checked and must be below the size. A cell already there is kept and
// changed, so pointers to it stay valid and its valueChanged is emitted; a new one is owned by the
// board.
void Board::setCell(quint32 row, quint32 col, Cell::Value value)
{
    Cell *&slot = m_cells[qsizetype(row) * m_size + col];
    if (slot)
        slot->setValue(value);
    else
        slot = new Cell(this, value);
}

void Board::fill(Cell::Value value)
{
    for (quint32 i = 0; i < m_size; ++i) {
        for (quint32 j = 0; j < m_size; ++j)
            setCell(i, j, value);
    }
}

void Board::shiftToOrigin()
{
    const quint32 top = firstRow();
    const quint32 left = firstCol();
    if (!actualHeight())
        return;
    // Going down and rightwards, each target slot is already empty when its cell arrives, so the
    // swap moves the cell and leaves null behind. With the first cells at row 1 and column 2, slot
    // (1, 2) goes to (0, 0).
    for (quint32 i = top; i < m_size; ++i) {
        for (quint32 j = left; j < m_size; ++j)
            std::swap(m_cells[qsizetype(i - top) * m_size + (j - left)], m_cells[qsizetype(i) * m_size + j]);
    }
}

void Board::clearHovered()
{
    for (Cell *cell : std::as_const(m_cells)) {
        if (cell)
            cell->setHovered(false);
    }
}

// Slots are compared in place, so the same shape at another offset differs unless both boards were
// shifted to the origin.
bool Board::sameAs(const Board &other) const
{
    if (m_size != other.m_size)
        return false;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const Cell *mine = m_cells.at(i);
        const Cell *theirs = other.m_cells.at(i);
        if (bool(mine) != bool(theirs) || (mine && mine->value() != theirs->value()))
            return false;
    }
    return true;
}

QQmlListProperty<Cell> Board::cellList()
{
    return QQmlListProperty<Cell>(this, &m_cells);
}

Piece::Piece(QObject *parent, const QColor &color)
    : Board(parent, side)
    , m_color(color)
{
    // Qualified because the name is also inherited through Board, which would make a plain call
    // ambiguous.
    Misc::RegisteredInQml<Piece>::registerInQml();
}

// The copy gets cells of its own, so changing one piece leaves the other alone.
Piece *Piece::copy(QObject *parent) const
{
    auto *piece = new Piece(parent, m_color);
    for (quint32 i = 0; i < side; ++i) {
        for (quint32 j = 0; j < side; ++j) {
            if (const Cell *mine = cell(i, j))
                piece->setCell(i, j, mine->value());
        }
    }
    piece->m_z = m_z;
    return piece;
}

bool Piece::placed() const
{
    return m_placed;
}

QPoint Piece::position() const
{
    return m_placed ? m_position : QPoint();
}

// A piece taken off keeps its old position, so the placed test is needed for putting it back on
// the same slot to be notified.
void Piece::place(QPoint position)
{
    if (m_placed && position == m_position)
        return;
    m_placed = true;
    m_position = position;
    emit positionChanged();
}

void Piece::takeOff()
{
    if (!m_placed)
        return;
    m_placed = false;
    emit positionChanged();
}

QColor Piece::correctionColor() const
{
    return m_color;
}

double Piece::z() const
{
    return m_z;
}

void Piece::setZ(double z)
{
    if (z == m_z)
        return;
    m_z = z;
    emit zChanged(z);
}

int Piece::signAt(qint64 row, qint64 col) const
{
    if (!m_placed)
        return 1;
    // x is the column and y the row: for a piece at (2, 1), the main board's row 3 and column 4
    // fall on its own slot (2, 2).
    const Cell *covering = cell(row - m_position.y(), col - m_position.x());
    return covering ? covering->value() : 1;
}

} // namespace Tests::Reasoning::Modulo
