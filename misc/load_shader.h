#pragma once

#include <QString>
#include <QtGui/private/qshader_p.h>

namespace Misc {

// The compiled shader ":/shaders/<fileName>" embedded in the executable. A shader that cannot be
// opened ends the process: the build embeds every shader, so a missing one is a broken build. One
// that does not deserialise is returned invalid, with a critical message.
QShader loadShader(const QString &fileName);

} // namespace Misc
