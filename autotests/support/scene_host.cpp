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

SceneHost::SceneHost(QSize size)
{
    QQmlComponent component(&engine);
    // The key sink stands for the page that runs an instance: it keeps the keyboard and offers the keys
    // to the scene's handleKey.
    component.setData(
        u"import QtQuick\nimport QtQuick.Window\nWindow { width: %1; height: %2; color: \"white\";"
        " visible: true; Item { id: host; objectName: \"host\"; anchors.fill: parent }"
        " Item { objectName: \"keySink\"; Keys.onPressed: event => { for (let i = 0; i < host.children.length;"
        " ++i) { const item = host.children[i]; if (typeof item.handleKey === \"function\""
        " && item.handleKey(event)) { event.accepted = true; return; } } } } }"_s.arg(size.width())
            .arg(size.height())
            .toUtf8(),
        QUrl(u"qrc:/scene_host.qml"_s));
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
    return item;
}

void SceneHost::keepKeys()
{
    if (QQuickItem *sink = sceneItem(window.get(), u"keySink"_s))
        sink->forceActiveFocus();
}

QImage SceneHost::grab()
{
    window->update();
    QTest::qWait(50);
    return window->grabWindow().convertToFormat(QImage::Format_ARGB32);
}

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour, int tolerance)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

} // namespace TestSupport
