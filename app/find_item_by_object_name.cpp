#include "app/find_item_by_object_name.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/application.h"

namespace Misc {

namespace {

QQuickItem *matchOrSearchBelow(QQuickItem *candidate, const QString &name)
{
    if (candidate->objectName() == name)
        return candidate;
    return findItemByObjectName(candidate, name);
}

} // namespace

QQuickItem *findItemByObjectName(const QString &name)
{
    const QQuickWindow *window = Application::mainWindow();
    if (!window)
        return nullptr;
    QQuickItem *content = window->contentItem();
    return content ? matchOrSearchBelow(content, name) : nullptr;
}

QQuickItem *findItemByObjectName(const QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    const QList<QQuickItem *> visualChildren = item->childItems();
    for (QQuickItem *child : visualChildren) {
        if (QQuickItem *found = matchOrSearchBelow(child, name))
            return found;
    }
    // Items that belong to this one without being drawn in it, such as those of a component not shown yet.
    // The visual children among them were searched already: searching them again at every level would
    // take time exponential in the depth of the scene.
    const QObjectList children = item->children();
    for (QObject *object : children) {
        if (auto *child = qobject_cast<QQuickItem *>(object); child && child->parentItem() != item) {
            if (QQuickItem *found = matchOrSearchBelow(child, name))
                return found;
        }
    }
    return nullptr;
}

} // namespace Misc
