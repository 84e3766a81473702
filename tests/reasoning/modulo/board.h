#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>

#include "misc/registered_in_qml.h"

namespace Tests::Reasoning::Modulo {

// One sign of a board or of a piece.
class Cell final : public QObject, public Misc::RegisteredInQml<Cell>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Cell)
    Q_PROPERTY(Value value READ value NOTIFY valueChanged)
    // Under a cell of the piece being dragged.
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    enum Value {
        Positive = 1,
        Negative = -1,
    };
    Q_ENUM(Value)

    Cell(QObject *parent, Value value);
    ~Cell() override = default;

    Value value() const;
    void setValue(Value value);
    bool hovered() const;
    void setHovered(bool hovered);

signals:
    void valueChanged(Tests::Reasoning::Modulo::Cell::Value value);
    void hoveredChanged(bool hovered);

private:
    Value m_value;
    bool m_hovered = false;
};

// A square grid of slots, each holding a cell or empty, row after row.
class Board : public QObject, public Misc::RegisteredInQml<Board>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Board)
    Q_PROPERTY(uint size READ size CONSTANT)
    Q_PROPERTY(uint firstRow READ firstRow CONSTANT)
    Q_PROPERTY(uint firstCol READ firstCol CONSTANT)
    Q_PROPERTY(uint actualHeight READ actualHeight CONSTANT)
    Q_PROPERTY(uint actualWidth READ actualWidth CONSTANT)
    Q_PROPERTY(QQmlListProperty<Tests::Reasoning::Modulo::Cell> cells READ cellList CONSTANT)

public:
    Board(QObject *parent, quint32 size);
    ~Board() override = default;

    quint32 size() const;
    // The smallest occupied row and column, the last index of an empty board.
    quint32 firstRow() const;
    quint32 firstCol() const;
    // The span of the occupied rows and columns, 0 for an empty board.
    quint32 actualHeight() const;
    quint32 actualWidth() const;

    // Null for an empty slot or a slot off the board.
    Cell *cell(qint64 row, qint64 col) const;
    // Puts a cell in the slot, or gives the one there the value.
    void setCell(quint32 row, quint32 col, Cell::Value value);
    void fill(Cell::Value value);
    // Moves the cells so that the first occupied row and column are 0.
    void shiftToOrigin();
    void clearHovered();

    // Same size, same occupied slots, same values.
    bool sameAs(const Board &other) const;

private:
    QQmlListProperty<Cell> cellList();
    std::pair<quint32, quint32> occupiedSpan(bool rows) const;

    QList<Cell *> m_cells;
    const quint32 m_size;
};

// Four cells in a 4 x 4 board, laid on the main board with its top-left slot at position.
class Piece final : public Board, public Misc::RegisteredInQml<Piece>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Piece)
    Q_PROPERTY(bool placed READ placed NOTIFY positionChanged)
    // x the column, y the row; (0, 0) while not placed.
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QColor correctionColor READ correctionColor CONSTANT)
    Q_PROPERTY(double z READ z NOTIFY zChanged)

public:
    static constexpr quint32 side = 4;

    Piece(QObject *parent, const QColor &color);
    ~Piece() override = default;

    // The same cells and colour, not placed, z 0.
    Piece *copy(QObject *parent) const;

    bool placed() const;
    QPoint position() const;
    void place(QPoint position);
    void takeOff();
    QColor correctionColor() const;
    double z() const;
    void setZ(double z);
    // The sign the piece gives to the main board's slot, 1 when it does not cover it.
    int signAt(qint64 row, qint64 col) const;

signals:
    void positionChanged();
    void zChanged(double z);

private:
    QPoint m_position;
    bool m_placed = false;
    const QColor m_color;
    double m_z = 0;
};

} // namespace Tests::Reasoning::Modulo
