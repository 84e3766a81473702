/*
 * Builds the path from the executable's folder, without checking that the file exists.
 */
#include "misc/resource_file_path.h"

#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "misc/build_config.h"

using namespace Qt::StringLiterals;

namespace Misc {

QString resourceFilePath(const QString &fileName)
{
    constexpr bool prod = std::string_view(TRIVOLA_FLAVOUR) == "prod";
    const QString pattern = prod ? u"%1/../share/trivola/resources/%2"_s : u"%1/external_resources/%2"_s;
    // Both arguments are filled in at once, so a "%2" within the folder's path stays as it is.
    return pattern.arg(QCoreApplication::applicationDirPath(), fileName);
}

} // namespace Misc
