/*
 * Answers grid questions through Qt's property and method lookup, without knowing the concrete
 * answer class. drives() checks that both grids and the needed members exist, which copy() then
 * relies on without checking again. Both ways of answering go through copy() and differ only in
 * the first cell.
 */
#include "support/matrix_driver.h"

#include <cmath>

#include <QMetaMethod>
#include <QVariant>

#include "core/answers/answer.h"

namespace TestSupport {

namespace {

QObject *grid(const Core::Answers::Answer *answer, const char *name)
{
    return answer->property(name).value<QObject *>();
}

QMetaMethod setShapeAt(const QObject *matrix)
{
    // Looked up by name and parameter count because the third parameter's type is not known here.
    // The search starts at methodOffset(), so inherited methods are not considered.
    const QMetaObject *meta = matrix->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "setShapeAt" && meta->method(i).parameterCount() == 3)
            return meta->method(i);
    }
    return {};
}

// The reference's cells, the first one changed when wrong is set.
void copy(Core::Answers::Answer *answer, bool wrong)
{
    QObject *matrix = grid(answer, "matrix");
    QList<int> cells = grid(answer, "referenceMatrix")->property("cells").value<QList<int>>();
    // Any shape but 0 becomes 0, and 0 becomes 1, so the first cell always differs from the
    // reference.
    if (wrong && !cells.isEmpty())
        cells[0] = cells[0] == 0 ? 1 : 0;
    // Nine cells give a size of 3, and index 5 then goes to row 1, column 2. With no cells the
    // size is 0, but the loop that divides by it does not run.
    const auto size = int(std::lround(std::sqrt(double(cells.size()))));
    const QMetaMethod set = setShapeAt(matrix);
    for (int i = 0; i < cells.size(); ++i) {
        // The shape is an enumeration, passed as the int it is stored as.
        int shape = cells[i];
        set.invoke(matrix, Q_ARG(int, i / size), Q_ARG(int, i % size),
            QGenericArgument(set.parameterTypeName(2).constData(), &shape));
    }
}

} // namespace

bool MatrixDriver::drives(Core::Answers::Answer *answer) const
{
    const QObject *matrix = grid(answer, "matrix");
    const QObject *reference = grid(answer, "referenceMatrix");
    return matrix && reference && setShapeAt(matrix).isValid() && reference->property("cells").isValid();
}

void MatrixDriver::answerRightly(const QList<Core::Answers::Answer *> &answers) const
{
    for (Core::Answers::Answer *answer : answers)
        copy(answer, false);
}

bool MatrixDriver::answerWrongly(const QList<Core::Answers::Answer *> &answers) const
{
    for (Core::Answers::Answer *answer : answers)
        copy(answer, true);
    return !answers.isEmpty();
}

} // namespace TestSupport
