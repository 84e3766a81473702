#pragma once

#include <QList>
#include <QQmlListProperty>

namespace Models {

// A QML list over a list that the owner keeps: count and element access only, nothing that would let a
// scene change the list.
template <typename T> QQmlListProperty<T> readOnlyList(QObject *owner, const QList<T *> &list)
{
    const auto count
        = [](QQmlListProperty<T> *property) { return static_cast<const QList<T *> *>(property->data)->size(); };
    const auto at = [](QQmlListProperty<T> *property, qsizetype index) {
        return static_cast<const QList<T *> *>(property->data)->at(index);
    };
    // The data pointer is only ever read back as const.
    return { owner, const_cast<QList<T *> *>(&list), +count, +at };
}

} // namespace Models
