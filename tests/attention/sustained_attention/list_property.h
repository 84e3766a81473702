/*
 * Exposes a C++ list to QML through count and at functions alone, leaving it no append or clear to
 * call.
 */
#pragma once

#include <QList>
#include <QQmlListProperty>

namespace Tests::Attention::SustainedAttention {

// A list that QML reads and cannot change.
template <typename T> QQmlListProperty<T> readOnlyList(QObject *owner, const QList<T *> &list)
{
    // Only the list's address is kept, so the list must outlive the property.
    return QQmlListProperty<T>(
        owner, const_cast<QList<T *> *>(&list),
        [](QQmlListProperty<T> *property) { return static_cast<const QList<T *> *>(property->data)->size(); },
        [](QQmlListProperty<T> *property, qsizetype index) {
            return static_cast<const QList<T *> *>(property->data)->at(index);
        });
}

} // namespace Tests::Attention::SustainedAttention
