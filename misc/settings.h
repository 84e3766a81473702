#pragma once

#include <QSettings>

namespace Misc {

// The program's one settings store (native format, user scope). Open one where needed, read or
// write a few keys, let it go: destruction writes pending changes.
class Settings final : public QSettings
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Settings)

public:
    Settings();
};

} // namespace Misc
