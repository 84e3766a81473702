#pragma once

#include <QSet>
#include <QString>

namespace Fuzz {

// Reads every file below root (":/..."), as the program reads the files of a registered pack: each one's
// size and time, its bytes whole and line by line. Files whose path is in skipped are only listed.
void readResourceTree(const QString &root, const QSet<QString> &skipped = {});

// The paths of the files below root, for readResourceTree's skipped.
QSet<QString> resourceFiles(const QString &root);

} // namespace Fuzz
