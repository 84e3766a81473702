// Start-up of the program to its main scene's first frame, against a bare Qt Quick window of the same size
// (bare_quick_window), each started as a user would: in a home of its own (config, cache, data and runtime
// folders in a temporary folder) on the display's X server, and not for the first time: a first start of
// each, not counted, fills the caches that a user's later starts find (the graphics driver's and Qt's shader
// caches, the settings). The program starts offline (its server address leads nowhere), which shows the main
// scene signed out. --ratio_runs=N (9 unless given) runs both N times, in alternating order, each until the
// first frame it reports; at that moment the process is stopped and its CPU time and peak resident size are
// read. Prints the minimum, median and maximum of the ratios of wall time, CPU time and peak memory, and of
// the figures of each side.

#include <signal.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench/ratio_runs.h"

using namespace Qt::StringLiterals;

namespace {

const QString binaryDir = u"" TRIVOLA_BINARY_DIR ""_s;
constexpr int FirstFrameTimeoutMs = 120000;

struct Start
{
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMib = 0;
};

// The peak resident size of a process, in MiB, from its status.
std::optional<double> peakMib(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().chopped(3).trimmed().toDouble() / 1024;
    }
    return std::nullopt;
}

// The user and system CPU time of a process and of its threads, ended ones included, in seconds.
std::optional<double> cpuSeconds(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command's name, in parentheses, may hold spaces: utime and stime, the 14th and 15th fields, are the
    // 12th and 13th after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Starts the executable in the home and waits for the first frame it reports on standard error.
std::optional<Start> startOnce(const QString &executable, const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    // Qt wants the runtime folder private.
    QDir(home.path()).mkdir(u"runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    // Nothing listens there: the program works offline, and nothing leaves the machine.
    environment.insert(u"TRIVOLA_SERVER_URL"_s, u"http://127.0.0.1:9"_s);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start(executable, {});
    std::optional<Start> start;
    while (!start && process.waitForReadyRead(FirstFrameTimeoutMs)) {
        while (process.canReadLine() && !start) {
            if (!process.readLine().contains("First frame"))
                continue;
            const double wallSeconds = double(timer.nsecsElapsed()) / 1e9;
            // Stopped where it is, so that what it does after the frame counts for nothing.
            ::kill(pid_t(process.processId()), SIGSTOP);
            const std::optional<double> cpu = cpuSeconds(process.processId());
            const std::optional<double> peak = peakMib(process.processId());
            if (cpu && peak)
                start = Start { wallSeconds, *cpu, *peak };
        }
    }
    process.kill();
    process.waitForFinished();
    if (!start)
        QTextStream(stderr) << executable << " showed no first frame: " << process.readAllStandardError() << Qt::endl;
    return start;
}

// One figure of each start, or of each start over the other side's start of the same run.
std::vector<double> figures(
    const std::vector<Start> &starts, double Start::*figure, const std::vector<Start> &over = {})
{
    std::vector<double> values;
    for (std::size_t i = 0; i < starts.size(); ++i)
        values.push_back(starts[i].*figure / (over.empty() ? 1.0 : over[i].*figure));
    return values;
}

// Machines are shared: each run starts both back to back, the first alternating, so that a change of load
// between runs moves both.
int printRatios(int runs)
{
    const QString program = binaryDir + u"/trivola"_s;
    const QString bare = binaryDir + u"/bare_quick_window"_s;
    const QTemporaryDir programHome;
    const QTemporaryDir bareHome;
    if (!programHome.isValid() || !bareHome.isValid() || !startOnce(program, programHome) || !startOnce(bare, bareHome))
        return 1;
    std::vector<Start> programStarts;
    std::vector<Start> bareStarts;
    for (int run = 0; run < runs; ++run) {
        for (int side = 0; side < 2; ++side) {
            const bool programSide = (side + run) % 2 == 0;
            const std::optional<Start> start
                = startOnce(programSide ? program : bare, programSide ? programHome : bareHome);
            if (!start)
                return 1;
            (programSide ? programStarts : bareStarts).push_back(*start);
        }
    }
    QTextStream(stdout) << runs << " interleaved runs to the first frame" << Qt::endl;
    Bench::printSpread("program wall s", figures(programStarts, &Start::wallSeconds));
    Bench::printSpread("bare window wall s", figures(bareStarts, &Start::wallSeconds));
    Bench::printSpread("program CPU s", figures(programStarts, &Start::cpuSeconds));
    Bench::printSpread("bare window CPU s", figures(bareStarts, &Start::cpuSeconds));
    Bench::printSpread("program peak MiB", figures(programStarts, &Start::peakMib));
    Bench::printSpread("bare window peak MiB", figures(bareStarts, &Start::peakMib));
    Bench::printSpread("start-up wall time / bare window", figures(programStarts, &Start::wallSeconds, bareStarts));
    Bench::printSpread("start-up CPU time / bare window", figures(programStarts, &Start::cpuSeconds, bareStarts));
    Bench::printSpread(
        "peak memory at the first frame / bare window", figures(programStarts, &Start::peakMib, bareStarts));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = Bench::takeRatioRuns(argc, argv);
    const QCoreApplication application(argc, argv);
    return runs > 0 ? printRatios(runs) : 0;
}
