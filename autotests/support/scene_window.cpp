#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include "support/find_item.h"
#include "support/scene_click.h"

namespace TestSupport {

SceneWindow::SceneWindow(QQuickWindow *window)
    : m_window(window)
{ }

QQuickWindow *SceneWindow::window() const
{
    return m_window;
}

void SceneWindow::setWindow(QQuickWindow *window)
{
    m_window = window;
}

QQuickItem *SceneWindow::item(const char *name) const
{
    return sceneItem(m_window, QLatin1String(name));
}

QString SceneWindow::text(const char *name) const
{
    return item(name)->property("text").toString();
}

QQuickItem *SceneWindow::delegate(QQuickItem *view, int index)
{
    QQuickItem *found = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, index));
    return found;
}

void SceneWindow::waitForLayout() const
{
    ::waitForLayout(m_window);
}

void SceneWindow::click(QQuickItem *target) const
{
    clickItem(m_window, target);
}

void SceneWindow::click(const char *name) const
{
    click(item(name));
}

void SceneWindow::type(const QString &text) const
{
    for (const char character : text.toLatin1())
        QTest::keyClick(m_window, character);
}

} // namespace TestSupport
