/*
 * Runs the pursuit: timers move the target circle and, without a stick, the reticle, and each move
 * emits a signal that the painted item follows. A stick places the reticle directly from its axes,
 * and while it is present the keys are ignored. start() and resume() run the timers and watch the
 * application's key events; pause() stops both. The score is worked out from the two positions at
 * the moment it is asked for.
 */
#include "tests/multitasking/four_task_psychometric/aiming_question.h"

#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QQmlEngine>

#include "core/tests/random_source.h"
#include "services/joysticks/joystick_device.h"
#include "tests/multitasking/four_task_psychometric/aiming_item.h"
#include "tests/multitasking/four_task_psychometric/hand_stick.h"
#include "tests/multitasking/four_task_psychometric/percent.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

// Powers of two, so that several keys can be held together in one int.
enum HeldKey { LeftKey = 1, UpKey = 2, RightKey = 4, DownKey = 8 };

int heldKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return LeftKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Right:
        return RightKey;
    case Qt::Key_Down:
        return DownKey;
    default:
        return 0;
    }
}

constexpr double cycleMs = 20000;
// Scales the squared distance in milliseconds from the middle of the cycle: 10000² × 1.9e-10 is
// 0.019 units per tick on each axis at the start of a cycle, and 0 at its middle.
constexpr double stepFactor = 1.9e-10;

// Shortens a vector longer than 1 and keeps its direction: (1, 1) becomes about (0.71, 0.71). The
// zero vector is returned as it is, without a division.
QPointF withinUnitDisc(QPointF point)
{
    const double length = std::hypot(point.x(), point.y());
    return length > 1 ? point / length : point;
}

} // namespace

AimingQuestion::AimingQuestion(Core::Tests::RandomSource &random)
    : Core::Questions::Question(0)
    , m_random(random)
    , m_cycleTimer(qint64(cycleMs), true)
    , m_motionTimer(33, true)
    , m_keyTimer(22, true)
    , m_circleDirection(drawDirection())
    , m_stick(new HandStick(HandStick::Right, this))
{
    connect(&m_motionTimer, &Misc::Timer::timeout, this, &AimingQuestion::moveCircle);
    connect(&m_keyTimer, &Misc::Timer::timeout, this, &AimingQuestion::moveReticleFromKeys);
    connect(m_stick, &HandStick::deviceChanged, this, &AimingQuestion::connectStick);
    // A stick that is already there sends no change signal, so it is connected by hand once.
    connectStick();
}

AimingQuestion::~AimingQuestion()
{
    // The application object may already be gone when the question is destroyed. Removing a filter
    // that is not installed does nothing.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void AimingQuestion::continueFrom(const AimingQuestion &previous)
{
    m_circlePosition = previous.m_circlePosition;
    m_circleDirection = previous.m_circleDirection;
    // A stick in the right hand places the reticle itself.
    if (!m_stick->isPresent())
        m_reticlePosition = previous.m_reticlePosition;
    // Auto-repeated presses are ignored, so a key held across the change of question would not
    // count without this copy.
    m_heldKeys = previous.m_heldKeys;
}

int AimingQuestion::score() const
{
    return scoreAt(m_circlePosition, m_reticlePosition);
}

int AimingQuestion::scoreAt(QPointF circle, QPointF reticle)
{
    const double distance = QLineF(circle, reticle).length() * pixelsPerUnit - circleRadiusPixels;
    // The distance outside the circle's edge, in pixels. Half a unit between the centres is 69.5
    // pixels, so 39.5 beyond the edge, which leaves a fraction of 0.5.
    if (distance <= 0)
        return 100;
    const double fraction = 1 - distance / 79;
    // The fraction goes below 0 beyond 79 pixels, which the field allows, so it is cut off there.
    return fraction > 0 ? truncatedPercent(fraction) : 0;
}

unsigned int AimingQuestion::maxScore() const
{
    return 100;
}

void AimingQuestion::start()
{
    m_motionTimer.start();
    m_cycleTimer.start();
    m_keyTimer.start();
    // Installed on the application, so the arrows are seen whichever object has the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

void AimingQuestion::pause()
{
    m_motionTimer.pause();
    m_cycleTimer.pause();
    m_keyTimer.pause();
    QCoreApplication::instance()->removeEventFilter(this);
    // Releases are not seen until the resume: the keys count again from their next press.
    m_heldKeys = 0;
}

void AimingQuestion::resume()
{
    m_motionTimer.resume();
    m_cycleTimer.resume();
    m_keyTimer.resume();
    QCoreApplication::instance()->installEventFilter(this);
}

QPointF AimingQuestion::circlePosition() const
{
    return m_circlePosition;
}

QPointF AimingQuestion::circleDirection() const
{
    return m_circleDirection;
}

QPointF AimingQuestion::reticlePosition() const
{
    return m_reticlePosition;
}

QPointF AimingQuestion::keyVelocity() const
{
    const auto held = [this](int key) { return (m_heldKeys & key) ? 1.0 : 0.0; };
    // Opposite keys cancel out. Down is positive because y grows downwards in the view.
    return QPointF(held(RightKey) - held(LeftKey), held(DownKey) - held(UpKey)) * keyStep;
}

QQuickItem *AimingQuestion::createAimingItem(QQuickItem *parent)
{
    auto *item = new AimingItem(parent, this);
    // Keeps the QML engine from garbage collecting an item it received from an invokable method;
    // its parent, when there is one, deletes it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void AimingQuestion::moveCircle()
{
    const double elapsed = double(m_cycleTimer.elapsedTime());
    // A parabola over the cycle: fastest at both ends, still in the middle. After 15 seconds the
    // step is 0.00475, a quarter of the first.
    const double step = (elapsed - cycleMs / 2) * (elapsed - cycleMs / 2) * stepFactor;
    m_circlePosition += m_circleDirection * step;
    const double distance = std::hypot(m_circlePosition.x(), m_circlePosition.y());
    if (distance > circleLimit) {
        // Puts the circle back on the limit before turning it. The new direction may point outward
        // again; the next step that crosses the limit is then corrected in the same way.
        m_circlePosition *= circleLimit / distance;
        m_circleDirection = drawDirection();
    }
    emit circlePositionChanged();
}

void AimingQuestion::updateReticleFromJoystick()
{
    const auto device = m_stick->device();
    if (!device)
        return;
    // A full deflection of 32767 becomes 1. Both axes at full would reach 1.41, so the result is
    // brought back to the disc's edge.
    m_reticlePosition
        = withinUnitDisc(QPointF(device->horizontalAxisValue() / 32767.0, device->verticalAxisValue() / 32767.0));
    emit reticlePositionChanged();
}

void AimingQuestion::moveReticleFromKeys()
{
    if (m_stick->isPresent())
        return;
    // The pull comes after the limit, so a held key settles at 0.9975, just inside the edge. With
    // no key held, the offset halves in about 277 ticks, some 6 seconds.
    m_reticlePosition = withinUnitDisc(keyVelocity() + m_reticlePosition) * pull;
    emit reticlePositionChanged();
}

bool AimingQuestion::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || m_stick->isPresent())
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = heldKeyOf(keyEvent->key());
    // Other keys and auto-repeats go on to the base class; an auto-repeated release would
    // otherwise drop a key that is still down.
    if (key == 0 || keyEvent->isAutoRepeat())
        return Core::Questions::Question::eventFilter(watched, event);
    m_heldKeys = press ? m_heldKeys | key : m_heldKeys & ~key;
    // The event stops here, so an arrow does not also move the focus or scroll something.
    return true;
}

QPointF AimingQuestion::drawDirection()
{
    const auto factor = [this] { return m_random.uniformInt<int>(-1, 0) == 0 ? 1.0 : -1.0; };
    // Each axis gets 1 or -1, so the circle travels along one of four diagonals.
    const double vertical = factor();
    const double horizontal = factor();
    return { horizontal, vertical };
}

void AimingQuestion::connectStick()
{
    // The old device is let go first, so that it no longer moves the reticle. Disconnecting an
    // empty connection, as on the first call, does nothing.
    disconnect(m_horizontalAxis);
    disconnect(m_verticalAxis);
    const auto device = m_stick->device();
    if (!device)
        return;
    m_horizontalAxis = connect(device.get(), &Services::Joysticks::Device::horizontalAxisValueChanged, this,
        &AimingQuestion::updateReticleFromJoystick);
    m_verticalAxis = connect(device.get(), &Services::Joysticks::Device::verticalAxisValueChanged, this,
        &AimingQuestion::updateReticleFromJoystick);
    // Takes over the present deflection at once instead of waiting for the stick to move.
    updateReticleFromJoystick();
}

} // namespace Tests::Multitasking::FourTaskPsychometric
