#pragma once

#include <QString>

class QQuickItem;

namespace Misc {

// The first item named so in the main window's scene, depth first, or null.
QQuickItem *findItemByObjectName(const QString &name);
// The first item named so below the item, depth first: its visual children come before the items among
// its other children, each searched to the bottom before the next.
QQuickItem *findItemByObjectName(const QQuickItem *item, const QString &name);

} // namespace Misc
