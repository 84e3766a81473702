// The layout check that the scene tests run at each window size: what it reports, what it lets pass.
#include <memory>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "support/qml_creation.h"
#include "support/scene_geometry.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

// Each row puts a QML snippet into a 300 by 300 window and gives the exact messages that the
// layout check must return for it. An empty list marks an arrangement that has to pass, so a false
// alarm fails the test as much as a missed defect.
class SceneGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void defects_data()
    {
        // The names and types of the columns must match the QFETCH lines of defects().
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("defects");

        QTest::newRow("side by side") << "Row { Label { text: \"One\" } Label { text: \"Two\" } }"_ba << QStringList();
        // Both labels start at y 0 and the second at x 5, before the text of the first ends.
        // Messages name an item by its objectName, so the items expected in one carry it.
        QTest::newRow("overlapping") << "Label { objectName: \"one\"; text: \"One\" }"
                                        " Label { objectName: \"two\"; x: 5; text: \"Two\" }"_ba
                                     << QStringList { u"one overlaps two"_s };
        QTest::newRow("a text inside a button belongs to it")
            << "Button { objectName: \"button\"; text: \"Delete\" }"_ba << QStringList();
        QTest::newRow("cut text") << "Button { objectName: \"button\"; width: 30; text: \"Delete the variant\" }"_ba
                                  << QStringList { u"button shows its text cut"_s };
        // Only 10 of the 300 pixels are left below y 290, less than a line of text takes.
        QTest::newRow("outside the window") << "Label { objectName: \"low\"; y: 290; text: \"Far below\" }"_ba
                                            << QStringList { u"low lies outside the window"_s };
        QTest::newRow("cut by its parent")
            << "Item { width: 100; height: 10; clip: true; Label { objectName: \"tall\"; text: \"A\\nB\\nC\" } }"_ba
            << QStringList { u"tall is cut by its parent"_s };
        // Rows past the bottom of the list are clipped too, but scrolling brings them into view,
        // so they must not count as cut by their parent.
        QTest::newRow("scrolled away") << "ListView { anchors.fill: parent; clip: true; model: 40;"
                                          " delegate: Label { text: \"Row \" + index } }"_ba
                                       << QStringList();
        QTest::newRow("text out of its box")
            << "Label { objectName: \"wide\"; width: 20; text: \"Much wider than twenty\" }"_ba
            << QStringList { u"wide runs out of its box"_s };
        QTest::newRow("a card covers the scene")
            << "Label { text: \"Under\" } Rectangle { property bool coversBelow: true; anchors.fill: parent;"
               " Label { text: \"Over\" } }"_ba
            << QStringList();
        // The same narrow button is reported in the "cut text" row; here the card above it
        // silences the report.
        QTest::newRow("a card hides the cut text under it")
            << "Button { width: 30; text: \"Delete the variant\" } Rectangle { property bool coversBelow: true;"
               " anchors.fill: parent }"_ba
            << QStringList();
        QTest::newRow("a card hides what is scrolled away under it")
            << "Flickable { anchors.fill: parent; clip: true; contentHeight: 2000; Button { y: 1500; width: 30;"
               " text: \"Delete the variant\" } } Rectangle { property bool coversBelow: true; anchors.fill: parent }"_ba
            << QStringList();
        // The rectangle fills the window as the cards do but lacks coversBelow, so the labels
        // under and over it still count as overlapping.
        QTest::newRow("an opaque rectangle is no layer")
            << "Label { objectName: \"under\"; text: \"Under\" } Rectangle { anchors.fill: parent;"
               " Label { objectName: \"over\"; text: \"Over\" } }"_ba
            << QStringList { u"under overlaps over"_s };
        QTest::newRow("a modal popup") << "Label { text: \"Under\" } Popup { modal: true; visible: true;"
                                          " Label { text: \"In the popup\" } }"_ba
                                       << QStringList();
        // All three labels sit at the same place, so counting either hidden one would give an
        // overlap.
        QTest::newRow("hidden items") << "Label { text: \"One\" } Label { visible: false; text: \"Two\" }"
                                         " Label { opacity: 0; text: \"Three\" }"_ba
                                      << QStringList();
    }

    void defects()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, defects);
        // Declared before the object, the engine outlives the window created from it.
        QQmlEngine engine;
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(engine,
            "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Window\n"
            "Window { width: 300; height: 300; visible: true; "_ba
                + content + " }"_ba);
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Polled, as the layout may still settle after the window is exposed. The whole lists are
        // compared, so an extra message fails as well.
        QTRY_COMPARE(TestSupport::layoutDefects(window), defects);
    }
};

QTEST_MAIN(SceneGeometryTest)
#include "scene_geometry_test.moc"
