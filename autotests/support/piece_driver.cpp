/*
 * Lays pieces by calling the question's drag methods in the order a drag takes: start, set the
 * origin, complete. The methods and lists are found by name at run time, so drives() must have
 * accepted the question before the others are called.
 */
#include "support/piece_driver.h"

#include <QMetaMethod>
#include <QPoint>
#include <QQmlListReference>

#include "core/questions/question.h"

namespace TestSupport {

namespace {

QMetaMethod invokable(const QObject *question, const char *signature)
{
    // The signature must be in Qt's normalised form, without spaces; an unknown one gives an
    // invalid method, which drives() tests for.
    const QMetaObject *meta = question->metaObject();
    const int index = meta->indexOfMethod(signature);
    return index < 0 ? QMetaMethod() : meta->method(index);
}

QMetaMethod startMethod(const QObject *question)
{
    const QMetaObject *meta = question->metaObject();
    // The piece's type is not known here, so the method is found by name and parameter count, and
    // lay() takes the type name from it.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "startPieceDrag" && meta->method(i).parameterCount() == 1)
            return meta->method(i);
    }
    return {};
}

// Drags the piece to the slot (row, col) and drops it there.
void lay(Core::Questions::Question *question, QObject *piece, QPoint slot)
{
    const QMetaMethod start = startMethod(question);
    start.invoke(question, QGenericArgument(start.parameterTypeName(0).constData(), &piece));
    // The row comes first: a position of x 2, y 1 is passed as (1, 2).
    invokable(question, "setDragOrigin(int,int)").invoke(question, Q_ARG(int, slot.y()), Q_ARG(int, slot.x()));
    invokable(question, "completePieceDrag()").invoke(question);
}

} // namespace

bool PieceDriver::drives(Core::Questions::Question *question)
{
    return QQmlListReference(question, "userPieces").isValid() && QQmlListReference(question, "correctPieces").isValid()
        && startMethod(question).isValid() && invokable(question, "setDragOrigin(int,int)").isValid()
        && invokable(question, "completePieceDrag()").isValid();
}

void PieceDriver::answerRightly(Core::Questions::Question *question)
{
    const QQmlListReference pieces(question, "userPieces");
    const QQmlListReference correct(question, "correctPieces");
    // Pieces are paired with their correct copies by index, up to the end of the shorter list.
    for (qsizetype i = 0; i < pieces.count() && i < correct.count(); ++i)
        lay(question, pieces.at(i), correct.at(i)->property("position").toPoint());
}

bool PieceDriver::answerWrongly(Core::Questions::Question *question)
{
    const QQmlListReference pieces(question, "userPieces");
    // Only a board that already lets the candidate go on is disturbed, by laying the first piece
    // at row 0, column 0. The result tells whether the board now counts as unsolved.
    if (question->userCanGoToNext() && pieces.count() > 0)
        lay(question, pieces.at(0), QPoint());
    return !question->userCanGoToNext();
}

} // namespace TestSupport
