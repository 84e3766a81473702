#include "fuzz/support/resource_tree.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

#include "misc/file_functions.h"

namespace Fuzz {

namespace {

// A file is split into lines, as the kinds read their banks, only up to this size: a well-formed image
// of a few kilobytes can hold a file of tens of megabytes (a zstd block of one repeated byte), whose
// millions of lines cost memory in proportion to what the file really holds, which is no defect.
constexpr qint64 maximumLinesFileSize = 1024 * 1024;

QDirIterator filesBelow(const QString &root)
{
    return QDirIterator(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
}

} // namespace

void readResourceTree(const QString &root, const QSet<QString> &skipped)
{
    for (QDirIterator files = filesBelow(root); files.hasNext();) {
        const QString path = files.next();
        if (skipped.contains(path))
            continue;
        const QFileInfo info = files.fileInfo();
        info.lastModified();
        Misc::readFile(path);
        if (info.size() <= maximumLinesFileSize)
            Misc::readLines(path);
    }
}

QSet<QString> resourceFiles(const QString &root)
{
    QSet<QString> paths;
    for (QDirIterator files = filesBelow(root); files.hasNext();)
        paths.insert(files.next());
    return paths;
}

} // namespace Fuzz
