/*
 * Keeps the matrix's width apart from its tiles, which the caller must append itself.
 */
#include "tests/space/tangram/matrix_statement.h"

namespace Tests::Space::Tangram {

MatrixStatement::MatrixStatement(int matrixWidth)
    : m_matrixWidth(matrixWidth)
{ }

int MatrixStatement::matrixWidth() const
{
    return m_matrixWidth;
}

} // namespace Tests::Space::Tangram
