/*
 * Keeps the shapes in one flat array and lets QML scenes and C++ callers read and change them
 * through checked coordinates. A write that changes a cell emits cellsChanged, which bindings and
 * answers can follow; placeShape builds on the same two accessors.
 */
#include "tests/reasoning/logical_deduction/matrix.h"

#include "core/tests/random_source.h"

namespace Tests::Reasoning::LogicalDeduction {

Matrix::Matrix(QObject *parent)
    : QObject(parent)
{
    registerInQml();
}

bool Matrix::within(int row, int col)
{
    return row >= 0 && row < size && col >= 0 && col < size;
}

Matrix::Shape Matrix::shapeAt(int row, int col) const
{
    if (!within(row, col)) {
        qCWarning(lc) << "No cell at row" << row << "and column" << col << "to read";
        return None;
    }
    // Row 1, column 2 is index 1 * 3 + 2 = 5.
    return m_cells[std::size_t(row * size + col)];
}

void Matrix::setShapeAt(int row, int col, Shape shape)
{
    // None passes this check, so a cell can be emptied again.
    if (!within(row, col) || shape < None || shape > Triangle) {
        qCWarning(lc) << "No cell at row" << row << "and column" << col << "to take the shape" << int(shape);
        return;
    }
    Shape &cell = m_cells[std::size_t(row * size + col)];
    // Writing the shape already there stays silent: the signal means a real change.
    if (cell == shape)
        return;
    cell = shape;
    emit cellsChanged();
}

QList<int> Matrix::cells() const
{
    return QList<int>(m_cells.begin(), m_cells.end());
}

bool Matrix::sameAs(const Matrix &other) const
{
    return m_cells == other.m_cells;
}

void placeShape(Matrix &matrix, Core::Tests::RandomSource &random, Matrix::Shape shape)
{
    // With three shapes placed, six of the nine cells are still free; on a full matrix this would
    // never end.
    while (true) {
        const int row = random.uniformInt(0, Matrix::size - 1);
        const int col = random.uniformInt(0, Matrix::size - 1);
        if (matrix.shapeAt(row, col) == Matrix::None) {
            matrix.setShapeAt(row, col, shape);
            return;
        }
    }
}

} // namespace Tests::Reasoning::LogicalDeduction
