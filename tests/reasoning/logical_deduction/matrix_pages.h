#pragma once

#include "core/answers/answer.h"
#include "core/statements/statement.h"
#include "tests/reasoning/logical_deduction/matrix.h"

namespace Tests::Reasoning::LogicalDeduction {

// The matrix to memorise, shown by the kind's "MatrixStatement.qml".
class MatrixStatement final : public Core::Statements::Statement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MatrixStatement)
    Q_PROPERTY(Tests::Reasoning::LogicalDeduction::Matrix *matrix READ matrix CONSTANT)

public:
    explicit MatrixStatement(Matrix *matrix);
    ~MatrixStatement() override = default;

    Matrix *matrix() const;

private:
    Matrix *const m_matrix;
};

// The matrix rebuilt from memory in an empty matrix of its own, which the kind's "MatrixAnswer.qml"
// fills: right when all nine cells are those of the reference, the empty ones included.
class MatrixAnswer final : public Core::Answers::Answer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MatrixAnswer)
    Q_PROPERTY(Tests::Reasoning::LogicalDeduction::Matrix *matrix READ matrix CONSTANT)
    // The matrix to rebuild, for the correction shown once the question is completed.
    Q_PROPERTY(Tests::Reasoning::LogicalDeduction::Matrix *referenceMatrix READ referenceMatrix CONSTANT)

public:
    explicit MatrixAnswer(Matrix *reference);
    ~MatrixAnswer() override = default;

    Matrix *matrix() const;
    Matrix *referenceMatrix() const;
    bool verified() const override;

private:
    Matrix *const m_reference;
    Matrix *const m_matrix;
};

} // namespace Tests::Reasoning::LogicalDeduction
