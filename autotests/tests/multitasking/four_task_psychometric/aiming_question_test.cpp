/*
 * Drives an aiming question without a scene and checks its score, the motion of its circle, the
 * steering of its reticle and its painted field. A ManualClock takes the place of real time, so
 * advance() runs the question's ticks and positions can be compared with computed ones.
 * Exercise::key() sends a key and tells whether it was taken. The clock is made before the
 * question that runs on it, and a started question is paused before its test ends.
 */
#include "tests/multitasking/four_task_psychometric/aiming_question.h"

#include <cmath>

#include <QPainter>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QTest>

#include "core/tests/random_source.h"
#include "exercise.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace std::chrono_literals;
using Tests::Multitasking::FourTaskPsychometric::AimingQuestion;

namespace {

constexpr double unitsPerPixel = 1 / AimingQuestion::pixelsPerUnit;

} // namespace

class AimingQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Full marks reach 30 pixels from the centre, then the score falls to 0 over the next 79. At
    // 69.5 pixels, 39.5 / 79 is half, so 50; at 109 nothing is left, and it stays 0 beyond.
    void score_data()
    {
        QTest::addColumn<QPointF>("circle");
        QTest::addColumn<QPointF>("reticle");
        QTest::addColumn<int>("score");
        QTest::newRow("on the centre") << QPointF(0.3, -0.2) << QPointF(0.3, -0.2) << 100;
        QTest::newRow("on the edge") << QPointF() << QPointF(30 * unitsPerPixel, 0) << 100;
        QTest::newRow("half way out") << QPointF() << QPointF(0, 69.5 * unitsPerPixel) << 50;
        QTest::newRow("79 pixels out") << QPointF() << QPointF(-109 * unitsPerPixel, 0) << 0;
        QTest::newRow("far out") << QPointF(0.7, 0.7) << QPointF(-0.7, -0.7) << 0;
    }

    void score()
    {
        QFETCH(QPointF, circle);
        QFETCH(QPointF, reticle);
        QFETCH(int, score);
        QCOMPARE(AimingQuestion::scoreAt(circle, reticle), score);
    }

    // Fastest at the start of the cycle, still in its middle; never beyond the limit, where it lands
    // exactly and turns to a new diagonal.
    void theCircleMovesOnItsCycleWithinTheLimit()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(4);
        AimingQuestion aiming(random);
        const QPointF direction = aiming.circleDirection();
        QCOMPARE(std::abs(direction.x()), 1.0);
        QCOMPARE(std::abs(direction.y()), 1.0);
        aiming.start();
        clock.advance(33ms);
        // One step after 33 ms: 9967² × 1.9e-10 is about 0.0189 on each axis. The factor falls to
        // 0 at 10000 ms, the middle of the cycle.
        const double step = (33.0 - 10000) * (33.0 - 10000) * 1.9e-10;
        QCOMPARE(aiming.circlePosition(), direction * step);
        int onTheLimit = 0;
        // Connected after the first step, so each later position is checked as it is announced;
        // 1e-12 allows for rounding.
        connect(&aiming, &AimingQuestion::circlePositionChanged, this, [&] {
            const QPointF p = aiming.circlePosition();
            const double r = std::hypot(p.x(), p.y());
            QVERIFY(r <= AimingQuestion::circleLimit + 1e-12);
            onTheLimit += qFuzzyCompare(r, AimingQuestion::circleLimit);
        });
        clock.advance(9967ms - 33ms);
        const QPointF middle = aiming.circlePosition();
        // From 33 ms before the middle to 33 ms after it. A step there is at most 33² × 1.9e-10,
        // about 2.1e-7 on each axis, so two of them stay under 1e-6.
        clock.advance(66ms);
        QVERIFY(std::hypot(aiming.circlePosition().x() - middle.x(), aiming.circlePosition().y() - middle.y()) < 1e-6);
        clock.advance(50s);
        QVERIFY(onTheLimit > 0);
        aiming.pause();
    }

    // A held arrow key pushes the reticle to the rim, pulled back by 0.9975 a tick; its release stops it.
    void theArrowKeysSteerTheReticle()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(4);
        AimingQuestion aiming(random);
        aiming.start();
        QVERIFY(Exercise::key(Qt::Key_Right));
        QVERIFY(!Exercise::key(Qt::Key_Right, QEvent::KeyPress, Qt::NoModifier, true));
        QVERIFY(!Exercise::key(Qt::Key_A));
        clock.advance(5s);
        // Five seconds are enough to reach the rim at 1, and the pull is applied after the push: 1
        // × 0.9975.
        QCOMPARE(aiming.reticlePosition(), QPointF(0.9975, 0));
        QVERIFY(Exercise::key(Qt::Key_Right, QEvent::KeyRelease));
        QCOMPARE(aiming.keyVelocity(), QPointF());
        // 22 ms is one tick, so the pull is applied once more.
        clock.advance(22ms);
        QCOMPARE(aiming.reticlePosition(), QPointF(0.9975 * 0.9975, 0));
        aiming.pause();
    }

    // Releases go unseen during a pause: the key counts again from its next press, so nothing drifts.
    void aKeyReleasedWhilePausedLeavesNoDrift()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(4);
        AimingQuestion aiming(random);
        aiming.start();
        Exercise::key(Qt::Key_Left);
        clock.advance(220ms);
        aiming.pause();
        Exercise::key(Qt::Key_Left, QEvent::KeyRelease);
        aiming.resume();
        QCOMPARE(aiming.keyVelocity(), QPointF());
        // Left of the centre and with no key held, ten ticks of pull bring the reticle nearer to 0
        // without crossing it.
        const double before = aiming.reticlePosition().x();
        clock.advance(220ms);
        QVERIFY(aiming.reticlePosition().x() > before);
        QVERIFY(aiming.reticlePosition().x() < 0);
        // A release of a key not seen pressed takes nothing away.
        Exercise::key(Qt::Key_Left, QEvent::KeyRelease);
        QCOMPARE(aiming.keyVelocity(), QPointF());
        aiming.pause();
    }

    // The field handed to the scene stays C++'s, and paints nothing once its question is gone.
    void theFieldOutlivesItsQuestionSafely()
    {
        Core::Tests::RandomSource random(4);
        auto aiming = std::make_unique<AimingQuestion>(random);
        // The test owns the item, which is deleted after the question it was made by.
        std::unique_ptr<QQuickPaintedItem> item(static_cast<QQuickPaintedItem *>(aiming->createAimingItem(nullptr)));
        QCOMPARE(QQmlEngine::objectOwnership(item.get()), QQmlEngine::CppOwnership);
        QCOMPARE(item->implicitWidth(), 300.0);
        aiming.reset();
        QImage image(300, 300, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // No window is needed, as paint() is called directly; the painter is ended before the
        // image is read.
        item->paint(&painter);
        painter.end();
        QCOMPARE(image.pixelColor(150, 150), QColor(Qt::black));
    }
};

QTEST_MAIN(AimingQuestionTest)
#include "aiming_question_test.moc"
