/*
 * Builds a question of three pages: a matrix shown for a fixed time, a syllogism, and the same
 * matrix to rebuild. One Matrix object serves both memory pages: the first becomes its parent, and
 * the last keeps a pointer to it as the reference to compare with. Draws are taken from the random
 * source in a fixed order, shapes before syllogism, so changing that order changes the question a
 * given sequence of draws produces.
 */
#include "tests/reasoning/logical_deduction/memory_question.h"

#include <QCoreApplication>

#include "core/questions/statement_only_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "tests/reasoning/logical_deduction/matrix_pages.h"
#include "tests/reasoning/logical_deduction/syllogism.h"

using Core::Statements::TextualStatement;

namespace Tests::Reasoning::LogicalDeduction {

namespace {

// The medium spacing of the design at scale 1.
constexpr double mediumSpacing = 18;
constexpr qint64 memorisingMs = 10000;

// The matrix is returned without a parent, so the caller has to give it an owner; memorisingPage
// does so.
Matrix *placedShapes(Core::Tests::RandomSource &random)
{
    auto *matrix = new Matrix;
    for (const Matrix::Shape shape : { Matrix::Circle, Matrix::Diamond, Matrix::Rectangle, Matrix::Triangle })
        placeShape(*matrix, random, shape);
    return matrix;
}

// The matrix for its time beside a bar of the time gone; the page cannot be left before.
Core::Questions::Question *memorisingPage(Matrix *matrix)
{
    auto *timed = new Core::Statements::TimedStatement(new MatrixStatement(matrix), memorisingMs);
    auto *progress = new Core::Statements::ProgressBarStatement;
    progress->setTimeable(timed);
    auto *page = new Core::Questions::StatementOnlyQuestion(new Core::Statements::CompositeStatement(
        { new TextualStatement(
              QCoreApplication::translate("QObject", "Memorize this matrix"), TextualStatement::Instruction),
            timed, progress },
        mediumSpacing));
    // The recall page reads this matrix through a plain pointer, so the memorising page must live
    // as long as the recall answer can be checked.
    matrix->setParent(page);
    return page;
}

Core::Questions::Question *recallPage(Matrix *matrix)
{
    auto *page = new Core::Questions::StatementsAnswersQuestion(
        new TextualStatement(
            QCoreApplication::translate("QObject", "Recall the matrix") + u'\n', TextualStatement::Instruction),
        new MatrixAnswer(matrix));
    page->allowGoingToNext();
    return page;
}

std::vector<Core::Questions::Question *> pages(Core::Tests::RandomSource &random)
{
    Matrix *matrix = placedShapes(random);
    // This page takes the matrix over before recallPage borrows it.
    Core::Questions::Question *memorising = memorisingPage(matrix);
    Core::Questions::Question *syllogism = makeSyllogismQuestion(random);
    return { memorising, syllogism, recallPage(matrix) };
}

} // namespace

MemoryQuestion::MemoryQuestion(Core::Tests::RandomSource &random)
    : CompositeQuestion(pages(random))
{
    setCompleteOnLeave(1);
}

} // namespace Tests::Reasoning::LogicalDeduction
