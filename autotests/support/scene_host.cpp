/*
 * Puts a question's scene into a real window, built from QML text, so that tests can show it, send
 * it keys and read its pixels. The constructor makes the window with a host item, either filling
 * it or inside a scrolling area with the running screen's margins, and a sink for the keys beside
 * it. A caller shows the window first and checks the result, because the other methods use the
 * window or the host without a check. The colour functions at the end compare grabbed pixels
 * within a tolerance.
 */
#include "support/scene_host.h"

#include <cstdlib>

#include <QColor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/questions/question.h"
#include "support/find_item.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// The running screen's insets at the design's scale 1: the header (its top inset, the question's number
// and the progress bar) with its margin above, the buttons with theirs below, the margins at the sides.
constexpr int areaTop = 126;
constexpr int areaBottom = 76;
constexpr int areaSide = 18;

} // namespace

SceneHost::SceneHost(QSize size, Frame frame)
{
    // In a window of 400 by 800 the scrolling area starts at 18, 126 and measures 364 by 598. The
    // host is at least that high and grows with the implicit height of the shown item, whose
    // height is bound to the host's in turn.
    const QString hostItem = frame == Frame::Bare ? uR"(Item { id: host; objectName: "host"; anchors.fill: parent })"_s
                                                  : uR"(Flickable {
               id: questionScroll
               objectName: "questionScroll"
               x: %1; y: %2; width: parent.width - 2 * %1; height: parent.height - %2 - %3
               contentWidth: width; contentHeight: host.height; clip: true
               Item {
                   id: host
                   property Item shown: null
                   objectName: "host"; width: parent.width
                   height: Math.max(questionScroll.height, shown ? shown.implicitHeight : 0)
                   onShownChanged: if (shown) shown.height = Qt.binding(() => host.height)
               }
           })"_s.arg(areaSide)
                                                        .arg(areaTop)
                                                        .arg(areaBottom);
    QQmlComponent component(&engine);
    // The key sink stands for the page that runs an instance: it keeps the keyboard and offers the keys
    // to the scene's handleKey.
    const QString keySink = uR"(Item { objectName: "keySink"; Keys.onPressed: event => {
               for (let i = 0; i < host.children.length; ++i) {
                   const item = host.children[i];
                   if (typeof item.handleKey === "function" && item.handleKey(event)) {
                       event.accepted = true;
                       return;
                   }
               }
           } })"_s;
    // The two QML parts go in with a single call, so that a percent sign and digit inside the
    // first would not be taken for a place to fill.
    component.setData(u"import QtQuick\nimport QtQuick.Window\nWindow { width: %1; height: %2; color: \"white\";"
                      " visible: true; %3 %4 }"_s.arg(size.width())
                          .arg(size.height())
                          .arg(hostItem, keySink)
                          .toUtf8(),
        QUrl(u"qrc:/scene_host.qml"_s));
    // Window and host stay null when the QML text fails to load; show then returns false.
    window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (window)
        host = sceneItem(window.get(), u"host"_s);
}

// The items go before the engine that made them.
SceneHost::~SceneHost()
{
    window.reset();
}

bool SceneHost::show()
{
    return window && host && QTest::qWaitForWindowExposed(window.get());
}

QQuickItem *SceneHost::showQuestion(Core::Questions::Question *question)
{
    QQuickItem *item = question->createVisualItem(host);
    if (item)
        item->setWidth(host->width());
    // Only the scrolling host declares this property, and setting it starts the height binding.
    // The bare host keeps its size from its anchors.
    if (host->metaObject()->indexOfProperty("shown") >= 0)
        host->setProperty("shown", QVariant::fromValue(item));
    return item;
}

void SceneHost::keepKeys()
{
    if (QQuickItem *sink = sceneItem(window.get(), u"keySink"_s))
        sink->forceActiveFocus();
}

QImage SceneHost::grab()
{
    // Asks for a frame and lets the event loop run for 50 ms, so that pending changes are drawn
    // before the grab. The fixed format gives callers the same pixel layout on each platform.
    window->update();
    QTest::qWait(50);
    return window->grabWindow().convertToFormat(QImage::Format_ARGB32);
}

// Compares each channel on its own and ignores alpha: with a tolerance of 10, a red of 245 is near
// 255 and one of 244 is not.
bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour, int tolerance)
{
    // Both edges of the rectangle are included, as QRect counts them: one at 0, 0 of size 10 by 10
    // covers 100 pixels. It has to lie within the image.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

} // namespace TestSupport
