#include "misc/resource_file_path.h"

#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "misc/build_config.h"

namespace Misc {

QString resourceFilePath(const QString &fileName)
{
    constexpr bool prod = std::string_view(TRIVOLA_FLAVOUR) == "prod";
    const QString pattern
        = prod ? QStringLiteral("%1/../share/trivola/resources/%2") : QStringLiteral("%1/external_resources/%2");
    return pattern.arg(QCoreApplication::applicationDirPath(), fileName);
}

} // namespace Misc
