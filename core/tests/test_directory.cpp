#include "core/tests/test_directory.h"

namespace Core::Tests {

QString testDirectory(const QUuid &uuid)
{
    return QStringLiteral(":/tests/") + uuid.toString(QUuid::WithoutBraces) + u'/';
}

} // namespace Core::Tests
