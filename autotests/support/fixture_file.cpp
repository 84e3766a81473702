/*
 * Reads test fixtures whole into memory and finds single hex values in a folder's key file by
 * going through its lines.
 */
#include "support/fixture_file.h"

#include <QFile>
#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

namespace TestSupport {

QByteArray fixtureFile(const char *folder, const char *name)
{
    QFile file(u"" TRIVOLA_TEST_DATA_DIR "/"_s + QLatin1String(folder) + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s/%s", folder, name);
    return file.readAll();
}

QByteArray fixtureHexValue(const char *folder, const char *key)
{
    const QList<QByteArray> lines = fixtureFile(folder, "key_iv.txt").split('\n');
    for (const QByteArray &line : lines) {
        // The '=' belongs to the prefix so that "iv" matches "iv=0A" but not "ivx=0A".
        if (line.startsWith(QByteArray(key) + '='))
            return QByteArray::fromHex(line.mid(qstrlen(key) + 1));
    }
    qFatal("no %s in %s/key_iv.txt", key, folder);
}

} // namespace TestSupport
