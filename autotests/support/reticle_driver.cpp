/*
 * Plays a question by synthetic key events sent to the application object, reading what to press
 * from the question's properties by name. For a right answer, a helper object owned by the
 * question follows its change signal and keeps the matching arrows held; the two judgements are
 * sent once, at the call. For a wrong answer the arrows are released and each judgement is turned
 * round. The caller should ask first whether the question has the needed properties.
 */
#include "support/reticle_driver.h"

#include <array>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>

#include "core/questions/question.h"

namespace TestSupport {

namespace {

// Delivery is synchronous: the handlers have run when this returns, so the event can live on the
// stack and the keys arrive in the order of the calls.
void send(int key, QEvent::Type type)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

constexpr std::array<std::pair<const char *, int>, 4> arrows { { { "reticleMovingUp", Qt::Key_Up },
    { "reticleMovingRight", Qt::Key_Right }, { "reticleMovingDown", Qt::Key_Down },
    { "reticleMovingLeft", Qt::Key_Left } } };

// Holds the arrow of the reticle's way, and that one alone, whenever the way changes.
class Steerer final : public QObject
{
    Q_OBJECT

public:
    explicit Steerer(Core::Questions::Question *question)
        : QObject(question)
        , m_question(question)
    {
        // Connected by name, because the signal is looked up on the question's actual class at run
        // time. The direct call that follows covers a drift that began before the connection.
        connect(question, SIGNAL(reticleMovingChanged()), this, SLOT(steer()));
        steer();
    }

public slots:
    void steer()
    {
        // All releases go out before any press, so a turn from up to right does not hold both
        // arrows for a moment.
        for (const auto &[property, key] : arrows) {
            if (!m_question->property(property).toBool())
                send(key, QEvent::KeyRelease);
        }
        for (const auto &[property, key] : arrows) {
            if (m_question->property(property).toBool())
                send(key, QEvent::KeyPress);
        }
    }

private:
    Core::Questions::Question *const m_question;
};

bool identicalImages(const Core::Questions::Question *question)
{
    return question->property("questionImagePath") == question->property("followingImagePath");
}

} // namespace

bool ReticleDriver::drives(Core::Questions::Question *question)
{
    const QMetaObject *meta = question->metaObject();
    for (const auto &[property, key] : arrows) {
        if (meta->indexOfProperty(property) < 0)
            return false;
    }
    return meta->indexOfProperty("firstEquationTrue") >= 0 && meta->indexOfSignal("reticleMovingChanged()") >= 0;
}

bool ReticleDriver::answerRightly(Core::Questions::Question *question)
{
    // The question is the parent and deletes the steerer, which goes on steering after this
    // function has returned.
    new Steerer(question);
    if (identicalImages(question))
        send(Qt::Key_Space, QEvent::KeyPress);
    if (!question->property("firstEquationTrue").toBool())
        send(Qt::Key_F, QEvent::KeyPress);
    return true;
}

bool ReticleDriver::answerWrongly(Core::Questions::Question *question)
{
    for (const auto &[property, key] : arrows)
        send(key, QEvent::KeyRelease);
    if (!identicalImages(question))
        send(Qt::Key_Space, QEvent::KeyPress);
    if (question->property("firstEquationTrue").toBool())
        send(Qt::Key_F, QEvent::KeyPress);
    return true;
}

} // namespace TestSupport

#include "reticle_driver.moc"
