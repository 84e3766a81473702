#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace Tests::Verbal {

// The lines of the text file at path split on separator, empty parts kept and nothing trimmed. Blank
// lines are left out; a line of fewer than minimumParts parts, or whose first minimumParts parts are
// not all filled, is skipped with a warning that names it. A file that cannot be read gives none, with
// the reader's warning.
std::vector<QStringList> splitLines(const QString &path, const QString &separator, qsizetype minimumParts);

} // namespace Tests::Verbal
