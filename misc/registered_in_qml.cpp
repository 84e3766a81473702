/*
 * Derives QML names from C++ class names and judges the type id that a registration returned.
 */
#include "misc/registered_in_qml.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace Misc {

QByteArray qmlElementName(const QByteArray &className)
{
    // Without a colon lastIndexOf gives -1, so the whole name is kept.
    return className.mid(className.lastIndexOf(':') + 1);
}

QByteArray qmlModuleUri(const QByteArray &className)
{
    const qsizetype separator = className.lastIndexOf("::");
    if (separator < 0)
        return className;
    return className.left(separator).replace("::", ".");
}

bool checkQmlRegistration(int typeId, const char *className, const char *policy)
{
    // After a false result registerInQml tries again when called next.
    if (typeId >= 0)
        return true;
    qWarning().noquote() << className << u"(%1) could not be registered in QML"_s.arg(QLatin1String(policy));
    return false;
}

} // namespace Misc
