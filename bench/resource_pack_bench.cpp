// Loading a 64 MiB resource pack: read, decrypt and register, the work of the start-up load task, against
// OpenSSL's own single-thread decryption speed in 16 KiB blocks (what `openssl speed -evp aes-256-cbc -decrypt`
// measures, in CPU time as it does), in the same run. After the library's benchmarks, --ratio_runs=N (9 unless
// given) loads and decryptions interleaved, in alternating order, and prints the minimum, median and maximum of
// the throughput ratio and of the load's peak memory over the pack's size; then the same ratio for the first
// load in a fresh process, the one a launch does (its pool thread started, its code paged in), the peak memory
// of the pack tool making a pack of the same content over that content, and the first load of the build's own
// packs against a frame at 60 Hz.

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <openssl/evp.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include "bench/ratio_runs.h"
#include "misc/crypto.h"
#include "misc/pack_passphrase.h"
#include "misc/resource_pack.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype PayloadSize = 64 * 1024 * 1024;

[[noreturn]] void abortSetup(const QString &reason)
{
    QTextStream(stderr) << "resource_pack_bench setup failed: " << reason << Qt::endl;
    std::abort();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        abortSetup(u"could not write "_s + path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abortSetup(u"could not read "_s + path);
    return file.readAll();
}

// A pack of one 64 MiB random file, stored uncompressed (random data does not compress anyway), made once.
class Pack final
{
public:
    Pack()
    {
        if (!m_folder.isValid())
            abortSetup(u"no temporary folder"_s);
        const std::optional<QByteArray> payload = Misc::Crypto::randomBytes(PayloadSize);
        const std::optional<QByteArray> salt = Misc::Crypto::randomBytes(8);
        if (!payload || !salt)
            abortSetup(u"the random generator failed"_s);
        if (!QDir(m_folder.path()).mkdir(u"content"_s))
            abortSetup(u"no content folder"_s);
        writeFile(m_folder.filePath(u"content/payload.bin"_s), *payload);
        writeFile(m_folder.filePath(u"bench.qrc"_s),
            "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/bench\">"
            "<file alias=\"payload.bin\">content/payload.bin</file></qresource></RCC>\n");

        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/rcc"_s;
        const QString imagePath = m_folder.filePath(u"image.rcc"_s);
        if (QProcess::execute(
                rcc, { u"--binary"_s, u"--no-compress"_s, m_folder.filePath(u"bench.qrc"_s), u"-o"_s, imagePath })
            != 0)
            abortSetup(u"rcc failed"_s);

        const Misc::Crypto::CipherContext context = Misc::Crypto::newCipherContext();
        const std::optional<QByteArray> ciphertext = Misc::Crypto::encrypt(
            context.get(), readFile(imagePath), Misc::packPassphrase(), *salt, Misc::Crypto::Sha256, 1);
        if (!ciphertext)
            abortSetup(u"encryption failed"_s);
        m_path = m_folder.filePath(u"bench.pak"_s);
        writeFile(m_path, *salt + *ciphertext);
        m_size = QFile(m_path).size();
    }

    QString path() const { return m_path; }
    qint64 size() const { return m_size; }
    // The pack's one file, alone in a folder, as the pack tool takes its input.
    QString contentFolder() const { return m_folder.filePath(u"content"_s); }
    QString scratchPath() const { return m_folder.filePath(u"scratch.pak"_s); }

private:
    QTemporaryDir m_folder;
    QString m_path;
    qint64 m_size = 0;
};

const Pack &pack()
{
    static const Pack instance;
    return instance;
}

bool loadOnce(const QString &path)
{
    Misc::ResourcePack resourcePack(path);
    resourcePack.load();
    resourcePack.loadFuture().waitForFinished();
    return resourcePack.isRegistered();
}

// The same bytes as the pack decrypted the way OpenSSL's speed test does: one thread, one 16 KiB block in place
// again and again, in the cache.
bool opensslDecrypt(qint64 bytes)
{
    static constexpr int Block = 16 * 1024;
    static const std::array<unsigned char, 32> key {};
    static const std::array<unsigned char, 16> iv {};
    static std::array<unsigned char, Block> block {};
    const Misc::Crypto::CipherContext context = Misc::Crypto::newCipherContext();
    bool ok = context
        && EVP_DecryptInit_ex(
               context.get(), Misc::Crypto::cipher(Misc::Crypto::Aes256Cbc), nullptr, key.data(), iv.data())
            == 1
        && EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1;
    for (qint64 done = 0; ok && done < bytes; done += Block) {
        int written = 0;
        ok = EVP_DecryptUpdate(context.get(), block.data(), &written, block.data(), Block) == 1;
    }
    benchmark::DoNotOptimize(block);
    return ok;
}

void loadResourcePack(benchmark::State &state)
{
    const Pack &source = pack();
    for (auto _ : state) {
        if (!loadOnce(source.path())) {
            state.SkipWithError("the pack did not load");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}

void opensslSpeed(benchmark::State &state)
{
    const Pack &source = pack();
    for (auto _ : state) {
        if (!opensslDecrypt(source.size())) {
            state.SkipWithError("OpenSSL failed to decrypt");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}

// The work runs on a pool thread: measure wall-clock time, not this thread's CPU time.
BENCHMARK(loadResourcePack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(opensslSpeed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The flag that makes the benchmark a child of its own that loads one pack and prints the seconds it took.
constexpr std::string_view firstLoadFlag = "--first_load=";
constexpr double frameSeconds = 1.0 / 60;

// In the child: one load, as the program's start-up does it, in a process that has loaded nothing before.
int printFirstLoad(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    if (!loadOnce(path))
        return 1;
    QTextStream(stdout) << double(timer.nsecsElapsed()) / 1e9 << Qt::endl;
    return 0;
}

// The seconds that the first load of the pack took in a fresh process, or none when the child failed.
std::optional<double> firstLoadSeconds(const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(firstLoadFlag) + path });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double seconds = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

// A field of /proc/self/status in KiB, 0 when there is none.
qint64 statusKib(QByteArrayView field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().chopped(3).trimmed().toLongLong();
    }
    return 0;
}

// Sets the peak resident size back to the current one, so that the next reading is the peak of what follows.
bool resetPeakMemory()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// OpenSSL's speed test counts the CPU time of its thread, not the wall clock: on a shared machine the wall clock
// also counts the time the thread waits for a core, which after a load on every thread is long.
double cpuSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// OpenSSL's decryption of that many bytes in this thread's CPU time, none when it failed.
std::optional<double> opensslCpuSeconds(qint64 bytes)
{
    const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    if (!opensslDecrypt(bytes))
        return std::nullopt;
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

// Machines are shared: each run times both sides back to back, the first side alternating, so that a change of
// load between runs moves both.
int printRatios(int runs)
{
    const Pack &source = pack();
    const double megabytes = double(source.size()) / 1e6;
    std::vector<double> throughputRatios;
    std::vector<double> loadMBps;
    std::vector<double> opensslMBps;
    std::vector<double> peakRatios;
    // How many threads the load kept busy on average: its CPU time over its wall time.
    std::vector<double> loadThreads;
    for (int run = 0; run < runs; ++run) {
        double loadSeconds = 0;
        double opensslSeconds = 0;
        qint64 peakKib = 0;
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer timer;
            if ((side + run) % 2 == 0) {
                const bool reset = resetPeakMemory();
                const qint64 before = statusKib("VmRSS:");
                const double cpuStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
                timer.start();
                if (!loadOnce(source.path()))
                    return 1;
                loadSeconds = seconds(timer);
                loadThreads.push_back((cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / loadSeconds);
                peakKib = reset ? statusKib("VmHWM:") - before : 0;
            } else {
                const std::optional<double> seconds = opensslCpuSeconds(source.size());
                if (!seconds)
                    return 1;
                opensslSeconds = *seconds;
            }
        }
        throughputRatios.push_back(opensslSeconds / loadSeconds);
        loadMBps.push_back(megabytes / loadSeconds);
        opensslMBps.push_back(megabytes / opensslSeconds);
        if (peakKib > 0)
            peakRatios.push_back(double(peakKib) * 1024 / double(source.size()));
    }
    QTextStream(stdout) << runs << " interleaved runs, pack of " << source.size() << " bytes" << Qt::endl;
    Bench::printSpread("pack load MB/s", loadMBps);
    Bench::printSpread("OpenSSL decrypt MB/s", opensslMBps);
    Bench::printSpread("pack load throughput / OpenSSL decrypt", throughputRatios);
    Bench::printSpread("pack load CPU time / wall time", loadThreads);
    if (peakRatios.empty())
        QTextStream(stdout) << "peak memory: the peak resident size cannot be reset here" << Qt::endl;
    else
        Bench::printSpread("pack load peak memory / pack size", peakRatios);
    return 0;
}

// The peak resident size, in bytes, of a run of the pack tool over the folder, the resource compiler that it
// runs included (the kernel folds a waited-for child's peak into its parent's); none when the tool failed.
std::optional<double> packToolPeakBytes(const QString &folder, const QString &output)
{
    const QByteArray tool = TRIVOLA_PACK_TOOL;
    const QByteArray input = QFile::encodeName(folder);
    const QByteArray pack = QFile::encodeName(output);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(tool.constData(), tool.constData(), input.constData(), pack.constData(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return double(usage.ru_maxrss) * 1024;
}

// The first load in a fresh process against a decryption in this one, interleaved as above; then the first
// load of each of the build's packs against a frame.
int printFirstLoadRatios(int runs)
{
    const Pack &source = pack();
    std::vector<double> throughputRatios;
    for (int run = 0; run < runs; ++run) {
        std::optional<double> loadSeconds;
        double opensslSeconds = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side + run) % 2 == 0) {
                loadSeconds = firstLoadSeconds(source.path());
                if (!loadSeconds)
                    return 1;
            } else {
                const std::optional<double> seconds = opensslCpuSeconds(source.size());
                if (!seconds)
                    return 1;
                opensslSeconds = *seconds;
            }
        }
        throughputRatios.push_back(opensslSeconds / *loadSeconds);
    }
    Bench::printSpread("first pack load in a fresh process throughput / OpenSSL decrypt", throughputRatios);
    std::vector<double> toolPeaks;
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> peak = packToolPeakBytes(source.contentFolder(), source.scratchPath());
        if (!peak)
            return 1;
        toolPeaks.push_back(*peak / double(PayloadSize));
    }
    Bench::printSpread("pack tool peak memory / content", toolPeaks);
    for (const char *name : { "main", "tests" }) {
        const QString path = u"" TRIVOLA_PACK_FOLDER "/%1.pak"_s.arg(QLatin1StringView(name));
        std::vector<double> frames;
        for (int run = 0; run < runs; ++run) {
            const std::optional<double> seconds = firstLoadSeconds(path);
            if (!seconds)
                return 1;
            frames.push_back(*seconds / frameSeconds);
        }
        Bench::printSpread(
            qPrintable(u"first load of %1.pak in a fresh process / a frame at 60 Hz"_s.arg(QLatin1StringView(name))),
            frames);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // One success line per iteration would drown the results.
    QLoggingCategory::setFilterRules(u"default.info=false"_s);
    if (argc == 2 && std::string_view(argv[1]).starts_with(firstLoadFlag))
        return printFirstLoad(QString::fromLocal8Bit(argv[1] + firstLoadFlag.size()));
    const QCoreApplication application(argc, argv);
    const int ratioRuns = Bench::takeRatioRuns(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ratioRuns <= 0)
        return 0;
    const int failed = printRatios(ratioRuns);
    return failed != 0 ? failed : printFirstLoadRatios(ratioRuns);
}
