/*
 * Builds a kind's resource path, with the trailing slash that questionFilePath requires.
 */
#include "core/tests/test_directory.h"

using namespace Qt::StringLiterals;

namespace Core::Tests {

QString testDirectory(const QUuid &uuid)
{
    return u":/tests/"_s + uuid.toString(QUuid::WithoutBraces) + u'/';
}

} // namespace Core::Tests
