#pragma once

#include <QString>
#include <QUuid>

namespace Core::Tests {

// The folder of a test kind in the test pack, ":/tests/<uuid>/": its scene and its content.
QString testDirectory(const QUuid &uuid);

} // namespace Core::Tests
