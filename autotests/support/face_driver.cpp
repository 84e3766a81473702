/*
 * Plays the drag of faces onto directions by reading the question's lists by name and invoking its
 * two drag methods. board() takes a snapshot before the first move, because laying a face may
 * change the lists that the loops would otherwise be walking; lay() then makes each move. drives()
 * checks for the lists and drag methods, which the other functions use unchecked.
 */
#include "support/face_driver.h"

#include <QMetaMethod>
#include <QQmlListReference>

#include "core/questions/question.h"

namespace TestSupport {

namespace {

QMetaMethod named(const QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    // Inherited methods count here too, and the first one of that name is taken whatever its
    // parameters; without a match the result is an invalid method.
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return meta->method(i);
    }
    return {};
}

// Where no face lies yet, and the pool's faces, in the order they then are.
struct Board
{
    QList<int> emptyDirections;
    QList<QObject *> pool;
};

Board board(Core::Questions::Question *question)
{
    Board found;
    const QQmlListReference user(question, "userFaces");
    for (qsizetype d = 0; d < user.count(); ++d) {
        // The index in userFaces is the direction itself, and the same index finds the wanted face
        // in correctFaces. A null entry is a direction without a face.
        if (!user.at(d))
            found.emptyDirections.append(int(d));
    }
    const QQmlListReference pool(question, "draggableFaces");
    for (qsizetype i = 0; i < pool.count(); ++i)
        found.pool.append(pool.at(i));
    return found;
}

void lay(Core::Questions::Question *question, QObject *face, int direction)
{
    // The drag has to be started first: completeFaceDrag is given the direction alone, so the face
    // must already be known to the question.
    const QMetaMethod start = named(question, "startFaceDrag");
    start.invoke(question, QGenericArgument(start.parameterTypeName(0).constData(), &face));
    named(question, "completeFaceDrag").invoke(question, Q_ARG(int, direction));
}

int normalTurn(int turn)
{
    // The remainder keeps the sign of the turn in C++, hence the added 360: -90 becomes 270, and
    // 450 becomes 90, so turns that look the same compare equal.
    return ((turn % 360) + 360) % 360;
}

} // namespace

bool FaceDriver::drives(Core::Questions::Question *question)
{
    return QQmlListReference(question, "userFaces").isValid() && QQmlListReference(question, "correctFaces").isValid()
        && QQmlListReference(question, "draggableFaces").isValid() && named(question, "startFaceDrag").isValid()
        && named(question, "completeFaceDrag").isValid();
}

void FaceDriver::answerRightly(Core::Questions::Question *question)
{
    const QQmlListReference correct(question, "correctFaces");
    const bool symmetrical = question->property("facesSymetrical").toBool();
    const Board start = board(question);
    for (QObject *face : start.pool) {
        for (const int d : start.emptyDirections) {
            const QObject *wanted = correct.at(d);
            if (wanted->property("content") != face->property("content"))
                continue;
            // Turning stops as soon as both turns agree, and after four calls at the latest, so a
            // turn that is never reached cannot loop for ever. Symmetrical faces are laid as they
            // are. The turning is done before the face is laid.
            for (int turn = 0; !symmetrical && turn < 4
                 && normalTurn(face->property("rotationDeg").toInt())
                     != normalTurn(wanted->property("rotationDeg").toInt());
                 ++turn)
                QMetaObject::invokeMethod(face, "rotate");
            lay(question, face, d);
        }
    }
}

bool FaceDriver::answerWrongly(Core::Questions::Question *question)
{
    const QQmlListReference correct(question, "correctFaces");
    const Board start = board(question);
    // An empty pool is refused here as well as a single face.
    if (start.pool.size() < 2)
        return false;
    for (QObject *face : start.pool) {
        // The place of the next empty direction whose symbol is not this face's.
        for (qsizetype i = 0; i < start.emptyDirections.size(); ++i) {
            const int d = start.emptyDirections.at(i);
            // userFaces is read afresh, since the snapshot does not know the faces laid by this
            // loop. With contents A and B wanted at directions 0 and 1, A skips 0 and goes to 1,
            // then B goes to 0. A face that finds no such direction is not laid.
            if (correct.at(d)->property("content") != face->property("content")
                && !QQmlListReference(question, "userFaces").at(d)) {
                lay(question, face, d);
                break;
            }
        }
    }
    return true;
}

} // namespace TestSupport
