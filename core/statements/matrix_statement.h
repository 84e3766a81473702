#pragma once

#include <cstddef>

#include <QList>
#include <QQmlListProperty>

#include "core/statements/statement.h"

namespace Core::Statements {

// A grid of statements drawn by the scene with grid lines. The cells are shown, not run: the grid
// keeps the default timing and passes nothing down or up.
class MatrixStatement final : public Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MatrixStatement)
    Q_PROPERTY(QQmlListProperty<Core::Statements::Statement> statements READ statementList CONSTANT)
    Q_PROPERTY(uint rowCount READ publishedRowCount CONSTANT)
    Q_PROPERTY(uint colCount READ publishedColCount CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)

public:
    // Row-major cells; a null cell is an empty grid position.
    struct Grid
    {
        QList<Statement *> cells;
        std::size_t rowCount = 0;
        std::size_t colCount = 0;
    };

    // Takes the cells over. Cells missing at the end of a short list are empty positions; cells past
    // rowCount x colCount are owned but not shown.
    explicit MatrixStatement(Grid grid);
    ~MatrixStatement() override = default;

    const QList<Statement *> &statements() const;
    std::size_t rowCount() const;
    std::size_t colCount() const;

    // Width of the grid lines; set it before the question is shown.
    double borderWidth = 0;

private:
    QQmlListProperty<Statement> statementList();
    uint publishedRowCount() const;
    uint publishedColCount() const;

    QList<Statement *> m_statements;
    const std::size_t m_rowCount;
    const std::size_t m_colCount;
};

} // namespace Core::Statements
