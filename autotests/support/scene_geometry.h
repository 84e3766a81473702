#pragma once

#include <QList>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace TestSupport {

// What a person would see wrong in the window's layout, one line each; empty when it is sound:
// - a control or text overlapping another (neither inside the other);
// - one lying outside the window, or cut by a clipping parent that cannot scroll to the rest of it;
// - a text shown cut (elided) or running out of its own box.
// A layer hides what lies under it and is not compared with it: a modal popup's dimmer, and any item
// with a property "coversBelow" that is true (the backdrop of a card over the scene).
QStringList layoutDefects(QQuickWindow *window);

// The controls that a person cannot reach without scrolling, one line each: those not wholly inside the
// window and the visible part of every clipping parent (a scrolling area's view).
QStringList controlsOutOfView(const QList<QQuickItem *> &controls);

} // namespace TestSupport
