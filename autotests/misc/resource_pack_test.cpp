#include <atomic>
#include <thread>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include "misc/build_config.h"
#include "misc/pack_passphrase.h"
#include "misc/pack_passphrase_default.h"
#include "misc/resource_file_path.h"
#include "misc/resource_pack.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// Same as in autotests/data/packs/make_fixture.sh, which made the fixture pack with rcc and openssl.
const QByteArray FixturePassphrase = QByteArrayLiteral(
    "FixturePassphrase0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuv"
    "wxyzABCDEFGHIJKL");
const QString FixturePack = u"" TRIVOLA_TEST_DATA_DIR "/packs/fixture.pak"_s;
const QString HelloFile = u":/fixture/hello.txt"_s;
const QByteArray HelloText = "Hello from the fixture pack.\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectSuccessLine(const QString &path)
{
    QTest::ignoreMessage(QtInfoMsg,
        QRegularExpression(u"^Successfully loaded the resource pack \"%1\" within \\d+ ms in QThread"_s.arg(
            QRegularExpression::escape(path))));
}

// The line names the file and the cause, which the pack also keeps for the fallback window.
void expectFailureLine(const QString &path, const QString &cause)
{
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(u"^Failed to load the resource pack \"%1\" in QThread.* because: \"%2\"$"_s.arg(
            QRegularExpression::escape(path), cause)));
}

} // namespace

class ResourcePackTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passphraseComesFromTheEnvironment();
    void resourceFilePathFollowsTheFlavour();
    void newPackIsNotLoaded();
    void loadsAndRegistersAPackMadeByOpenssl();
    void loadsALargePackMadeByTheTool_data();
    void loadsALargePackMadeByTheTool();
    void failures_data();
    void failures();
    void refusesAHugeFileBeforeDecrypting();
    void destructionWaitsForARunningLoad();
    void openFileOutlivesItsPack();
    void secondLoadReplacesTheImage();
};

void ResourcePackTest::init()
{
    TestSupport::failOnUnexpectedWarnings();
    qputenv("TRIVOLA_PACK_PASSPHRASE", FixturePassphrase);
}

void ResourcePackTest::cleanup()
{
    qunsetenv("TRIVOLA_PACK_PASSPHRASE");
    QVERIFY(!QFile::exists(HelloFile));
}

void ResourcePackTest::passphraseComesFromTheEnvironment()
{
    QCOMPARE(Misc::packPassphrase(), FixturePassphrase);
    qputenv("TRIVOLA_PACK_PASSPHRASE", "");
    QCOMPARE(Misc::packPassphrase(), QByteArray(TRIVOLA_PACK_PASSPHRASE_DEFAULT));
    qunsetenv("TRIVOLA_PACK_PASSPHRASE");
    QCOMPARE(Misc::packPassphrase(), QByteArray(TRIVOLA_PACK_PASSPHRASE_DEFAULT));
    QVERIFY(QRegularExpression(u"^[A-Za-z0-9]{128}$"_s).match(QString::fromLatin1(Misc::packPassphrase())).hasMatch());
}

void ResourcePackTest::resourceFilePathFollowsTheFlavour()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString expected = QByteArrayView(TRIVOLA_FLAVOUR) == "prod"
        ? folder + u"/../share/trivola/resources/tests.pak"_s
        : folder + u"/external_resources/tests.pak"_s;
    QCOMPARE(Misc::resourceFilePath(u"tests.pak"_s), expected);
}

void ResourcePackTest::newPackIsNotLoaded()
{
    Misc::ResourcePack pack(FixturePack);
    QVERIFY(pack.loadFuture().isFinished());
    QVERIFY(!pack.isRegistered());
}

void ResourcePackTest::loadsAndRegistersAPackMadeByOpenssl()
{
    {
        Misc::ResourcePack pack(FixturePack);
        expectSuccessLine(FixturePack);
        pack.load();
        pack.loadFuture().waitForFinished();
        QVERIFY(pack.isRegistered());
        QCOMPARE(pack.failureCause(), QString());
        QCOMPARE(readAll(HelloFile), HelloText);
        QCOMPARE(readAll(u":/fixture/sub/data.txt"_s), QByteArray("Nested file of the fixture pack.\n"));
    }
    // cleanup() checks that the destroyed pack is no longer registered.
}

void ResourcePackTest::loadsALargePackMadeByTheTool_data()
{
    QTest::addColumn<int>("poolThreads");
    QTest::newRow("a pool thread a core") << QThread::idealThreadCount();
    // One CPU: the load runs on the pool's only thread, where its chunks must not wait for a thread.
    QTest::newRow("one pool thread") << 1;
}

// Incompressible content of a few MiB: its image spans several decryption chunks, read and decrypted apart. The
// tool stores it as it is, and compresses only the text beside it.
void ResourcePackTest::loadsALargePackMadeByTheTool()
{
    QFETCH(int, poolThreads);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(u"content/sub"_s));
    QByteArray large(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(large.data()), large.size() / 4);
    {
        QFile file(folder.filePath(u"content/sub/large.bin"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(large), large.size());
    }
    const QByteArray text = QByteArray("a line that comes back again and again\n").repeated(1000);
    {
        QFile file(folder.filePath(u"content/text.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    const QString path = folder.filePath(u"large.pak"_s);
    QProcess tool;
    tool.start(u"" TRIVOLA_PACK_TOOL ""_s, { u"--rcc"_s, u"" TRIVOLA_RCC ""_s, folder.filePath(u"content"_s), path });
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAllStandardError());
    QVERIFY(QFile(path).size() > 3 * 1024 * 1024);

    QThreadPool *const pool = QThreadPool::globalInstance();
    const auto restore = qScopeGuard([pool, threads = pool->maxThreadCount()] { pool->setMaxThreadCount(threads); });
    pool->setMaxThreadCount(poolThreads);
    Misc::ResourcePack pack(path);
    expectSuccessLine(path);
    pack.load();
    // A load that waits for a thread that never comes never ends: the pack could not even be destroyed.
    if (!QTest::qWaitFor([&pack] { return pack.loadFuture().isFinished(); }, 60000))
        qFatal("The load of the pack is stuck with %d pool threads", poolThreads);
    QVERIFY(pack.isRegistered());
    QVERIFY(readAll(u":/sub/large.bin"_s) == large);
    QCOMPARE(QResource(u":/sub/large.bin"_s).compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(readAll(u":/text.txt"_s) == text);
    QVERIFY(QResource(u":/text.txt"_s).compressionAlgorithm() != QResource::NoCompression);
}

void ResourcePackTest::failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("passphrase");
    // Patterns of the lines before the failure line, and of the cause that it names.
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("cause");

    const QByteArray pack = readAll(FixturePack);
    const QString tooShort = u"the file is too short for a pack: %1 bytes, fewer than the 24 of a salt and one "
                             u"cipher block"_s;
    const QString undecryptable = u"the file does not decrypt with the program's key: it is damaged or not a pack"_s;
    QTest::newRow("missing file") << QByteArray() << FixturePassphrase << QStringList()
                                  << u"the file cannot be opened: No such file or directory"_s;
    QTest::newRow("empty file") << QByteArray("") << FixturePassphrase << QStringList() << u"the file is empty"_s;
    QTest::newRow("shorter than the salt") << pack.left(5) << FixturePassphrase << QStringList() << tooShort.arg(5);
    QTest::newRow("salt only") << pack.left(8) << FixturePassphrase << QStringList() << tooShort.arg(8);
    QTest::newRow("salt and part of a block")
        << pack.left(23) << FixturePassphrase << QStringList() << tooShort.arg(23);
    QTest::newRow("cut inside a block")
        << pack.left(8 + 16 + 5) << FixturePassphrase << QStringList()
        << u"the file is not a pack: the 21 bytes after its salt are no whole number of 16-byte cipher blocks"_s;
    QTest::newRow("text that is not a pack") << QByteArray("Plain text that lies in place of a pack.")
                                             << FixturePassphrase << QStringList { u"^DF$"_s } << undecryptable;

    QByteArray damagedLastBlock = pack;
    damagedLastBlock[pack.size() - 1] = char(pack.back() ^ 0x01);
    QTest::newRow("damaged last block") << damagedLastBlock << FixturePassphrase << QStringList { u"^DF$"_s }
                                        << undecryptable;
    QTest::newRow("wrong passphrase") << pack << QByteArray("not the passphrase") << QStringList { u"^DF$"_s }
                                      << undecryptable;

    // Flipping a bit of a ciphertext block garbles its plaintext block and flips the same bit of the next one;
    // the padding in the last block stays valid. Block 27 of the image holds the root node of the tree.
    QByteArray damagedTree = pack;
    damagedTree[8 + 27 * 16] = char(damagedTree.at(8 + 27 * 16) ^ 0x80);
    QTest::newRow("damaged tree with a valid padding") << damagedTree << FixturePassphrase << QStringList()
                                                       << u"the file decrypts to no resource image: node \\d+: .*"_s;
}

void ResourcePackTest::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, passphrase);
    QFETCH(QStringList, warnings);
    QFETCH(QString, cause);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"pack.pak"_s);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    qputenv("TRIVOLA_PACK_PASSPHRASE", passphrase);

    Misc::ResourcePack pack(path);
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    expectFailureLine(path, cause);
    pack.load();
    pack.loadFuture().waitForFinished();
    QVERIFY(!pack.isRegistered());
    QCOMPARE(pack.path(), path);
    QVERIFY2(QRegularExpression(u"^%1$"_s.arg(cause)).match(pack.failureCause()).hasMatch(),
        qPrintable(pack.failureCause()));
    QVERIFY(!QFile::exists(HelloFile));
}

// A sparse file takes no disk and no memory until read: decrypting it would read 2.5 GiB and fill as much memory
// before the image check refused it. No "DF" either: the size alone refuses it, before any decryption.
void ResourcePackTest::refusesAHugeFileBeforeDecrypting()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"main.pak"_s);
    constexpr qint64 size = 5 * (qint64(1) << 29);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(readAll(FixturePack).left(8)) == 8);
        QVERIFY(file.resize(size));
    }
    Misc::ResourcePack pack(path);
    expectFailureLine(path,
        u"the file is too large for a pack: 2684354560 bytes, more than the 2147483656 that an image of at most 2 "
        u"GiB makes"_s);
    pack.load();
    pack.loadFuture().waitForFinished();
    QVERIFY(!pack.isRegistered());
}

// A FIFO holds the load task in its open() until the writer comes: the pack is destroyed while its task runs.
void ResourcePackTest::destructionWaitsForARunningLoad()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"pack.fifo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    std::atomic<bool> written = false;
    std::thread writer([&] {
        // Gives the destructor time to return early if it did not wait; the test passes either way when it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QFile fifo(path);
        if (fifo.open(QIODevice::WriteOnly) && fifo.write(readAll(FixturePack)) > 0)
            written = true;
        // The reader sees the end of the file only now, after written was set.
    });
    expectSuccessLine(path);
    {
        Misc::ResourcePack pack(path);
        pack.load();
    }
    const bool writtenWhenDestroyed = written;
    writer.join();
    QVERIFY(writtenWhenDestroyed);
}

// Qt cannot unregister an image that an open file still reads, and goes on reading it.
void ResourcePackTest::openFileOutlivesItsPack()
{
    QFile hello(HelloFile);
    {
        Misc::ResourcePack pack(FixturePack);
        expectSuccessLine(FixturePack);
        pack.load();
        pack.loadFuture().waitForFinished();
        QVERIFY(hello.open(QIODevice::ReadOnly));
    }
    QCOMPARE(hello.readAll(), HelloText);
}

void ResourcePackTest::secondLoadReplacesTheImage()
{
    Misc::ResourcePack pack(FixturePack);
    expectSuccessLine(FixturePack);
    expectSuccessLine(FixturePack);
    pack.load();
    pack.load();
    pack.loadFuture().waitForFinished();
    QVERIFY(pack.isRegistered());
    QCOMPARE(readAll(HelloFile), HelloText);
}

QTEST_GUILESS_MAIN(ResourcePackTest)
#include "resource_pack_test.moc"
