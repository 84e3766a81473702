#pragma once

#include <QByteArray>

namespace Misc {

// The passphrase of the resource packs: the environment variable TRIVOLA_PACK_PASSPHRASE when it is set and not
// empty, else the build's default. A key: it is never logged, shown in an error or passed on a command line.
QByteArray packPassphrase();

} // namespace Misc
