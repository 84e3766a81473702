#include "fuzz/support/object_properties.h"

#include <QMetaProperty>
#include <QObject>
#include <QQmlListReference>
#include <QVariant>

namespace Fuzz {

namespace {

void readOwnProperties(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        // As a text binding shows it.
        property.read(object).toString();
        // Lists are read as a scene's Repeater reads them: the count, then each item.
        if (const QQmlListReference list(object, property.name()); list.isValid()) {
            for (qsizetype item = 0; item < list.count(); ++item)
                list.at(item);
        }
    }
}

} // namespace

void readProperties(QObject *root)
{
    readOwnProperties(root);
    for (QObject *descendant : root->findChildren<QObject *>())
        readOwnProperties(descendant);
}

} // namespace Fuzz
