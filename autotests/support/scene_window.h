#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QString>

class QQuickItem;

namespace TestSupport {

// What a test does in the window of a scene, as a candidate would: it finds the items by object name,
// reads their texts, clicks them once the window has laid out what changed, and types.
class SceneWindow
{
public:
    explicit SceneWindow(QQuickWindow *window = nullptr);

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    // The item of that object name, as sceneItem finds it.
    QQuickItem *item(const char *name) const;
    // The "text" property of the item of that object name.
    QString text(const char *name) const;
    // The delegate that a view made for the row, or null.
    static QQuickItem *delegate(QQuickItem *view, int index);

    // As waitForLayout and clickItem do in the window.
    void waitForLayout() const;
    void click(QQuickItem *target) const;
    void click(const char *name) const;
    // Types the Latin-1 text, key by key.
    void type(const QString &text) const;
    // Presses and releases the key in the window, once it has laid out what changed.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    // The item with the keyboard focus, or null.
    QQuickItem *focusedItem() const;
    // Presses Tab until the named item, or an item inside it, has the keyboard focus; fails the test
    // when a whole round of the window's focus chain does not reach it.
    void tabTo(const char *name) const;
    // Presses Up or Down until the view that has the keyboard has the row of that index current; a row
    // out of the view's range stops at its end.
    void arrowTo(QQuickItem *view, int index) const;
    // Resizes the window and waits until the scene has laid itself out again.
    void resize(QSize size) const;

private:
    QPointer<QQuickWindow> m_window;
};

} // namespace TestSupport
