// Which sub-task takes a key, for every set of sticks in the candidate's hands and both layouts, with the
// sticks plugged while the exercise runs; and the sticks steering the reticle and the gauges, handing back
// to the keys when unplugged.
#include <memory>

#include <QSignalSpy>
#include <QTest>

#include "exercise.h"
#include "misc/settings.h"
#include "services/joysticks/joystick_service.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"
#include "support/virtual_joystick.h"
#include "tests/multitasking/four_task_psychometric/test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace Tests::Multitasking::FourTaskPsychometric;
using Services::Joysticks::JoystickService;
using TestSupport::VirtualJoystick;

namespace {

// Bit flags, so that BothSticks is LeftStick | RightStick and a hand is tested with &. The values
// 0 to 3 also serve as indexes into the names in keys_data.
enum Sticks { NoStick = 0, LeftStick = 1, RightStick = 2, BothSticks = 3 };

// The two sticks differ in their vendor number alone, 0x120A for offset 1 and 0x120B for offset 2,
// which lets the service's preference tell the left-hand one from the right-hand one.
VirtualJoystick::Model model(int vendorOffset)
{
    VirtualJoystick::Model model;
    model.name = "Hand stick";
    model.vendor = quint16(0x1209 + vendorOffset);
    return model;
}

// The sticks of the row, plugged and held in their hands until destroyed.
struct Hands
{
    std::unique_ptr<VirtualJoystick> left;
    std::unique_ptr<VirtualJoystick> right;
};

// After the sticks of an earlier row are gone, so that each stick is listed before it leaves.
Hands plug(int sticks)
{
    JoystickService *service = JoystickService::instance();
    // Sticks leave the service's list some time after their objects are destroyed, so this waits
    // with the event loop running. Going on with an old stick still listed would blur which hand
    // holds what, hence the hard stop.
    if (!QTest::qWaitFor([service] { return service->joystickDevices().empty(); }))
        qFatal("The sticks of an earlier test are still listed");
    Hands hands;
    // The stick has to exist before its guid can be preferred. A hand left out of the row gets no
    // new preference; handsAre checks that it is really empty.
    if (sticks & LeftStick) {
        hands.left = std::make_unique<VirtualJoystick>(model(1));
        service->setPreferredLeftHandJoystickGuid(hands.left->guid());
    }
    if (sticks & RightStick) {
        hands.right = std::make_unique<VirtualJoystick>(model(2));
        service->setPreferredRightHandJoystickGuid(hands.right->guid());
    }
    return hands;
}

// Both hands must match exactly, so a stick in a hand that should be empty also fails. The cast to
// bool matters: sticks & RightStick is 2, which would not compare equal to true.
bool handsAre(int sticks)
{
    const JoystickService *service = JoystickService::instance();
    return (service->leftHandJoystickDevice() != nullptr) == bool(sticks & LeftStick)
        && (service->rightHandJoystickDevice() != nullptr) == bool(sticks & RightStick);
}

// What each sub-task shows of the keys it took.
struct Trace
{
    // Set by the arrow keys at the press itself, so a taken arrow shows here without moving the
    // clock.
    QPointF keyVelocity;
    QString typed;
    int selectedGauge = 0;
    bool gaugeActive = false;
    // Letters marked, right and wrong together, as a routed key may hit either kind.
    int marked = 0;
    int cursor = 0;

    static Trace of(const Question &question)
    {
        // The values follow the order of the fields. The two gauge fields start empty and are
        // filled by the loop below.
        Trace trace { question.aimingQuestion()->keyVelocity(), question.calculationQuestion()->userAnswer(), 0, false,
            question.lettersQuestion()->foundCount() + question.lettersQuestion()->errorCount(),
            question.lettersQuestion()->selectedLetterIndex() };
        for (int i = 0; i < GaugesQuestion::gaugeCount; ++i) {
            if (question.gaugesQuestion()->gauge(i).selected)
                trace.selectedGauge = i;
            trace.gaugeActive |= question.gaugesQuestion()->gauge(i).active;
        }
        return trace;
    }

    // Compares this later trace with an earlier one and names the sub-tasks that changed. If a key
    // reached two of them the result would be, say, "aiming,letters", which matches no expected
    // taker, so double handling fails as well.
    QString takenBy(const Trace &before) const
    {
        QStringList takers;
        if (keyVelocity != before.keyVelocity)
            takers.append(u"aiming"_s);
        if (typed != before.typed)
            takers.append(u"calculation"_s);
        if (selectedGauge != before.selectedGauge || gaugeActive != before.gaugeActive)
            takers.append(u"gauges"_s);
        if (marked != before.marked || cursor != before.cursor)
            takers.append(u"letters"_s);
        return takers.isEmpty() ? u"none"_s : takers.join(u',');
    }
};

} // namespace

class KeyRoutingTest : public QObject
{
    Q_OBJECT

private slots:
    // The service lists its devices in the background; plugging sticks before it has finished
    // could mix them up with that first listing.
    void initTestCase() { QTRY_VERIFY(JoystickService::instance()->isEnumerated()); }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Four sets of sticks, two layouts and ten keys make 80 rows, named like "left, AZERTY, F3".
    void keys_data()
    {
        QTest::addColumn<int>("sticks");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("taker");
        const int azerty = 0;
        const int qwerty = 1;
        for (const int sticks : { NoStick, LeftStick, RightStick, BothSticks }) {
            const QString hands = QStringList { u"no stick"_s, u"left"_s, u"right"_s, u"both"_s }[sticks];
            const bool left = sticks & LeftStick;
            const bool right = sticks & RightStick;
            for (const int layout : { azerty, qwerty }) {
                const QString name = hands + (layout == azerty ? u", AZERTY, "_s : u", QWERTY, "_s);
                const auto row = [&](const char *key, int code, const QString &taker) {
                    QTest::newRow(qPrintable(name + QLatin1StringView(key))) << sticks << layout << code << taker;
                };
                row("F3", Qt::Key_F3, u"letters"_s);
                row("5", Qt::Key_5, u"calculation"_s);
                // A right-hand stick takes the arrows away from aiming. They then go to the
                // letters if the left hand has a stick too, and to nobody if it does not. A
                // left-hand stick alone leaves them with aiming.
                row("Right", Qt::Key_Right, left && right ? u"letters"_s : right ? u"none"_s : u"aiming"_s);
                row("Down", Qt::Key_Down, left && right ? u"letters"_s : right ? u"none"_s : u"aiming"_s);
                // A left-hand stick takes over the gauges, so their keys go free.
                row("Space", Qt::Key_Space, left ? u"none"_s : u"gauges"_s);
                row("D", Qt::Key_D, left ? u"none"_s : u"gauges"_s);
                // The first letter of the top row marks with a left-hand stick; the gauges' left otherwise.
                const int first = layout == azerty ? Qt::Key_A : Qt::Key_Q;
                // A and Q swap places between the layouts. With no left-hand stick on AZERTY, Q
                // moves the gauge selection and A does nothing; with one, A marks a letter and Q
                // does nothing.
                const int gaugesLeft = layout == azerty ? Qt::Key_Q : Qt::Key_A;
                row("first letter", first, left ? u"letters"_s : u"none"_s);
                row("gauges' left", gaugesLeft, left ? u"none"_s : u"gauges"_s);
                row("E", Qt::Key_E, left ? u"letters"_s : u"none"_s);
                row("X", Qt::Key_X, u"none"_s);
            }
        }
    }

    void keys()
    {
        QFETCH(int, sticks);
        QFETCH(int, layout);
        QFETCH(int, code);
        QFETCH(QString, taker);
        Misc::Settings().setValue(u"k"_s, layout);
        TestSupport::ManualClock clock;
        Test kind;
        // A multiplier of 1 for each sub-task keeps all four in play, so a key sent to the wrong
        // one would show.
        TestSupport::KindRunner runner(kind, 17, Exercise::variant({ { u"score_multipliers"_s, u"[[1;1;1;1]]"_s } }));
        Core::Questions::Question *timed = runner.next();
        const Question *question = Exercise::inner(timed);
        timed->start();
        // Plugged after the start: the sub-tasks follow the hands at once.
        const Hands hands = plug(sticks);
        QTRY_VERIFY(handsAre(sticks));
        // A taken gauge would hold the selection: none is taken at first.
        const Trace before = Trace::of(*question);
        // The return value and the change of state are checked separately: a key could be
        // swallowed without any effect, or have an effect and still be passed on. The clock stands
        // still between the two traces, so the key alone can account for a difference.
        QCOMPARE(Exercise::key(code), taker != u"none"_s);
        QCOMPARE(Trace::of(*question).takenBy(before), taker);
        timed->pause();
        Misc::Settings().setValue(u"k"_s, 0);
    }

    // The right-hand stick places the reticle by its deflection and takes the arrows from it; unplugged, it
    // leaves the reticle where it was and the keys steer again.
    void theRightStickPlacesTheReticle()
    {
        TestSupport::ManualClock clock;
        Test kind;
        // The first multiplier is the one for aiming; the other sub-tasks are left at 0.
        TestSupport::KindRunner runner(kind, 17, Exercise::variant({ { u"score_multipliers"_s, u"[[1;0;0;0]]"_s } }));
        Core::Questions::Question *timed = runner.next();
        const AimingQuestion *aiming = Exercise::inner(timed)->aimingQuestion();
        timed->start();
        Hands hands = plug(RightStick);
        QTRY_VERIFY(handsAre(RightStick));
        hands.right->moveAxis(0, 32767);
        hands.right->moveAxis(1, 32767);
        // Full deflection on both axes would be the corner (1, 1), at distance 1.41. The reticle
        // is held to the unit circle, so each coordinate comes to the square root of 0.5, about
        // 0.707.
        QTRY_COMPARE(aiming->reticlePosition(), QPointF(std::sqrt(0.5), std::sqrt(0.5)));
        hands.right->moveAxis(1, 0);
        hands.right->moveAxis(0, -32768);
        QTRY_COMPARE(aiming->reticlePosition(), QPointF(-1, 0));
        // With the right stick alone in hand no sub-task wants the arrows, so the key passes
        // through.
        QVERIFY(!Exercise::key(Qt::Key_Right));
        hands.right->unplug();
        QTRY_VERIFY(handsAre(NoStick));
        QCOMPARE(aiming->reticlePosition(), QPointF(-1, 0));
        QVERIFY(Exercise::key(Qt::Key_Right));
        // The press only sets a velocity; the reticle moves once the clock does.
        clock.advance(22ms);
        QVERIFY(aiming->reticlePosition().x() > -1);
        timed->pause();
    }

    // The left-hand stick's buttons select and take a gauge, its axis steers it.
    void theLeftStickWorksTheGauges()
    {
        TestSupport::ManualClock clock;
        Test kind;
        TestSupport::KindRunner runner(kind, 17, Exercise::variant({ { u"score_multipliers"_s, u"[[0;0;1;0]]"_s } }));
        Core::Questions::Question *timed = runner.next();
        const GaugesQuestion *gauges = Exercise::inner(timed)->gaugesQuestion();
        timed->start();
        const Hands hands = plug(LeftStick);
        QTRY_VERIFY(handsAre(LeftStick));
        // Button 2 steps the selection from gauge 0 to gauge 1, and button 1 takes the selected
        // gauge.
        hands.left->setButton(2, true);
        QTRY_VERIFY(gauges->gauge(1).selected);
        hands.left->setButton(2, false);
        hands.left->setButton(1, true);
        QTRY_VERIFY(gauges->gauge(1).active);
        // Gauge 1 is vertical, so axis 1 steers it. Full deflection gives a correction of 1.0,
        // twice what a key gives, and one tick moves the gauge by 1.0 / 60 * 1.5 = 0.025.
        hands.left->moveAxis(1, 32767);
        QTRY_COMPARE(gauges->correction(), 1.0);
        // Read after the correction has arrived, which is sound because the gauge does not move
        // while the manual clock stands still.
        const double before = gauges->gauge(1).value;
        clock.advance(30ms);
        QCOMPARE(gauges->gauge(1).value, before + 1.0 / 60 * 1.5);
        timed->pause();
    }
};

QTEST_MAIN(KeyRoutingTest)
#include "key_routing_test.moc"
