#pragma once

#include <QByteArray>
#include <QStringList>

namespace Misc {

// The lines of a UTF-8 text file without their line ends; empty (with a warning) when the file
// cannot be opened.
QStringList readLines(const QString &path);

// The whole file; empty (with a warning) when it cannot be opened.
QByteArray readFile(const QString &path);

} // namespace Misc
