#include "fuzz/support/fuzz_environment.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Fuzz {

namespace {

QTemporaryDir &scratch()
{
    // Removed at a normal exit; a crash leaves it behind with the reproducer.
    static QTemporaryDir folder(QDir::tempPath() + u"/trivola-fuzz-XXXXXX"_s);
    if (!folder.isValid())
        qFatal("No temporary folder: %s", qPrintable(folder.errorString()));
    return folder;
}

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt aborts after a fatal message, which libFuzzer reports as a crash of the input.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "Fatal: %s\n", qPrintable(message));
}

} // namespace

void setUpEnvironment()
{
    if (qEnvironmentVariableIsEmpty("TRIVOLA_FUZZ_VERBOSE"))
        qInstallMessageHandler(dropMessage);
    const QString home = scratch().path();
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" }) {
        const QString folder = home + u'/' + QLatin1String(variable).toString().toLower();
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString writeScratchFile(const QString &name, QByteArrayView bytes)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

} // namespace Fuzz
