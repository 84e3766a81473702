// The pictures of the image angles as the program paints them, with the pack's photographs and
// objects: legs, arrow, dots and cross where their layout puts them, an object turned by the
// difference of the layout's angles, and the same picture before and after its question completes.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTransform>

#include "core/design_feed.h"
#include "core/questions/question.h"
#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/scene_host.h"
#include "support/unexpected_warnings.h"
#include "tests/space/clock_dial/clock_dial_statement.h"
#include "tests/space/image_angles/statements.h"
#include "tests/space/image_angles/test.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::ImageAngles;
using TestSupport::pixelsNear;

namespace {

// The three tones differ from one another, so a pixel check can tell the drawn legs from the light
// background colour and from the white canvas.
const QColor foreground(0x20, 0x30, 0x40);
const QColor background(0xfa, 0xfa, 0xf0);
const QColor white(0xff, 0xff, 0xff);
const QColor blue(0x00, 0x91, 0xd9);
const QColor red(0xff, 0x35, 0x00);

// Paints a statement alone, without its item or a scene, on a canvas whose centre is (256, 192).
QImage painted(const AngleStatement &statement)
{
    QImage image(512, 384, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. White also marks what the statement left unpainted,
    // which the tests count on.
    image.fill(white);
    QPainter painter(&image);
    statement.paint(&painter);
    return image;
}

// Three pixels square, to allow for rounding the point and for smoothed edges.
QRect around(const QPointF &point)
{
    return { point.toPoint() - QPoint(1, 1), QSize(3, 3) };
}

// Takes the point from the statement's own legEnd, so the checks below concern what is drawn at a
// length and angle, not how that point is worked out.
QPointF along(double length, int angle)
{
    return AngleStatement::legEnd(length, angle);
}

} // namespace

class PicturesSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment.find(Test::staticUuid()));
        QVERIFY(m_kind);
        // The last test expects to meet exactly these three photographs.
        QCOMPARE(m_kind->parasiteImagePaths().size(), 3);
        QVERIFY(m_kind->objectImagePaths().size() >= 5);
        Core::DesignFeed::setForegroundColor(foreground);
        Core::DesignFeed::setBackgroundColor(background);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The photograph fills the picture; legs O and A from the centre, edged in the background colour.
    void drawsTheLegsOverThePhotograph()
    {
        // The first length goes with the first angle: a leg of 1 at 30 degrees and one of 0.5 at
        // 200.
        const AngleLayout layout { 1, 0.5, 30, 200 };
        const QImage image = painted(ParasiteImageStatement(layout, m_kind->parasiteImagePaths().at(0)));
        // Two opposite corners without any near-white pixel show that the canvas is covered. This
        // needs photographs that are not almost white there.
        QVERIFY(pixelsNear(image, QRect(0, 0, 8, 8), white, 10) == 0);
        QVERIFY(pixelsNear(image, QRect(504, 376, 8, 8), white, 10) == 0);
        QVERIFY(pixelsNear(image, around(along(0.5, 30)), foreground) > 0);
        QVERIFY(pixelsNear(image, around(along(0.4, 200)), foreground) > 0);
        // Past the end of the second leg, which stops at 0.5; the next check looks at 115,
        // half-way between the two legs.
        QCOMPARE(pixelsNear(image, around(along(0.7, 200)), foreground), 0);
        QCOMPARE(pixelsNear(image, around(along(0.5, 115)), foreground), 0);
    }

    // The arrow along the first leg ends in its head, the dot at the end of the second.
    void drawsTheArrowAndTheDot()
    {
        const AngleLayout layout { 0.8, 0.6, 90, 300 };
        const QImage image = painted(PointAndArrowStatement(layout));
        QVERIFY(pixelsNear(image, around(along(0.4, 90)), foreground) > 0);
        // Just inside the tip at 0.8, where the head is.
        QVERIFY(pixelsNear(image, around(along(0.78, 90)), foreground) > 0);
        QVERIFY(pixelsNear(image, around(along(0.6, 300)), foreground) > 0);
        // Half-way to the dot nothing is drawn: the second leg is shown by its end alone.
        QCOMPARE(pixelsNear(image, around(along(0.3, 300)), foreground), 0);
    }

    void drawsTheDotsAboutTheCross()
    {
        const AngleLayout layout { 0.9, 0.7, 0, 180 };
        const QImage image = painted(PointsAndCrossStatement(layout));
        QVERIFY(pixelsNear(image, around(along(0.9, 0)), blue) > 0);
        QVERIFY(pixelsNear(image, around(along(0.7, 180)), blue) > 0);
        QVERIFY(pixelsNear(image, around(AngleStatement::centre()), red) > 0);
        // No line joins the cross to a dot, so the point half-way to the first one stays free of
        // blue.
        QCOMPARE(pixelsNear(image, around(along(0.45, 0)), blue), 0);
    }

    // Turned by secondAngle - firstAngle clockwise: the upright object's pixels turned a quarter turn
    // about the centre are the tilted one's.
    void turnsTheObject()
    {
        for (const QString &path : m_kind->objectImagePaths()) {
            // Equal angles leave the object upright; 10 and 100 in the next picture differ by a
            // quarter turn.
            const QImage upright = painted(StraightenObjectStatement({ 1, 1, 10, 10 }, path));
            const QImage tilted = painted(StraightenObjectStatement({ 1, 1, 10, 100 }, path));
            QTransform turn;
            // The last call acts on a point first: the centre moves to the origin, the point
            // turns, and the centre moves back. As y grows downwards the turn is clockwise: (356,
            // 192) goes to (256, 292).
            turn.translate(256, 192).rotate(90).translate(-256, -192);
            int inked = 0;
            int matched = 0;
            // Samples every third pixel of a square of 304 about the centre. A quarter turn maps
            // that square onto itself, so the turned points stay inside the picture.
            for (int y = 40; y < 344; y += 3) {
                for (int x = 104; x < 408; x += 3) {
                    if (TestSupport::near(upright.pixelColor(x, y), white, 8))
                        continue;
                    ++inked;
                    const QPoint turned = turn.map(QPoint(x, y));
                    // Counts a match when the turned place is painted at all; its colour is not
                    // compared.
                    matched += TestSupport::near(tilted.pixelColor(turned), white, 8) ? 0 : 1;
                }
            }
            // Guards the ratio below: an object that left next to no paint would prove nothing
            // about its turn.
            QVERIFY2(inked > 100, qPrintable(path));
            // One pixel in ten may miss, as rounding and smoothing shift the edges: of 1000
            // painted pixels more than 900 must match.
            QVERIFY2(matched > inked * 9 / 10, qPrintable(u"%1: %2 of %3"_s.arg(path).arg(matched).arg(inked)));
        }
    }

    // The pictures do not change with completion.
    void paintsTheSameOnceCompleted()
    {
        // One question of each sort, so the four questions cover all four pictures, whatever their
        // order.
        TestSupport::KindRunner runner(*m_kind, 4,
            QVariantMap { { u"parasite_image_count"_s, 1 }, { u"point_and_arrow_count"_s, 1 },
                { u"points_and_cross_count"_s, 1 }, { u"straighten_object_count"_s, 1 } });
        for (int i = 0; i < 4; ++i) {
            Core::Questions::Question *question = runner.next();
            const auto *picture = TestSupport::QuestionTree::collect<AngleStatement>(question).value(0);
            QVERIFY(picture);
            const QImage before = painted(*picture);
            TestSupport::Candidate::complete(question);
            // Compares whole images, so a single changed pixel fails.
            QCOMPARE(painted(*picture), before);
        }
    }

    // A photograph shows under a dial that is always clockwise.
    void showsPhotographsUnderAClockwiseDial()
    {
        // The other three counts are zero, so all 60 questions show a photograph.
        TestSupport::KindRunner runner(*m_kind, 6,
            QVariantMap { { u"parasite_image_count"_s, 60 }, { u"point_and_arrow_count"_s, 0 },
                { u"points_and_cross_count"_s, 0 }, { u"straighten_object_count"_s, 0 } });
        QSet<QString> shown;
        for (auto *question : runner.next(60)) {
            // The cast gives null for any other sort of picture, which the next check turns into a
            // failure.
            const auto *picture = dynamic_cast<const ParasiteImageStatement *>(
                TestSupport::QuestionTree::collect<AngleStatement>(question).value(0));
            QVERIFY(picture);
            shown.insert(picture->imagePath);
            QVERIFY(TestSupport::QuestionTree::collect<Tests::Space::ClockDialStatement>(question).value(0)->clockwise);
        }
        // The set keeps each path once, so 60 questions have to bring up all three photographs.
        QCOMPARE(shown.size(), 3);
    }

private:
    TestSupport::KindEnvironment m_environment;
    Test *m_kind = nullptr;
};

QTEST_MAIN(PicturesSceneTest)
#include "pictures_scene_test.moc"
