#pragma once

#include <QStringList>

class QQuickWindow;

namespace TestSupport {

// What a person would see wrong in the window's layout, one line each; empty when it is sound:
// - a control or text overlapping another (neither inside the other);
// - one lying outside the window, or cut by a clipping parent that cannot scroll to the rest of it;
// - a text shown cut (elided) or running out of its own box.
// A layer hides what lies under it and is not compared with it: a modal popup's dimmer, and any item
// with a property "coversBelow" that is true (the backdrop of a card over the scene).
QStringList layoutDefects(QQuickWindow *window);

} // namespace TestSupport
