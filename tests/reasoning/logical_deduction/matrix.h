#pragma once

#include <array>

#include <QList>
#include <QObject>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Reasoning::LogicalDeduction {

// A 3 × 3 grid of shapes, row after row, to memorise and to rebuild. Rows and columns run from 0 to
// 2; a cell outside is logged, reads None and takes no shape.
class Matrix final : public QObject, public Misc::Loggable<Matrix>, public Misc::RegisteredInQml<Matrix>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Matrix)
    // The nine shapes as ints, row after row, for the scenes to bind to.
    Q_PROPERTY(QList<int> cells READ cells NOTIFY cellsChanged)

public:
    using Misc::Loggable<Matrix>::lc;

    enum Shape {
        None = 0,
        Circle = 1,
        Diamond = 2,
        Rectangle = 3,
        Triangle = 4,
    };
    Q_ENUM(Shape)

    static constexpr int size = 3;

    explicit Matrix(QObject *parent = nullptr);
    ~Matrix() override = default;

    Q_INVOKABLE Tests::Reasoning::LogicalDeduction::Matrix::Shape shapeAt(int row, int col) const;
    Q_INVOKABLE void setShapeAt(int row, int col, Tests::Reasoning::LogicalDeduction::Matrix::Shape shape);

    QList<int> cells() const;
    bool sameAs(const Matrix &other) const;

signals:
    void cellsChanged();

private:
    static bool within(int row, int col);

    std::array<Shape, size * size> m_cells {};
};

// Puts the shape into a random empty cell: a row, then a column, drawn again while the cell is taken.
// The matrix must have an empty cell.
void placeShape(Matrix &matrix, Core::Tests::RandomSource &random, Matrix::Shape shape);

} // namespace Tests::Reasoning::LogicalDeduction
