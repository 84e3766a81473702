// The painted dial and figures: the dial's circle with its four numbers, hands O and A at their
// figure angles, and a figure's own angle once its question is completed.
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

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
#include "tests/space/clock_angle/answer.h"
#include "tests/space/clock_angle/test.h"
#include "tests/space/clock_dial/clock_dial_statement.h"

using namespace Qt::StringLiterals;
using Tests::Space::ClockAngle::Answer;
using Tests::Space::ClockAngle::AnswerItem;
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

// The pixels around the point at the distance from the centre of an item of the side, at the figure
// angle: counter-clockwise from the right.
QRect around(int side, double distance, double angle, int reach = 1)
{
    const double radians = angle * std::numbers::pi / 180;
    const QPoint point
        = (QPointF(side, side) / 2 + distance * QPointF(std::cos(radians), -std::sin(radians))).toPoint();
    return { point - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1) };
}

constexpr int side = AnswerItem::side;
constexpr double unit = 0.7 * side / 2;
// Where a figure writes its angle once completed: above the hands' reach.
const QRect angleRows(24, 0, 80, 16);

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

    // A circle of 0.65 of the half side, and a number beyond it at each quarter, none in between.
    void paintsTheDial()
    {
        Tests::Space::ClockDialStatement statement(12, true);
        QQuickItem parent;
        auto *item = static_cast<QQuickPaintedItem *>(statement.createVisualItem(&parent));
        QVERIFY(item);
        const QImage image = painted(*item);
        QCOMPARE(image.size(), QSize(148, 148));
        const double circle = 0.65 * 74;
        const double numbers = circle + (74 - circle) / 1.75;
        for (const double angle : { 0.0, 45.0, 90.0, 180.0, 270.0 })
            QVERIFY(pixelsNear(image, around(148, circle, angle), foreground) > 0);
        for (const double angle : { 0.0, 90.0, 180.0, 270.0 })
            QVERIFY(pixelsNear(image, around(148, numbers, angle, 4), foreground) > 3);
        QCOMPARE(pixelsNear(image, around(148, numbers, 45, 4), foreground), 0);
        QCOMPARE(pixelsNear(image, around(148, 0.5 * circle, 45, 6), foreground), 0);
    }

    void pointsTheHandsAtTheirAngles_data()
    {
        QTest::addColumn<double>("handO");
        QTest::addColumn<double>("fromOToA");
        QTest::newRow("right, then a quarter turn up") << 0.0 << 90.0;
        QTest::newRow("up, then a quarter turn right") << 90.0 << -90.0;
        QTest::newRow("down-left, then three quarters round") << -135.0 << 270.0;
    }

    // Hand O at its angle, hand A at hand O's plus the angle between them, the lengths in the 0.7 of
    // the half side that is the hand unit; nothing half-way between them, and no angle written.
    void pointsTheHandsAtTheirAngles()
    {
        QFETCH(double, handO);
        QFETCH(double, fromOToA);
        const Answer answer(handO, fromOToA, 1, 0.5, false);
        AnswerItem item(&answer, nullptr);
        const QImage image = painted(item);
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(pixelsNear(image, around(side, 0.9 * unit, handO), foreground) > 0);
        QVERIFY(pixelsNear(image, around(side, 0.4 * unit, handO + fromOToA), foreground) > 0);
        // Hand A stops at half the unit, its label just beyond.
        QCOMPARE(pixelsNear(image, around(side, 0.98 * unit, handO + fromOToA), foreground), 0);
        QCOMPARE(pixelsNear(image, around(side, 0.6 * unit, handO + fromOToA / 2), foreground), 0);
        QCOMPARE(pixelsNear(image, angleRows, disabledLow), 0);
    }

    // The item holds its answer by a guarded pointer: once the answer is gone it paints nothing.
    void paintsNothingOnceItsAnswerIsGone()
    {
        auto *answer = new Answer(0, 90, 1, 1, true);
        AnswerItem item(answer, nullptr);
        delete answer;
        const QImage image = painted(item);
        QCOMPARE(pixelsNear(image, image.rect(), white), side * side);
    }

    // The figures of a generated question, each written its angle once the question is completed:
    // the same hands.
    void writesTheAngleOnceCompleted()
    {
        Tests::Space::ClockAngle::Test kind;
        TestSupport::KindRunner runner(kind, 8, QVariantMap {});
        Core::Questions::Question *question = runner.next();
        const QList<Answer *> figures = TestSupport::QuestionTree::collect<Answer>(question);
        QCOMPARE(figures.size(), Tests::Space::ClockAngle::Test::answerCount);
        std::vector<std::unique_ptr<AnswerItem>> items;
        QList<QImage> before;
        for (const Answer *figure : figures) {
            items.push_back(std::make_unique<AnswerItem>(figure, nullptr));
            before.append(painted(*items.back()));
        }
        TestSupport::Candidate::complete(question);
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const QImage after = painted(*items[std::size_t(i)]);
            QCOMPARE(pixelsNear(before[i], angleRows, disabledLow), 0);
            QVERIFY(pixelsNear(after, angleRows, disabledLow) > 10);
            for (const QImage *image : { &std::as_const(before)[i], &after }) {
                QVERIFY(pixelsNear(*image, around(side, 0.45 * unit, figures[i]->handOAngle), foreground) > 0);
                QVERIFY(pixelsNear(*image,
                            around(side, 0.45 * unit, figures[i]->handOAngle + figures[i]->angleFromOToA), foreground)
                    > 0);
            }
        }
    }
};

QTEST_MAIN(ItemsTest)
#include "items_test.moc"
