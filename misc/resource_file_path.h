#pragma once

class QString;

namespace Misc {

// Full path of an installed resource pack file ("main.pak", "tests.pak"): beside the executable in the "local"
// flavour, in the shared data folder of the installation in the "prod" flavour.
QString resourceFilePath(const QString &fileName);

} // namespace Misc
