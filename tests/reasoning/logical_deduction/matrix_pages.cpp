/*
 * Ties matrices to their pages: the statement shows a borrowed one, while the answer owns the one
 * being filled and compares it with a borrowed reference, which must still exist whenever
 * verified() runs.
 */
#include "tests/reasoning/logical_deduction/matrix_pages.h"

namespace Tests::Reasoning::LogicalDeduction {

MatrixStatement::MatrixStatement(Matrix *matrix)
    : m_matrix(matrix)
{ }

Matrix *MatrixStatement::matrix() const
{
    return m_matrix;
}

MatrixAnswer::MatrixAnswer(Matrix *reference)
    : m_reference(reference)
    , m_matrix(new Matrix(this))
{
    // Each changed cell reports the verdict again, even when it stays the same.
    connect(m_matrix, &Matrix::cellsChanged, this, [this] { emit verifiedChanged(verified()); });
}

Matrix *MatrixAnswer::matrix() const
{
    return m_matrix;
}

Matrix *MatrixAnswer::referenceMatrix() const
{
    return m_reference;
}

bool MatrixAnswer::verified() const
{
    return m_matrix->sameAs(*m_reference);
}

} // namespace Tests::Reasoning::LogicalDeduction
