// The command line, parsed as main parses it: first before the application object exists (whether the
// arguments ask only for a text), then to run. The input is the arguments after the program's name,
// separated by NUL bytes, as the kernel hands them over.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include "app/command_line.h"
#include "fuzz/support/fuzz_environment.h"
#include "misc/build_config.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    QCoreApplication::setApplicationName(u"Trivola"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(TRIVOLA_VERSION));
    // The help and the version go to the standard output, at every input that asks for them.
    if (!std::freopen("/dev/null", "w", stdout))
        qFatal("Cannot silence the standard output");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments { u"trivola"_s };
    if (size > 0) {
        for (const QByteArray &argument : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0'))
            arguments.append(QString::fromLocal8Bit(argument));
    }
    CommandLine().asksOnlyForText(arguments);
    CommandLine commandLine;
    if (commandLine.process(arguments) != CommandLine::Outcome::Run)
        return 0;
    commandLine.forcedAllottedTime();
    commandLine.forcedSeed();
    commandLine.autostartTest();
    commandLine.autostartVariant();
    commandLine.takeScreenshots();
    commandLine.benchmark();
    commandLine.disableCountdown();
    commandLine.disableTelemetry();
    commandLine.firstScene();
    return 0;
}
