#pragma once

#include "support/answer_driver.h"

namespace TestSupport {

// Grids rebuilt from memory: answers whose "matrix" the scene fills through setShapeAt(row, col,
// shape) and whose "referenceMatrix" holds the grid to rebuild, both listing their shapes as "cells",
// row after row, in square grids. Rightly, copies every cell; wrongly, the same with the first cell
// given another shape.
class MatrixDriver final : public AnswerDriver
{
public:
    bool drives(Core::Answers::Answer *answer) const override;
    void answerRightly(const QList<Core::Answers::Answer *> &answers) const override;
    bool answerWrongly(const QList<Core::Answers::Answer *> &answers) const override;
};

} // namespace TestSupport
