/*
 * Renders the cube item in a window and compares single pixels with colours known beforehand. A
 * picture test gives the item its faces from halvesFaces, picks a view and shows the window;
 * onScreen then projects a point of the cube to a pixel, which is read from a grab of the window
 * and judged by near. The expected place comes from viewOf and the renderer's own matrix, so
 * viewOf has to agree with the cameras the item uses. The painters write to a counter in the test
 * object, which also shows whether pictures are painted again. The remaining tests need no picture
 * and check drawing order, face names, settings and ownership towards scripts.
 */
#include "tests/space/cube_view/cube_view_item.h"

#include <memory>

#include <QJSEngine>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include "misc/shader_library.h"
#include "support/message_capture.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_view/cube_renderer.h"

using namespace Qt::StringLiterals;
using Tests::Space::CubeFaces;
using Tests::Space::CubeRenderer;
using Tests::Space::CubeViewItem;

namespace {

// The upper half of the picture in one colour, the lower half in another; counts its paintings.
class HalvesPainter final : public Tests::Space::CubeFacePainter
{
public:
    // The counter is borrowed and shared by all painters of one cube, so it must outlive them;
    // here it is a member of the test object.
    HalvesPainter(int face, QColor upper, QColor lower, int *paintings)
        : CubeFacePainter(face)
        , m_upper(upper)
        , m_lower(lower)
        , m_paintings(paintings)
    { }

    void paint(QPainter *painter, const QRectF &rect) override
    {
        ++*m_paintings;
        // The halves meet at the middle without gap or overlap: in a rect from 0 to 100 the upper
        // fills 0 to 50, the lower 50 to 100.
        painter->fillRect(QRectF(rect.topLeft(), QSizeF(rect.width(), rect.height() / 2)), m_upper);
        painter->fillRect(QRectF(QPointF(rect.left(), rect.center().y()), rect.bottomRight()), m_lower);
    }

private:
    QColor m_upper;
    QColor m_lower;
    int *m_paintings;
};

// Upper and lower colours of each face, front to right.
const std::array<std::pair<QColor, QColor>, 6> faceColors = { {
    { QColor(230, 0, 0), QColor(120, 0, 0) },
    { QColor(0, 230, 0), QColor(0, 120, 0) },
    { QColor(230, 230, 0), QColor(120, 120, 0) },
    { QColor(0, 230, 230), QColor(0, 120, 120) },
    { QColor(230, 0, 230), QColor(120, 0, 120) },
    { QColor(0, 0, 230), QColor(0, 0, 120) },
} };

// The default -1 matches no face, so all six get a picture; a number from 0 to 5 leaves that face
// out.
std::shared_ptr<const CubeFaces> halvesFaces(int *paintings, int without = -1)
{
    auto faces = std::make_shared<CubeFaces>();
    for (int face = 0; face < 6; ++face) {
        if (face != without)
            faces->push_back(
                std::make_unique<HalvesPainter>(face, faceColors[face].first, faceColors[face].second, paintings));
    }
    return faces;
}

// Rendering may shift a channel slightly, so up to 10 either way passes. The two halves of a face
// lie 110 apart in at least one channel, 230 against 120, and cannot be mistaken for each other.
bool near(QColor actual, QColor expected)
{
    return qAbs(actual.red() - expected.red()) <= 10 && qAbs(actual.green() - expected.green()) <= 10
        && qAbs(actual.blue() - expected.blue()) <= 10;
}

// The camera looks at the middle of the cube with y up. In the front view it stands a little
// above, at y 1.1, so the top of the cube, at 0.5, is seen too.
QMatrix4x4 viewOf(CubeViewItem::View view)
{
    QMatrix4x4 matrix;
    matrix.lookAt(
        view == CubeViewItem::CornerView ? QVector3D(2.4f, 2.25f, 2.4f) : QVector3D(0, 1.1f, 3.1f), {}, { 0, 1, 0 });
    return matrix;
}

// Makes an item without parent for the script, as an invokable that hands an item to the scenes does.
class ItemFactory final : public QObject
{
    Q_OBJECT

public:
    // The guarded pointer turns null as soon as anyone deletes the item, which is how the test
    // notices a collection. The item has no parent, so the caller deletes it.
    Q_INVOKABLE QObject *make() { return m_made = new CubeViewItem(); }
    QPointer<QObject> m_made;
};

} // namespace

// Lets QTest keep a view in a data column and fetch it back by its type.
Q_DECLARE_METATYPE(CubeViewItem::View)

class CubeViewItemTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test, and each data row, starts with a fresh window, item and counter. The item is 20
    // pixels smaller than the window both ways, so a strip of the window's colour stays free.
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_paintings = 0;
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(320, 320);
        m_item = new CubeViewItem(m_window->contentItem());
        m_item->setSize({ 300, 300 });
    }

    // Destroys the item along with the window, as its parent is the window's content item; m_item
    // must not be used again before the next init.
    void cleanup() { m_window.reset(); }

    void showsEachFaceUprightInItsPlace_data()
    {
        QTest::addColumn<CubeViewItem::View>("view");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QColor>("color");
        // A picture's upper half lies toward the top for Front and Right, toward the back for Top.
        const auto corner = CubeViewItem::CornerView;
        QTest::newRow("corner, front upper") << corner << QVector3D(0, 0.25f, 0.5f) << faceColors[0].first;
        QTest::newRow("corner, front lower") << corner << QVector3D(0, -0.25f, 0.5f) << faceColors[0].second;
        QTest::newRow("corner, top upper") << corner << QVector3D(0, 0.5f, -0.25f) << faceColors[1].first;
        QTest::newRow("corner, top lower") << corner << QVector3D(0, 0.5f, 0.25f) << faceColors[1].second;
        QTest::newRow("corner, right upper") << corner << QVector3D(0.5f, 0.25f, 0) << faceColors[5].first;
        QTest::newRow("corner, right lower") << corner << QVector3D(0.5f, -0.25f, 0) << faceColors[5].second;
        const auto front = CubeViewItem::FrontView;
        QTest::newRow("front, front upper") << front << QVector3D(0, 0.25f, 0.5f) << faceColors[0].first;
        QTest::newRow("front, front lower") << front << QVector3D(0, -0.25f, 0.5f) << faceColors[0].second;
        // The lower half of the top picture is the one nearer the viewer, z from 0 to 0.5, hence a
        // point at 0.3.
        QTest::newRow("front, top lower") << front << QVector3D(0, 0.5f, 0.3f) << faceColors[1].second;
        // The cube ends at x 0.5, so at 0.7 the white of the window has to show through the item.
        QTest::newRow("front, beside the cube") << front << QVector3D(0.7f, 0, 0.5f) << QColor(Qt::white);
    }

    void showsEachFaceUprightInItsPlace()
    {
        QFETCH(CubeViewItem::View, view);
        QFETCH(QVector3D, point);
        QFETCH(QColor, color);
        m_item->faces = halvesFaces(&m_paintings);
        m_item->view = view;
        showWindow();
        const QPointF at = onScreen(point, view);
        const QColor shown = m_window->grabWindow().pixelColor(at.toPoint());
        QVERIFY2(near(shown, color),
            qPrintable(u"%1 at %2, %3 instead of %4"_s.arg(shown.name()).arg(at.x()).arg(at.y()).arg(color.name())));
    }

    void makesNothingAgainWhenResized()
    {
        // The creation messages are debug output and appear while the first frames are drawn, so
        // both the filter and the capture must be in place before the window is shown.
        QLoggingCategory::setFilterRules(u"CubeRenderer.debug=true"_s);
        TestSupport::MessageCapture capture;
        m_item->faces = halvesFaces(&m_paintings);
        m_item->view = CubeViewItem::CornerView;
        showWindow();
        QTRY_COMPARE(m_paintings, 6);
        const QStringList made = capture.messages().filter(u"Created"_s);
        // The uniform buffer, then per face a texture and bindings, and one pipeline.
        QCOMPARE(made.size(), 14);
        QVERIFY(made.contains(u"Created Front pipeline"_s));

        // The new size also changes the aspect ratio, from 1:1 to 4:3. The point is worked out
        // afterwards because onScreen reads the item's current size.
        m_item->setSize({ 200, 150 });
        m_window->resize(220, 170);
        const QPointF at = onScreen({ 0, 0.25f, 0.5f }, CubeViewItem::CornerView);
        // The resize may take some frames to arrive, so the pixel is polled. Only then do the
        // unchanged message list and the count of 6 show that the new size was drawn with the old
        // resources.
        QTRY_VERIFY(near(m_window->grabWindow().pixelColor(at.toPoint()), faceColors[0].first));
        QCOMPARE(capture.messages().filter(u"Created"_s), made);
        QCOMPARE(m_paintings, 6);
        QLoggingCategory::setFilterRules(QString());
    }

    void showsAFaceWithoutPictureBlank()
    {
        // Has to be announced before the first frame, as init makes unexpected warnings fail the
        // test. It also demands the warning: the test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "The cube has no picture for its face Top and shows it blank");
        m_item->faces = halvesFaces(&m_paintings, 1);
        m_item->view = CubeViewItem::CornerView;
        // On black, the white of the blank face cannot be confused with the window behind it.
        m_window->setColor(Qt::black);
        showWindow();
        const QPointF top = onScreen({ 0, 0.5f, 0 }, CubeViewItem::CornerView);
        QTRY_VERIFY(near(m_window->grabWindow().pixelColor(top.toPoint()), Qt::white));
        const QPointF front = onScreen({ 0, 0.25f, 0.5f }, CubeViewItem::CornerView);
        QVERIFY(near(m_window->grabWindow().pixelColor(front.toPoint()), faceColors[0].first));
    }

    void drawsTranslucentFacesFarthestFirst_data()
    {
        QTest::addColumn<CubeViewItem::View>("view");
        QTest::addColumn<QMatrix4x4>("orientation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QMatrix4x4 turned;
        turned.rotate(180, 0, 1, 0);
        QMatrix4x4 tilted;
        // Turning by 90 degrees about x takes the middle of the top from (0, 0.5, 0) to (0, 0,
        // 0.5), towards the viewer.
        tilted.rotate(90, 1, 0, 0);
        QTest::newRow("front view") << CubeViewItem::FrontView << QMatrix4x4() << 2 << 0;
        QTest::newRow("front view, turned about the vertical") << CubeViewItem::FrontView << turned << 0 << 2;
        // The top comes to the front, the bottom goes back.
        QTest::newRow("front view, tilted forward") << CubeViewItem::FrontView << tilted << 4 << 1;
    }

    void drawsTranslucentFacesFarthestFirst()
    {
        QFETCH(CubeViewItem::View, view);
        QFETCH(QMatrix4x4, orientation);
        QFETCH(int, first);
        QFETCH(int, last);
        const auto order = CubeRenderer::farthestFirst(
            CubeRenderer::modelViewProjection({}, { 300, 300 }, viewOf(view), orientation));
        QCOMPARE(order.front(), first);
        QCOMPARE(order.back(), last);
        // Sorted, the order must give each face exactly once, so none is dropped or drawn twice
        // between the two ends checked above.
        QList<int> faces(order.begin(), order.end());
        std::sort(faces.begin(), faces.end());
        QCOMPARE(faces, QList<int>({ 0, 1, 2, 3, 4, 5 }));
    }

    void translucentFacesShowWhatLiesBehind()
    {
        // Without depth testing the face drawn last covers the others: the nearest, although the front
        // comes first in the cube's vertices.
        m_item->faces = halvesFaces(&m_paintings);
        // The view is not set here; the point below relies on a new item starting in the front
        // view.
        m_item->translucent = true;
        m_window->setColor(Qt::black);
        showWindow();
        const QPointF at = onScreen({ 0, 0.25f, 0.5f }, CubeViewItem::FrontView);
        const QColor shown = m_window->grabWindow().pixelColor(at.toPoint());
        QVERIFY2(near(shown, faceColors[0].first), qPrintable(shown.name()));
    }

    // The other tables use the same numbers: 1 is Top, so faceColors[1] belongs to it and
    // halvesFaces with 1 leaves it out.
    void namesTheFaces_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << u"Front"_s;
        QTest::newRow("1") << 1 << u"Top"_s;
        QTest::newRow("2") << 2 << u"Back"_s;
        QTest::newRow("3") << 3 << u"Left"_s;
        QTest::newRow("4") << 4 << u"Bottom"_s;
        QTest::newRow("5") << 5 << u"Right"_s;
        QTest::newRow("unknown") << 9 << u"Bottom"_s;
    }

    void namesTheFaces()
    {
        QFETCH(int, face);
        QFETCH(QString, name);
        QCOMPARE(CubeRenderer::faceName(face), name);
    }

    // An object without parent returned from an invokable normally belongs to the script engine,
    // which may then delete it. The item must survive both a collection and the end of the engine.
    void scriptsCannotCollectItsItems()
    {
        ItemFactory factory;
        {
            QJSEngine engine;
            // The factory lives on the stack and has no parent either, so the engine must be told
            // not to delete it.
            QJSEngine::setObjectOwnership(&factory, QJSEngine::CppOwnership);
            engine.globalObject().setProperty(u"factory"_s, engine.newQObject(&factory));
            // Ending in null keeps the item from being the script's result, so no reference holds
            // it back from the collector.
            engine.evaluate(u"factory.make(); null"_s);
            engine.collectGarbage();
            // The collector deletes objects through deferred deletion; without delivering those
            // events the check below would pass too early.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(factory.m_made);
        }
        QVERIFY(factory.m_made);
        delete factory.m_made;
    }

    // The explicit size set in init leaves the implicit size alone, so the item's own defaults are
    // still visible.
    void hasItsSettingsWhenBuilt()
    {
        QCOMPARE(m_item->implicitWidth(), 224.0);
        QCOMPARE(m_item->implicitHeight(), 224.0);
        QCOMPARE(m_item->sampleCount(), 4);
        QVERIFY(m_item->alphaBlending());
        QVERIFY(m_item->orientation.isIdentity());
    }

private:
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Where a point of the cube shows in the window.
    QPointF onScreen(QVector3D point, CubeViewItem::View view) const
    {
        const QSizeF size = m_item->size();
        const QVector3D ndc
            = CubeRenderer::modelViewProjection({}, size.toSize(), viewOf(view), m_item->orientation).map(point);
        // Maps -1 to 1 onto the item, with y flipped because it grows downwards in the window: in
        // a 300 by 300 item (0.5, 0.5) becomes (225, 75). Adding the item's position gives window
        // coordinates.
        return m_item->position() + QPointF((ndc.x() + 1) / 2 * size.width(), (1 - ndc.y()) / 2 * size.height());
    }

    // Declared before the window, so it is built earlier and destroyed later.
    Misc::ShaderLibrary m_library;
    std::unique_ptr<QQuickWindow> m_window;
    CubeViewItem *m_item = nullptr;
    int m_paintings = 0;
};

QTEST_MAIN(CubeViewItemTest)
#include "cube_view_item_scene_test.moc"
