#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace TestSupport {

// The item named so: the root itself or the first below it, depth first through the items drawn in it.
// That tree also holds what repeaters and views made, which are no children of the objects that declared
// them. Null without a root or a match.
QQuickItem *findItem(QQuickItem *root, const QString &name);

// The first text item below root, depth first, that shows text and is visible; null without one.
QQuickItem *findShownText(QQuickItem *root, const QString &text);

// The first item below root, depth first, made by the scene of the statement or answer object: the
// root of that scene's item; null without one.
QQuickItem *findItemShowing(QQuickItem *root, const QObject *object);

// The "text" of root and of every item below it, depth first, shown or not; empty without a root.
QStringList textsUnder(QQuickItem *root);

// The item named so in the window's scene, as findItem finds it; a warning names a missing one, for the
// check that then fails on it.
QQuickItem *sceneItem(const QQuickWindow *window, const QString &name);

} // namespace TestSupport
