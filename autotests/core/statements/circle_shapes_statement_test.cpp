/*
 * Checks circles and the statement that holds them at two levels: first the values that QML reads
 * through properties, then the pixels that a real window shows. init() resets the shared
 * foreground colour before each test, because circles take their border colour from it. The
 * ownership test hands a circle over and watches it die with the statement. The drawing test puts
 * the statement into a question, creates its item in a scene and compares pixels before and after
 * the question completes.
 */
#include "core/statements/circle_shapes_statement.h"

#include <QPointer>
#include <QTest>

#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/shapes/circle.h"
#include "misc/startup_hooks.h"
#include "support/scene_host.h"
#include "statement_fixtures.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::DesignFeed;
using Core::Statements::CircleShapesStatement;
using Core::Statements::Shapes::Circle;
using TestSupport::near;

class CircleShapesStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Misc::runQmlRegistrations(); }

    void init()
    {
        // QTest calls init() before each test function, so no test relies on an earlier one for
        // the warning check or for the black foreground.
        TestSupport::failOnUnexpectedWarnings();
        DesignFeed::setForegroundColor(Qt::black);
    }

    // The two rows cover both constructors. A disc at (10, 20) with radius 5 gives x = 10 - 5 = 5,
    // y = 20 - 5 = 15 and a side of 10. A letter at (100, 100) has a side of 40, so its corner
    // sits at 100 - 20 = 80.
    void publishesTheGeometryOfARoundedSquare_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("borderMargins");
        QTest::addColumn<double>("borderWidth");
        QTest::addColumn<QString>("text");
        QTest::newRow("disc") << 5.0 << 15.0 << 10.0 << 0.0 << 0.0 << QString();
        QTest::newRow("letter") << 80.0 << 80.0 << 40.0 << 17.0 << 3.0 << u"B"_s;
    }

    void publishesTheGeometryOfARoundedSquare()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(double, borderMargins);
        QFETCH(double, borderWidth);
        QFETCH(QString, text);
        // A colour unlike the black set in init() shows that the border really takes the current
        // foreground.
        DesignFeed::setForegroundColor(QColor(0x12, 0x34, 0x56));
        // The text column also picks the constructor: an empty text builds the plain disc,
        // otherwise the letter is built.
        const std::unique_ptr<Circle> circle
            = text.isEmpty() ? std::make_unique<Circle>(10, 20, 5) : std::make_unique<Circle>(u'B', 100, 100);
        QCOMPARE(circle->property("x").toDouble(), x);
        QCOMPARE(circle->property("y").toDouble(), y);
        QCOMPARE(circle->property("width").toDouble(), size);
        QCOMPARE(circle->property("height").toDouble(), size);
        QCOMPARE(circle->property("cornerRadius").toDouble(), size / 2);
        QCOMPARE(circle->property("borderMargins").toDouble(), borderMargins);
        QCOMPARE(circle->property("borderWidth").toDouble(), borderWidth);
        QCOMPARE(circle->property("text").toString(), text);
        QCOMPARE(circle->property("backgroundColor").value<QColor>(), QColor(Qt::transparent));
        QCOMPARE(circle->property("borderColor").value<QColor>(), QColor(0x12, 0x34, 0x56));
        // An invalid colour is the default here, which a caller can tell apart from a real colour
        // such as transparent.
        QVERIFY(!circle->property("borderColorWhenCompleted").value<QColor>().isValid());
        QCOMPARE(circle->property("semiTransparentWhenCompleted").toBool(), false);
        QCOMPARE(circle->parent(), nullptr);
    }

    // The colour is copied when the circle is built, so changing the foreground afterwards leaves
    // existing circles as they were.
    void theBorderColourIsTheForegroundAtConstruction()
    {
        DesignFeed::setForegroundColor(Qt::darkGreen);
        Circle circle(0, 0, 1);
        DesignFeed::setForegroundColor(Qt::darkRed);
        QCOMPARE(circle.borderColor, QColor(Qt::darkGreen));
    }

    void ownsItsCircles()
    {
        auto statement = std::make_unique<CircleShapesStatement>();
        QCOMPARE(statement->width, 384.0);
        QCOMPARE(statement->height, 256.0);
        QVERIFY(statement->circles().empty());
        auto circle = std::make_unique<Circle>(1, 2, 3);
        // QPointer turns null when its object is destroyed, so it can show below whether the
        // statement deleted the circle.
        const QPointer<Circle> watched = circle.get();
        statement->addCircle(std::move(circle));
        QCOMPARE(statement->circles().size(), std::size_t(1));
        // A circle has no QObject parent when built, so explicit C++ ownership is what keeps the
        // QML engine from collecting an object that the statement still holds.
        QCOMPARE(QQmlEngine::objectOwnership(watched), QQmlEngine::CppOwnership);
        statement.reset();
        QVERIFY(watched.isNull());
    }

    // Drawn by the main pack's component: the discs, the letter's border, and the correction.
    void theComponentDrawsTheCircles()
    {
        auto *statement = new CircleShapesStatement;
        statement->width = 350;
        statement->height = 200;
        auto disc = std::make_unique<Circle>(50, 50, 30);
        disc->backgroundColor = Qt::red;
        disc->semiTransparentWhenCompleted = true;
        statement->addCircle(std::move(disc));
        auto letter = std::make_unique<Circle>(u'A', 150, 50);
        letter->borderColorWhenCompleted = Qt::green;
        statement->addCircle(std::move(letter));
        Core::Questions::StatementsAnswersQuestion question(statement, new Core::Answers::TextualAnswer(u"a"_s, true));
        // After the question, so that the item goes first.
        TestSupport::SceneHost scene;
        QVERIFY(scene.show());

        QQuickItem *item = statement->createVisualItem(scene.host);
        QVERIFY(item);
        QCOMPARE(item->implicitWidth(), 350.0);
        QCOMPARE(item->implicitHeight(), 200.0);

        QImage image = scene.grab();
        QVERIFY2(near(image.pixelColor(50, 50), Qt::red), qPrintable(image.pixelColor(50, 50).name()));
        // Outside the disc's rounded corner.
        QVERIFY(near(image.pixelColor(22, 22), Qt::white));
        // The letter's box runs from 130 to 170 and its border is 3 wide: x = 131 falls on the
        // border, x = 137 inside it.
        QVERIFY2(near(image.pixelColor(131, 50), Qt::black), qPrintable(image.pixelColor(131, 50).name()));
        QVERIFY(near(image.pixelColor(137, 50), Qt::white));

        question.complete();
        // Completion reaches the screen through later frames, so the window is grabbed again until
        // the border has turned green.
        QTRY_VERIFY_WITH_TIMEOUT(near(scene.grab().pixelColor(131, 50), Qt::green), Fixtures::waitTimeout);
        image = scene.grab();
        // Red at half opacity over the white window gives about (255, 128, 128).
        QVERIFY2(
            near(image.pixelColor(50, 50), QColor(255, 128, 128), 40), qPrintable(image.pixelColor(50, 50).name()));
    }
};

QTEST_MAIN(CircleShapesStatementTest)
#include "circle_shapes_statement_test.moc"
