/*
 * Searches a Qt Quick scene recursively through childItems(), the tree of what is drawn. Each
 * search tests an item before its children and takes the children in order, so the outermost match
 * of a branch wins. A null root or window is accepted and counts as nothing found.
 */
#include "support/find_item.h"

#include <QDebug>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace TestSupport {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *findShownText(QQuickItem *root, const QString &text)
{
    // A hidden item ends its branch, since isVisible() is false for everything inside it as well.
    // Opacity plays no part: a fully transparent text still counts as visible.
    if (!root || !root->isVisible())
        return nullptr;
    // Other items, such as buttons, have a "text" property too; the class check leaves them out
    // and goes on to the text item that draws their label.
    if (root->property("text").toString() == text && root->inherits("QQuickText"))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findShownText(child, text))
            return found;
    }
    return nullptr;
}

QQuickItem *findItemShowing(QQuickItem *root, const QObject *object)
{
    if (!root)
        return nullptr;
    // Items not created from QML have no context; for them the search goes straight on to the
    // children.
    if (const QQmlContext *context = qmlContext(root)) {
        for (const char *name : { "answer", "statement" }) {
            // The object must not be null: a context without the name gives a null pointer too,
            // which would compare equal and match the wrong item.
            if (context->contextProperty(QString::fromLatin1(name)).value<QObject *>() == object)
                return root;
        }
    }
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItemShowing(child, object))
            return found;
    }
    return nullptr;
}

QQuickItem *sceneItem(const QQuickWindow *window, const QString &name)
{
    QQuickItem *found = window ? findItem(window->contentItem(), name) : nullptr;
    if (!found)
        qWarning() << "No item" << name;
    return found;
}

QStringList textsUnder(QQuickItem *root)
{
    QStringList texts;
    if (!root)
        return texts;
    // An item without the property adds nothing, while one whose text is empty adds an empty
    // string.
    if (const QVariant text = root->property("text"); text.isValid())
        texts.append(text.toString());
    for (QQuickItem *child : root->childItems())
        texts.append(textsUnder(child));
    return texts;
}

} // namespace TestSupport
