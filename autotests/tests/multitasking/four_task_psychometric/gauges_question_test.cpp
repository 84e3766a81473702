/*
 * Checks the gauges of the four-task exercise from three sides: the score worked out from a set of
 * gauge values, the drift and steering that move those values over time, and the items that draw
 * them. The score tests fill an array and hand it to the static scoreOf, with no question at all.
 * The timed tests set up a manual clock, a seeded random source and a question, call start, and
 * then advance the clock by hand, so the test decides when a tick happens. Keys go through the
 * application object, where a started question picks them up and a paused one leaves them.
 */
#include "tests/multitasking/four_task_psychometric/gauges_question.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QTest>

#include "core/tests/random_source.h"
#include "exercise.h"
#include "misc/settings.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Multitasking::FourTaskPsychometric::GaugesQuestion;

namespace {

using Gauges = std::array<GaugesQuestion::Gauge, GaugesQuestion::gaugeCount>;

// The two outer gauges are horizontal (kind 0) and the two inner ones vertical (kind 1). Nothing
// but the kind is filled in, so a test that moves one gauge relies on Gauge's default value for
// the rest.
Gauges centred()
{
    Gauges gauges;
    const std::array kinds { 0, 1, 1, 0 };
    for (std::size_t i = 0; i < gauges.size(); ++i)
        gauges[i].kind = kinds[i];
    return gauges;
}

} // namespace

class GaugesQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Offsets are pixels divided by the track length, 264 for a horizontal gauge and 134 for a
    // vertical one. The horizontal marks lie 7.5 and 90 pixels from the centre, so half way is
    // (7.5 + 90) / 2 = 48.75 pixels and scores 50. Some rows go below 0.5 and some above, since
    // the distance counts and not the side.
    void score_data()
    {
        QTest::addColumn<int>("gauge");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("score");
        QTest::newRow("centred") << 0 << 0.5 << 100;
        QTest::newRow("horizontal at the inner mark") << 3 << 0.5 + 7.5 / 264 << 100;
        QTest::newRow("horizontal half way") << 0 << 0.5 - 48.75 / 264 << 50;
        QTest::newRow("horizontal at the outer mark") << 0 << 0.5 + 90 / 264.0 << 0;
        QTest::newRow("horizontal at the end") << 3 << 1.0 << 0;
        QTest::newRow("vertical half way") << 1 << 0.5 + 27.625 / 134 << 50;
        QTest::newRow("vertical at the end") << 2 << 0.0 << 0;
    }

    void score()
    {
        QFETCH(int, gauge);
        QFETCH(double, value);
        QFETCH(int, score);
        Gauges gauges = centred();
        gauges[std::size_t(gauge)].value = value;
        QCOMPARE(GaugesQuestion::scoreOf(gauges), score);
    }

    // Two gauges 40 pixels out: the first in order gives the thresholds.
    void theFirstOfEqualDeviationsDecides()
    {
        Gauges gauges = centred();
        gauges[0].value = 0.5 + 40 / 264.0;
        gauges[1].value = 0.5 + 40 / 134.0;
        // Measured on the horizontal marks, (90 - 40) / (90 - 7.5) is 0.606, so the expected 60
        // has its fraction dropped, not rounded.
        QCOMPARE(GaugesQuestion::scoreOf(gauges), 60);
        // Now a vertical gauge comes first. Both values are written again because 40 pixels are
        // about 0.15 of the long track but 0.30 of the short one; judged by the vertical marks,
        // the same distance leaves 23.
        std::swap(gauges[0].kind, gauges[1].kind);
        gauges[0].value = 0.5 + 40 / 134.0;
        gauges[1].value = 0.5 + 40 / 264.0;
        QCOMPARE(GaugesQuestion::scoreOf(gauges), 23);
    }

    void driftIntervals_data()
    {
        QTest::addColumn<bool>("gaugesOnly");
        QTest::addColumn<qint64>("shortest");
        QTest::addColumn<qint64>("longest");
        QTest::newRow("alone") << true << qint64(2500) << qint64(4000);
        QTest::newRow("with others") << false << qint64(5000) << qint64(13000);
    }

    // The first drift comes at the start, the next ones at the intervals of the mix; a drift moves a
    // horizontal gauge 0.0015 a tick and a vertical one 0.00225, and ends at an end of the track.
    void driftIntervals()
    {
        QFETCH(bool, gaugesOnly);
        QFETCH(qint64, shortest);
        QFETCH(qint64, longest);
        TestSupport::ManualClock clock;
        // The gauge, its direction and the interval are drawn at random, so the limits are tried
        // over forty seeds.
        for (quint64 seed = 1; seed <= 40; ++seed) {
            Core::Tests::RandomSource random(seed);
            GaugesQuestion gauges(random, gaugesOnly, 0);
            gauges.start();
            clock.advance(1ms);
            QCOMPARE(gauges.drifts().size(), std::size_t(1));
            const qint64 interval = gauges.nextDriftInterval();
            QVERIFY(interval >= shortest && interval <= longest);
            // Copied, because the list of drifts can change once the clock moves on.
            const GaugesQuestion::Drift drift = gauges.drifts().front();
            const double before = gauges.gauge(drift.gauge).value;
            // These 30 ms hold exactly one tick, so the gauge moves by one rate, times 1.5 when it
            // is vertical. The sign of the rate is the direction.
            clock.advance(30ms);
            const double factor = gauges.gauge(drift.gauge).kind == GaugesQuestion::Vertical ? 1.5 : 1;
            QCOMPARE(gauges.gauge(drift.gauge).value, before + drift.rate * factor);
            // A full interval more carries the clock past the second drift, after which every
            // gauge must still lie on its track.
            clock.advance(std::chrono::milliseconds(interval));
            for (int i = 0; i < GaugesQuestion::gaugeCount; ++i)
                QVERIFY(gauges.gauge(i).value >= 0 && gauges.gauge(i).value <= 1);
            gauges.pause();
        }
    }

    // With the three gauges that are not taken all drifting, the next drift turns one of them back.
    void aFullSetOfDriftsTurnsOneBack()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(2);
        GaugesQuestion gauges(random, true, 0);
        gauges.start();
        Exercise::key(Qt::Key_Space);
        QVERIFY(gauges.gauge(0).active);
        // Up to just before a drift that finds all three drifting.
        for (;;) {
            // Stops 1 ms short of the next drift, but moves at least 1 ms so that the loop cannot
            // stand still. With 3000 ms left it advances 2999; if fewer than three gauges drift, 2
            // ms more land 1 ms past the drift. A drift also ends at the end of its track, so the
            // count can fall again and more rounds may be needed.
            clock.advance(std::chrono::milliseconds(std::max<qint64>(1, gauges.timeToNextDrift() - 1)));
            if (gauges.drifts().size() == 3)
                break;
            clock.advance(2ms);
        }
        // A copy, as the rates from before the turn are compared with those after it.
        const std::vector<GaugesQuestion::Drift> before = gauges.drifts();
        clock.advance(2ms);
        const std::vector<GaugesQuestion::Drift> &after = gauges.drifts();
        QCOMPARE(after.size(), std::size_t(3));
        // The turned drift stands last in the list. It has the same gauge as an earlier one and
        // the opposite rate, and the count stays at three, so it replaced that drift.
        const GaugesQuestion::Drift &turned = after.back();
        const auto was = std::ranges::find(before, turned.gauge, &GaugesQuestion::Drift::gauge);
        QVERIFY(was != before.end());
        QCOMPARE(turned.rate, -was->rate);
        QVERIFY(std::ranges::none_of(after, [](const auto &drift) { return drift.gauge == 0; }));
        gauges.pause();
    }

    void keys_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("up");
        QTest::newRow("AZERTY") << 0 << int(Qt::Key_Q) << int(Qt::Key_Z);
        QTest::newRow("QWERTY") << 1 << int(Qt::Key_A) << int(Qt::Key_W);
    }

    // Left and right select while no gauge is taken; Space takes the selected one, which stops its drift,
    // and the keys then steer it at half speed; Space lets it go with no correction left.
    void keys()
    {
        QFETCH(int, layout);
        QFETCH(int, left);
        QFETCH(int, up);
        Misc::Settings().setValue(u"k"_s, layout);
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(5);
        GaugesQuestion gauges(random, false, 0);
        // Built but not yet started, the question lets the key pass.
        QVERIFY(!Exercise::key(left));
        gauges.start();
        QVERIFY(Exercise::key(left));
        // Selection wraps round: left from gauge 0 gives gauge 3, and D twice then goes by way of
        // 0 to 1.
        QVERIFY(gauges.gauge(3).selected);
        QVERIFY(Exercise::key(Qt::Key_D));
        QVERIFY(Exercise::key(Qt::Key_D));
        QVERIFY(gauges.gauge(1).selected);
        QVERIFY(!gauges.gauge(0).selected);
        QVERIFY(!Exercise::key(Qt::Key_X));
        QVERIFY(Exercise::key(Qt::Key_Space));
        QVERIFY(gauges.gauge(1).active);
        QVERIFY(std::ranges::none_of(gauges.drifts(), [](const auto &drift) { return drift.gauge == 1; }));
        // A vertical gauge taken: left and right neither steer nor select.
        QVERIFY(Exercise::key(left));
        QCOMPARE(gauges.correction(), 0.0);
        QVERIFY(gauges.gauge(1).selected);
        QVERIFY(Exercise::key(up));
        // Up is the negative direction. At half speed one tick moves this vertical gauge by 0.5 /
        // 60 * 1.5 = 0.0125 toward 0.
        QCOMPARE(gauges.correction(), -0.5);
        const double before = gauges.gauge(1).value;
        clock.advance(30ms);
        QCOMPARE(gauges.gauge(1).value, before - 0.5 / 60 * 1.5);
        QVERIFY(Exercise::key(Qt::Key_Space));
        QCOMPARE(gauges.correction(), 0.0);
        QVERIFY(!gauges.gauge(1).active);
        gauges.pause();
        QVERIFY(!Exercise::key(Qt::Key_Space));
        // The layout is a stored setting that outlives the question, so AZERTY is put back for the
        // tests that follow.
        Misc::Settings().setValue(u"k"_s, 0);
    }

    // Every press lost: no selection, no toggle.
    void aKeyboardThatLosesEveryPress()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(5);
        // With a failure rate of 100 the keys are still taken, and what goes missing is their
        // effect: D would otherwise have moved the selection from gauge 0 to 1.
        GaugesQuestion gauges(random, false, 100);
        gauges.start();
        QVERIFY(Exercise::key(Qt::Key_D));
        QVERIFY(Exercise::key(Qt::Key_Space));
        QVERIFY(gauges.gauge(0).selected);
        QVERIFY(!gauges.gauge(0).active);
        gauges.pause();
    }

    void viewItemsOnlyForTheFourGauges()
    {
        Core::Tests::RandomSource random(5);
        GaugesQuestion gauges(random, false, 0);
        std::unique_ptr<QQuickItem> item(gauges.createGaugeViewItem(nullptr, 3));
        QVERIFY(item);
        QCOMPARE(item->implicitWidth(), 300.0);
        // The unique_ptr deletes the item, so it must belong to C++; otherwise a QML engine could
        // delete it too.
        QCOMPARE(QQmlEngine::objectOwnership(item.get()), QQmlEngine::CppOwnership);
        QVERIFY(!gauges.createGaugeViewItem(nullptr, 4));
    }

    // An item that outlives its question, as a scene torn down late may, paints nothing and reads nothing
    // of the gauges that died with it.
    void anItemOutlivingItsQuestionPaintsNothing()
    {
        Core::Tests::RandomSource random(5);
        auto gauges = std::make_unique<GaugesQuestion>(random, false, 0);
        std::unique_ptr<QQuickPaintedItem> item(
            static_cast<QQuickPaintedItem *>(gauges->createGaugeViewItem(nullptr, 0)));
        gauges.reset();
        QImage image(300, 170, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        item->paint(&painter);
        // Ended before the image is read. The pixel began white, so anything painted over it in
        // another colour would show.
        painter.end();
        QCOMPARE(image.pixelColor(150, 42), QColor(Qt::white));
    }
};

QTEST_MAIN(GaugesQuestionTest)
#include "gauges_question_test.moc"
