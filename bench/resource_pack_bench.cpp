// Loading a 64 MiB resource pack: read, decrypt and register, the work of the start-up load task.

#include <cstdlib>
#include <optional>

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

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
        writeFile(m_folder.filePath(u"payload.bin"_s), *payload);
        writeFile(m_folder.filePath(u"bench.qrc"_s),
            "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/bench\">"
            "<file>payload.bin</file></qresource></RCC>\n");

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

void loadResourcePack(benchmark::State &state)
{
    const Pack &source = pack();
    for (auto _ : state) {
        Misc::ResourcePack resourcePack(source.path());
        resourcePack.load();
        resourcePack.loadFuture().waitForFinished();
        if (!resourcePack.isRegistered()) {
            state.SkipWithError("the pack did not load");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}

// The work runs on a pool thread: measure wall-clock time, not this thread's CPU time.
BENCHMARK(loadResourcePack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    // One success line per iteration would drown the results.
    QLoggingCategory::setFilterRules(u"default.info=false"_s);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
