/*
 * Makes a grid of equations in which the wrong ones are to be ticked. Each cell is drawn on its
 * own: a random expression, its value, and for a false equation an offset added to that value. The
 * cells are gathered in rows, the rows in one answer, and the question is wrapped with its share
 * of the time. The sizes and the question count are checked before anything is built.
 */
#include "tests/reasoning/false_equations/test.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/calculation/random_expression.h"
#include "core/questions/statements_answers_question.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Reasoning::FalseEquations {

namespace {

// The small spacing of the design at scale 1.
constexpr double smallSpacing = 12;

// An equation, false by one of −3, −2, −1, 1, 2, 3 at even odds half of the time.
Core::Answers::Answer *equation(Core::Tests::RandomSource &random)
{
    const bool isFalse = random() % 100 >= 50;
    int offset = 0;
    if (isFalse) {
        const int d = random.uniformInt(0, 5);
        // Skips 0, which would leave the equation true: draws 0, 1, 2 give −3, −2, −1 and draws 3,
        // 4, 5 give 1, 2, 3.
        offset = d < 3 ? d - 3 : d - 2;
    }
    // A quarter of the equations hold products, of small numbers only.
    const bool small = random() % 100 <= 24;
    // The numbers range from −10 to 10 when products are allowed, else from −99 to 99.
    const Calculation::ExpressionShape shape { small ? -10 : -99, small ? 10 : 99, false, small };
    const auto expression = Calculation::randomExpression(random, shape, 3);
    // The value is widened before the offset is added, so the sum cannot overflow an int. The flag
    // makes the false equations the right ones to tick.
    return new Core::Answers::TextualAnswer(
        u"%1 = %2"_s.arg(expression->text(), Calculation::shownNumber(qint64(expression->value()) + offset)), isFalse);
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const int rows = variant->parameterValue("row_count"_L1).toInt();
    const int columns = variant->parameterValue("column_count"_L1).toInt();
    // A grid of no row, or of empty rows, asks for nothing and is right as it is.
    if (rows < 0 || rows > mostRows || columns < 0 || columns > mostColumns) {
        qWarning().nospace() << "A grid of " << rows << " x " << columns << " equations is not within 0 x 0 to "
                             << mostRows << " x " << mostColumns << ": no question is made";
        return nullptr;
    }
    // The time is divided by this count below.
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to share the time of the false equations over: no question is made";
        return nullptr;
    }
    QList<Core::Answers::Answer *> grid;
    for (int row = 0; row < rows; ++row) {
        QList<Core::Answers::Answer *> cells;
        for (int column = 0; column < columns; ++column)
            cells.append(equation(random));
        auto *line = new CompositeAnswer(
            CompositeAnswer::wrapInCheckableAnswers, cells, CompositeAnswer::MultipleChoice, smallSpacing);
        line->landscapeFlow = 0;
        line->portraitFlow = 0;
        grid.append(line);
    }
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        new Core::Statements::TextualStatement(QCoreApplication::translate("QObject", "Check all the false equations"),
            Core::Statements::TextualStatement::Normal),
        new CompositeAnswer(grid, CompositeAnswer::MultipleChoice, smallSpacing));
    // A grid may hold no false equation, with odds of 1 in 64 for six cells, so ticking nothing
    // can be the right answer.
    question->allowGoingToNext();
    return new Core::Questions::RatedTimedQuestion(
        question, variant->effectiveAllottedTimeMs() / variant->questionsMaximum(), 0);
}

} // namespace Tests::Reasoning::FalseEquations
