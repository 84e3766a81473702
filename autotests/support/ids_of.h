#pragma once

#include <QStringList>

namespace TestSupport {

// The ids of the objects, in their order.
QStringList idsOf(const auto &objects)
{
    QStringList ids;
    for (const auto *object : objects)
        ids.append(object->id());
    return ids;
}

} // namespace TestSupport
