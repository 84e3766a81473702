// The turn statement as the program paints it: the path growing from its start dot, then, once the
// question is completed, all of it with the arrowhead on its last segment and the vertices that turn
// the asked way marked in green.
#include "tests/space/turn_counting/statement.h"

#include <QPainter>
#include <QTest>

#include "support/kind_runner.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/turn_counting/path_reading.h"
#include "tests/space/turn_counting/test.h"

using namespace Qt::StringLiterals;
using Tests::Space::TurnCounting::Statement;
using Tests::Space::TurnCounting::Test;

namespace {

QImage paint(const Statement &statement)
{
    QImage image(384, 384, QImage::Format_ARGB32);
    // Transparent, as the painted item's own buffer: the path is drawn over what it drew before only.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    statement.paint(&painter);
    return image;
}

// Where the statement draws a point of its path: centred on the path's bounds, scaled to the image.
QPoint shown(const QList<QLineF> &segments, QPointF point)
{
    QRectF bounds(segments.constFirst().p1(), QSizeF(0, 0));
    for (const QLineF &segment : segments)
        bounds = bounds.united(QRectF(segment.p1(), segment.p2()).normalized());
    point += QPointF(0.5, 0.5) - bounds.center();
    return QPointF(point.x() * 384, point.y() * 384).toPoint();
}

} // namespace

class StatementSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void showsTheWholePathOnceCompleted()
    {
        Test kind;
        TestSupport::KindRunner runner(
            kind, 9, QVariantMap { { u"line_count"_s, 6 }, { u"animation_duration_ms"_s, u"3000;6000"_s } }, 3);
        Core::Questions::Question *question = runner.next();
        const Statement *statement = PathReading::path(question);
        const auto &segments = statement->segments();
        const QPointF end = segments.constLast().p2();
        const QPointF beforeTip = end - (end - segments.constLast().p1()) / segments.constLast().length() * 0.01;
        const QImage before = paint(*statement);
        QVERIFY(before.pixelColor(shown(segments, segments.constFirst().p1())).alpha() > 200);
        QCOMPARE(before.pixelColor(shown(segments, beforeTip)).alpha(), 0);
        question->complete();
        QCOMPARE(statement->currentSegment(), segments.size());
        const QImage after = paint(*statement);
        QVERIFY(after.pixelColor(shown(segments, beforeTip)).alpha() > 200);
        const bool left = PathReading::asksLeft(question);
        int marks = 0;
        for (qsizetype k = 1; k < segments.size(); ++k) {
            const QColor vertex = after.pixelColor(shown(segments, segments[k].p1()));
            const bool marked = vertex.green() > vertex.red() + 40;
            QCOMPARE(marked, Statement::turnsTheAskedWay(segments, k, left));
            marks += marked;
        }
        QVERIFY(marks > 0);
    }

    // The painted item made for the scene keeps only a guarded pointer: once the statement is gone it
    // paints nothing but its fill, and no crash.
    void outlivesItsStatement()
    {
        Test kind;
        TestSupport::KindRunner runner(
            kind, 2, QVariantMap { { u"line_count"_s, 4 }, { u"animation_duration_ms"_s, u"3000;6000"_s } }, 3);
        auto *question = runner.next();
        TestSupport::SceneHost scene({ 400, 400 });
        QVERIFY(scene.show());
        QQuickItem *item = PathReading::path(question)->createVisualItem(scene.host);
        QVERIFY(item);
        item->setSize({ 384, 384 });
        question->start();
        QVERIFY(!scene.grab().isNull());
        delete PathReading::path(question);
        item->update();
        QVERIFY(!scene.grab().isNull());
        delete item;
    }
};

QTEST_MAIN(StatementSceneTest)
#include "statement_scene_test.moc"
