#pragma once

#include <memory>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "support/find_item.h"

namespace Fixtures {

// A white window of a QML engine with an empty host item, where the statement tests create the
// items they render and grab.
class SceneHost final
{
public:
    SceneHost()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Window\nWindow { width: 400; height: 300; color: \"white\";"
                          " visible: true; Item { objectName: \"host\"; anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/scene_host.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (window)
            host = TestSupport::sceneItem(window.get(), QStringLiteral("host"));
    }

    bool show() { return window && host && QTest::qWaitForWindowExposed(window.get()); }

    // The window as drawn once the pending changes are rendered.
    QImage grab()
    {
        window->update();
        QTest::qWait(50);
        return window->grabWindow().convertToFormat(QImage::Format_ARGB32);
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *host = nullptr;
};

// Channels within tolerance, for antialiased and blended pixels.
inline bool near(const QColor &actual, const QColor &expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace Fixtures
