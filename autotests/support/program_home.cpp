/*
 * Runs the built program as a child process whose cache and settings lie in a temporary folder,
 * and collects its output, log, exit code and duration. install() comes before pack(), as it makes
 * the folder the packs are written to, and it also switches run() to the copied executable.
 */
#include "support/program_home.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

// The build defines the path as a string literal; placed between two others, it joins them into
// one UTF-16 literal.
const QString binaryDir = u"" TRIVOLA_BINARY_DIR ""_s;

} // namespace

bool ProgramHome::isValid() const
{
    return m_home.isValid();
}

QString ProgramHome::filePath(const QString &name) const
{
    return m_home.filePath(name);
}

bool ProgramHome::install()
{
    // QFile::copy does not overwrite, so this can succeed only once per home.
    m_installed = QFile::copy(binaryDir + u"/trivola"_s, filePath(u"trivola"_s))
        && QDir(m_home.path()).mkpath(u"external_resources"_s);
    return m_installed;
}

bool ProgramHome::pack(const QString &folder, const QString &name) const
{
    QProcess tool;
    tool.start(binaryDir + u"/trivola-pack"_s,
        { u"--rcc"_s, u"" TRIVOLA_RCC ""_s, folder, filePath(u"external_resources/"_s + name) });
    // False also when the tool could not start or took more than a minute.
    const bool ok = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ok)
        qWarning() << tool.readAllStandardError();
    return ok;
}

ProgramHome::Run ProgramHome::run(const QStringList &arguments, int expectedExitCode, const EnvironmentChange &change,
    const WhileRunning &whileRunning)
{
    const QString cache = filePath(u"cache"_s);
    // Logs of an earlier run would otherwise be picked up as this run's. The settings folder is
    // kept, so settings carry over between runs.
    QDir(cache).removeRecursively();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CACHE_HOME"_s, cache);
    environment.insert(u"XDG_CONFIG_HOME"_s, filePath(u"config"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Applied last, so it can override any of the values set above.
    if (change)
        change(environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(m_installed ? filePath(u"trivola"_s) : binaryDir + u"/trivola"_s, arguments);
    if (whileRunning && process.waitForStarted())
        whileRunning(process);
    Run run;
    // Waits up to 90 seconds while events are processed, so timers and sockets of the test keep
    // working.
    const bool ended = QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 90000);
    if (!ended) {
        process.kill();
        // Waits for the killed process to be gone, so that its remaining output can be read below.
        process.waitForFinished();
    }
    run.elapsedMs = elapsed.elapsed();
    // A program killed here gets -1 as well, whatever its exit status says.
    run.exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    QDirIterator logs(cache, { u"*.log"_s }, QDir::Files, QDirIterator::Subdirectories);
    // Only the first log found is read; without one, run.log stays empty.
    if (logs.hasNext()) {
        QFile log(logs.next());
        if (log.open(QIODevice::ReadOnly | QIODevice::Text))
            run.log = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // What it wrote tells where it stood.
    if (!ended)
        qWarning().noquote() << u"the program did not end; its log:\n"_s + run.log.join(u'\n');
    else if (run.exitCode != expectedExitCode)
        qWarning().noquote() << run.err;
    return run;
}

} // namespace TestSupport
