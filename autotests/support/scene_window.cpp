/*
 * Drives a window with synthetic key and mouse events and reads the scene back through object
 * names and dynamic properties. The window is held weakly, so it may be destroyed or replaced
 * between calls, but the input methods need a live one. Clicks by name go through the item lookup,
 * while arrowTo() and tabTo() are loops over press() that look at the scene's state after every
 * key.
 */
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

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

// The named item has to exist, as the lookup's result is used unchecked.
QString SceneWindow::text(const char *name) const
{
    return item(name)->property("text").toString();
}

QQuickItem *SceneWindow::delegate(QQuickItem *view, int index)
{
    QQuickItem *found = nullptr;
    // Called by name through the meta-object, as the views' C++ classes are not public. The result
    // stays null when the view has no such method or no delegate for the row.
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

void SceneWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // Pending layout is settled first, so that the key meets the scene as it now stands.
    waitForLayout();
    QTest::keyClick(m_window, key, modifiers);
}

QQuickItem *SceneWindow::focusedItem() const
{
    return m_window ? m_window->activeFocusItem() : nullptr;
}

void SceneWindow::arrowTo(QQuickItem *view, int index) const
{
    const int count = view->property("count").toInt();
    // The count bounds the presses, so an index out of range ends the loop: from row 1 to row 3 of
    // 5 takes two Downs, while index 9 stops after five.
    for (int steps = 0; steps < count && view->property("currentIndex").toInt() != index; ++steps)
        press(view->property("currentIndex").toInt() < index ? Qt::Key_Down : Qt::Key_Up);
}

void SceneWindow::tabTo(const char *name) const
{
    QQuickItem *target = item(name);
    QVERIFY(target);
    const auto reached = [this, target] {
        // Focus often sits on an inner part of a control, so the parents of the focused item count
        // as well.
        for (QQuickItem *focused = focusedItem(); focused; focused = focused->parentItem()) {
            if (focused == target)
                return true;
        }
        return false;
    };
    // The chain of a scene is far shorter than this; a target off the chain would loop for ever.
    constexpr int longestChain = 200;
    for (int presses = 0; !reached() && presses < longestChain; ++presses)
        press(Qt::Key_Tab);
    // The loop also ends at its bound, hence this second check. A failure returns from this method
    // alone, and the calling test function runs on.
    QVERIFY2(reached(), qPrintable(u"Tab never reaches "_s + QLatin1String(name)));
}

void SceneWindow::resize(QSize size) const
{
    m_window->resize(size);
    // A window system may apply the new size later, so the content item is polled until it has it.
    QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
    waitForLayout();
}

} // namespace TestSupport
