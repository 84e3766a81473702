/*
 * Opens the user's native settings under the application's organization name, or under its
 * organization domain when that name is empty.
 */
#include "misc/settings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

QString organization()
{
    const QString name = QCoreApplication::organizationName();
    return name.isEmpty() ? QCoreApplication::organizationDomain() : name;
}

} // namespace

Settings::Settings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, organization(), u"Trivola"_s)
{ }

} // namespace Misc
