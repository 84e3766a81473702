/*
 * Plays the sub-tasks by sending key events to the application object and reading state through
 * properties and invokable methods. answerRightly() settles the calculation and the letters at
 * once, then leaves a Player behind for the aiming and the gauges. The Player acts only when
 * scoresChanged() is emitted, so the event loop must go on running after answerRightly() returns.
 */
#include "support/multitask_driver.h"

#include <array>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointF>
#include <QQmlListReference>

#include "core/questions/question.h"
#include "misc/settings.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// The reticle is steered once it is this far from the circle's centre, in field units.
constexpr double aimingSlack = 0.03;
// A gauge is taken this far from its centre and let go this near it.
constexpr double gaugeTrigger = 0.008;
// Smaller than the trigger, so a gauge let go at 0.003 is not taken again until it has drifted
// past 0.008.
constexpr double gaugeSettled = 0.004;

void press(int key, QEvent::Type type = QEvent::KeyPress)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

QObject *subTask(Core::Questions::Question *question, const char *name)
{
    return question->property(name).value<QObject *>();
}

template <typename Result> Result call(QObject *object, const char *method, int index)
{
    Result result {};
    // Direct, so the result is filled in before the return; if the call fails, the
    // value-initialised result (0 or false) is returned.
    QMetaObject::invokeMethod(object, method, Qt::DirectConnection,
        QReturnArgument<Result>(QMetaType::fromType<Result>().name(), result), Q_ARG(int, index));
    return result;
}

// Plays the aiming and the gauges at every refresh of the question that owns it.
class Player final : public QObject
{
    Q_OBJECT

public:
    // As a child of the question, the player is deleted with it and needs no other owner.
    Player(Core::Questions::Question *question, QObject *aiming, QObject *gauges)
        : QObject(question)
        , m_aiming(aiming)
        , m_gauges(gauges)
    {
        // The gauges' keys by the layout the machine's keys are read with: AZERTY or QWERTY.
        const bool azerty = Misc::Settings().value(u"k"_s, 0).toInt() == 0;
        m_left = azerty ? Qt::Key_Q : Qt::Key_A;
        m_up = azerty ? Qt::Key_Z : Qt::Key_W;
        // Connected by text because the signal is known only by name on the concrete question
        // class.
        connect(question, SIGNAL(scoresChanged()), this, SLOT(play()));
    }

public slots:
    void play()
    {
        if (m_aiming)
            aim();
        if (m_gauges)
            steerGauges();
    }

private:
    void aim()
    {
        const QPointF gap
            = m_aiming->property("circlePosition").toPointF() - m_aiming->property("reticlePosition").toPointF();
        holdAxis(m_horizontal, gap.x(), Qt::Key_Left, Qt::Key_Right);
        holdAxis(m_vertical, gap.y(), Qt::Key_Up, Qt::Key_Down);
    }

    static void holdAxis(int &held, double gap, int negative, int positive)
    {
        // A gap of 0.05 holds the positive key, -0.05 the negative one, and 0.02 neither.
        const int wanted = gap > aimingSlack ? positive : gap < -aimingSlack ? negative : 0;
        // A key already held stays down across refreshes; events are sent only when the wanted key
        // changes.
        if (wanted == held)
            return;
        // The old key is let go first, so opposite arrows are never down together.
        if (held != 0)
            press(held, QEvent::KeyRelease);
        if (wanted != 0)
            press(wanted);
        held = wanted;
    }

    void steerGauges()
    {
        std::array<double, 4> deviations {};
        int active = -1;
        int selected = -1;
        int worst = 0;
        for (int i = 0; i < 4; ++i) {
            // The centre is 0.5: a value of 0.52 deviates by 0.02, one of 0.47 by -0.03, and the
            // latter is the worse.
            deviations[i] = call<double>(m_gauges, "gaugeValue", i) - 0.5;
            if (call<bool>(m_gauges, "gaugeActive", i))
                active = i;
            if (call<bool>(m_gauges, "gaugeSelected", i))
                selected = i;
            if (std::abs(deviations[i]) > std::abs(deviations[worst]))
                worst = i;
        }
        // A gauge that is already taken is dealt with before any other, even if another has
        // drifted further since.
        if (active >= 0) {
            const double deviation = deviations[active];
            // One step can jump over the settled band: from 0.006 to -0.005 neither is below
            // 0.004, but the product is negative, so the gauge is let go instead of being pushed
            // back and forth.
            const bool crossed = m_lastDeviation * deviation < 0;
            m_lastDeviation = deviation;
            if (std::abs(deviation) < gaugeSettled || crossed) {
                press(Qt::Key_Space);
                // A product with 0 is never negative, so the next gauge's first reading cannot
                // pass for a crossing.
                m_lastDeviation = 0;
                return;
            }
            const bool horizontal = active == 0 || active == 3;
            if (horizontal)
                press(deviation > 0 ? m_left : Qt::Key_D);
            else
                press(deviation > 0 ? m_up : Qt::Key_S);
            return;
        }
        if (std::abs(deviations[worst]) <= gaugeTrigger)
            return;
        // One key per refresh: D until the selected gauge is the worst one, then Space to take it.
        // The next refresh reads the outcome.
        press(selected == worst ? Qt::Key_Space : Qt::Key_D);
    }

    QObject *const m_aiming;
    QObject *const m_gauges;
    int m_left = Qt::Key_Q;
    int m_up = Qt::Key_Z;
    int m_horizontal = 0;
    int m_vertical = 0;
    double m_lastDeviation = 0;
};

} // namespace

bool MultitaskDriver::drives(Core::Questions::Question *question)
{
    const QMetaObject *meta = question->metaObject();
    // The properties must exist but may hold null; answerRightly() skips a sub-task that is null.
    for (const char *name : { "aimingQuestion", "calculationQuestion", "gaugesQuestion", "lettersQuestion" }) {
        if (meta->indexOfProperty(name) < 0)
            return false;
    }
    return meta->indexOfSignal("scoresChanged()") >= 0;
}

bool MultitaskDriver::answerRightly(Core::Questions::Question *question)
{
    if (QObject *calculation = subTask(question, "calculationQuestion")) {
        // An answer of 42 is typed as 4, then 2, before Return validates it.
        for (const QChar digit : QString::number(calculation->property("answer").toInt()))
            press(Qt::Key_0 + digit.digitValue());
        press(Qt::Key_Return);
    }
    if (QObject *letters = subTask(question, "lettersQuestion")) {
        const QQmlListReference row(letters, "letters");
        for (qsizetype i = 0; i < row.count(); ++i) {
            // The key follows the place in the row: the letter at index 2 is marked with F3.
            if (row.at(i)->property("right").toBool())
                press(Qt::Key_F1 + int(i));
        }
    }
    QObject *aiming = subTask(question, "aimingQuestion");
    QObject *gauges = subTask(question, "gaugesQuestion");
    // Without either sub-task there is nothing to steer, so no player is made.
    if (aiming || gauges)
        new Player(question, aiming, gauges);
    return true;
}

bool MultitaskDriver::answerWrongly(Core::Questions::Question *)
{
    return true;
}

} // namespace TestSupport

#include "multitask_driver.moc"
