#pragma once

#include <QString>

#include "devserver/kind_file.h"

// The kind that a per-kind test is built for: TRIVOLA_KIND_FILE names its catalogue file, such as
// ":/kinds/space/rotating_maze.json".
namespace KindUnderTest {

inline QString filePath()
{
    using namespace Qt::StringLiterals;
    return u"" TRIVOLA_KIND_FILE ""_s;
}

// "space/rotating_maze" of ":/kinds/space/rotating_maze.json".
inline QString name()
{
    return filePath().section(u'/', -2).section(u'.', 0, 0);
}

// The catalogue file read; a file that does not read ends the test.
inline DevServer::KindFile readFile()
{
    QString error;
    std::optional<DevServer::KindFile> file = DevServer::KindFile::read(filePath(), &error);
    if (!file)
        qFatal("%s: %s", qPrintable(filePath()), qPrintable(error));
    return *file;
}

} // namespace KindUnderTest
