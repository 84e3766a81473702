// The painted hands and dials: hands O and A at their figure angles, the angle between them once the
// question is completed, and a dial's circle, ticks and written angle.
#include <cmath>
#include <numbers>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/design_feed.h"
#include "core/questions/question.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/hand_angle/answer.h"
#include "tests/space/hand_angle/statement.h"
#include "tests/space/hand_angle/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::HandAngle::AnswerItem;
using Tests::Space::HandAngle::Statement;
using Tests::Space::HandAngle::StatementItem;
using TestSupport::pixelsNear;

namespace {

const QColor foreground(0x20, 0x70, 0x20);
const QColor disabledLow(0xc0, 0x40, 0x90);
const QColor white(0xff, 0xff, 0xff);

QImage painted(QQuickPaintedItem &item)
{
    item.setSize(QSizeF(item.implicitWidth(), item.implicitHeight()));
    QImage image(item.size().toSize(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// The pixels around the point at the distance from the centre of a 164-pixel item, at the figure
// angle: counter-clockwise from the right.
QRect around(double distance, double angle)
{
    const double radians = angle * std::numbers::pi / 180;
    const QPoint point = (QPointF(82, 82) + distance * QPointF(std::cos(radians), -std::sin(radians))).toPoint();
    return { point - QPoint(1, 1), QSize(3, 3) };
}

// Where the angle is written once completed: above the hands' reach.
const QRect angleRows(30, 0, 104, 18);

} // namespace

class ItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Core::DesignFeed::setForegroundColor(foreground);
        Core::DesignFeed::setDisabledLowColor(disabledLow);
    }
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void pointsTheHandsAtTheirAngles_data()
    {
        QTest::addColumn<double>("handO");
        QTest::addColumn<double>("fromOToA");
        QTest::newRow("right, then a quarter turn up") << 0.0 << 90.0;
        QTest::newRow("up, then a quarter turn right") << 90.0 << -90.0;
        QTest::newRow("down-left, then three quarters round") << -135.0 << 270.0;
    }

    // Hand O at its angle, hand A at hand O's plus the angle between them, the lengths in the 0.7
    // of the half side that is the hand unit; nothing half-way between them, and no angle written.
    void pointsTheHandsAtTheirAngles()
    {
        QFETCH(double, handO);
        QFETCH(double, fromOToA);
        const Statement statement(handO, fromOToA, 1, 0.5);
        StatementItem item(&statement, nullptr);
        const QImage image = painted(item);
        QCOMPARE(image.size(), QSize(164, 164));
        const double unit = 0.7 * 82;
        QVERIFY(pixelsNear(image, around(0.9 * unit, handO), foreground) > 0);
        QVERIFY(pixelsNear(image, around(0.4 * unit, handO + fromOToA), foreground) > 0);
        // Hand A stops at half the unit, its label just beyond.
        QCOMPARE(pixelsNear(image, around(0.98 * unit, handO + fromOToA), foreground), 0);
        QCOMPARE(pixelsNear(image, around(0.6 * unit, handO + fromOToA / 2), foreground), 0);
        QCOMPARE(pixelsNear(image, angleRows, disabledLow), 0);
    }

    // The item holds its statement by a guarded pointer: once the statement is gone it paints nothing.
    void paintsNothingOnceItsStatementIsGone()
    {
        auto *statement = new Statement(0, 90, 1, 1);
        StatementItem item(statement, nullptr);
        delete statement;
        const QImage image = painted(item);
        QCOMPARE(pixelsNear(image, image.rect(), white), 164 * 164);
    }

    // The hands of a generated question, written their angle once it is completed: the same hands.
    void writesTheAngleOnceCompleted()
    {
        Tests::Space::HandAngle::Test kind;
        TestSupport::KindRunner runner(kind, 8, QVariantMap {});
        Core::Questions::Question *question = runner.next();
        const Statement *statement = TestSupport::QuestionTree::collect<Statement>(question).value(0);
        QVERIFY(statement);
        StatementItem item(statement, nullptr);
        const QImage before = painted(item);
        TestSupport::Candidate::complete(question);
        const QImage after = painted(item);
        QCOMPARE(pixelsNear(before, angleRows, disabledLow), 0);
        QVERIFY(pixelsNear(after, angleRows, disabledLow) > 10);
        for (const QImage *image : { &before, &after }) {
            QVERIFY(pixelsNear(*image, around(0.45 * 0.7 * 82, statement->handOAngle), foreground) > 0);
            QVERIFY(pixelsNear(
                        *image, around(0.45 * 0.7 * 82, statement->handOAngle + statement->angleFromOToA), foreground)
                > 0);
        }
    }

    // The circle of 0.65 of the half side with a tick inward at each number, the angle in the middle.
    void paintsTheDial()
    {
        AnswerItem item(3, true, -90, nullptr);
        const QImage image = painted(item);
        QCOMPARE(image.size(), QSize(164, 164));
        const double dial = 0.65 * 82;
        for (const double angle : { 0.0, 90.0, 180.0, 270.0 }) {
            QVERIFY(pixelsNear(image, around(dial, angle), foreground) > 0);
            QVERIFY(pixelsNear(image, around(0.95 * dial, angle), foreground) > 0);
            QCOMPARE(pixelsNear(image, around(0.8 * dial, angle), foreground), 0);
        }
        QVERIFY(pixelsNear(image, around(dial, 45), foreground) > 0);
        QCOMPARE(pixelsNear(image, around(0.9 * dial, 45), foreground), 0);
        QVERIFY(pixelsNear(image, QRect(52, 72, 60, 20), foreground) > 10);
    }
};

QTEST_MAIN(ItemsTest)
#include "items_test.moc"
