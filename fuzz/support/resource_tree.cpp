#include "fuzz/support/resource_tree.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

#include "misc/file_functions.h"

namespace Fuzz {

namespace {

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
        info.size();
        info.lastModified();
        Misc::readFile(path);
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
