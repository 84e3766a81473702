/*
 * Reads text files whole or split into lines, both through one opening helper that logs failures.
 */
#include "misc/file_functions.h"

#include <QDebug>
#include <QFile>

namespace Misc {

namespace {

bool openForReading(QFile &file)
{
    // Text mode turns "\r\n" into "\n", also for readFile.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    qWarning() << "Cannot open" << file.fileName() << ":" << file.errorString();
    return false;
}

} // namespace

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!openForReading(file))
        return {};
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // The last line may lack its "\n"; "a\n\nb" gives "a", "" and "b".
        if (line.endsWith('\n'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    return lines;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!openForReading(file))
        return {};
    return file.readAll();
}

} // namespace Misc
