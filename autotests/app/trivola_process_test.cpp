// Runs the program as a process from a private installation: its own copy of the executable with
// resource packs built by the pack tool beside it, and its own cache and settings folders.
#include <sched.h>

#include <csignal>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "support/program_home.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Run = TestSupport::ProgramHome::Run;

namespace {

const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR ""_s;

enum class TestPack { Good, Missing, DamagedLastBlock };
// Offscreen: the platform that the tests choose; None: no platform chosen and no display to find.
enum class Display { Offscreen, None };

// A line of the log on the console: "[category.level] text", or the indented continuation of a message of
// several lines.
const QRegularExpression logLine(u"^(\\[[^ \\]]+\\.(debug|info|warning|critical|fatal)\\] |\\s)"_s);

} // namespace

class TrivolaProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_home.install());
        QVERIFY(m_home.pack(dataDir + u"/app/quitting_main"_s, u"main.pak.good"_s));
        installMainPack();
        QVERIFY(m_home.pack(dataDir + u"/app/tests_pack"_s, u"tests.pak.good"_s));
        installTestPack(TestPack::Good);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void printsHelp_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Display>("display");
        QTest::newRow("help") << u"--help"_s << Display::Offscreen;
        QTest::newRow("help without a display") << u"--help"_s << Display::None;
        QTest::newRow("help with Qt's options") << u"--help-all"_s << Display::Offscreen;
        QTest::newRow("help with Qt's options without a display") << u"--help-all"_s << Display::None;
    }

    void printsHelp()
    {
        QFETCH(QString, option);
        QFETCH(Display, display);
        const Run run = start({ option }, 0, display);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(u"Successfully pass your psychotechnical pilot tests by training with Trivola."_s));
        const QStringList order { u"-a, --force-allotted-time <seconds>"_s, u"-b, --benchmark"_s,
            u"-c, --disable-countdown"_s, u"-h, --help"_s, u"-o, --take-screenshots"_s,
            u"-r, --autostart-variant <variant_id>"_s, u"-s, --force-seed <seed>"_s,
            u"-t, --autostart-test <test_id>"_s, u"-v, --version"_s, u"-y, --disable-telemetry"_s };
        qsizetype position = -1;
        for (const QString &expected : order) {
            const qsizetype next = run.out.indexOf(expected);
            QVERIFY2(next > position, qPrintable(expected));
            position = next;
        }
        // Qt's options come next, and only when asked for.
        const qsizetype platform = run.out.indexOf(u"--platform <platformName[:options]>"_s);
        QCOMPARE(platform > position, option == u"--help-all"_s);
        // Then the variables that the README documents.
        const qsizetype environment = run.out.indexOf(u"\nEnvironment:\n  TRIVOLA_SERVER_URL  The server's address"_s);
        QVERIFY2(environment > std::max(position, platform), qPrintable(run.out));
        // The help is all that the run prints: its log goes to the file alone.
        QCOMPARE(run.err, QString());
        QVERIFY(!run.log.isEmpty());
    }

    void printsVersionAndErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<Display>("display");
        QTest::newRow("version") << QStringList { u"--version"_s } << 0 << u"Trivola 26.9.814\n"_s << QString()
                                 << Display::Offscreen;
        QTest::newRow("version without a display")
            << QStringList { u"--version"_s } << 0 << u"Trivola 26.9.814\n"_s << QString() << Display::None;
        QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << 1 << QString()
                                        << u"Trivola: Unknown option 'bogus'.\n"_s << Display::Offscreen;
        QTest::newRow("missing value") << QStringList { u"--force-seed"_s } << 1 << QString()
                                       << u"Trivola: Missing value after '--force-seed'.\n"_s << Display::Offscreen;
    }

    void printsVersionAndErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(Display, display);
        const Run run = start(arguments, exitCode, display);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        // The version is all that the run prints, as the help is.
        if (exitCode == 0)
            QCOMPARE(run.err, QString());
        // The pack chain logs on the pool until the teardown has waited for it, before or after the command
        // line's text: apart from the log, that text is all the program prints.
        QString printed;
        for (const QString &line : run.err.split(u'\n', Qt::SkipEmptyParts)) {
            if (!logLine.match(line).hasMatch())
                printed += line + u'\n';
        }
        QCOMPARE(printed, err);
        // The program tore down normally: the pack chain it had started ran to its end first.
        QVERIFY(
            !run.log.filter(QRegularExpression(u"Successfully loaded the resource pack \".*/tests.pak\""_s)).isEmpty());
    }

    void logsAWholeRun_data()
    {
        QTest::addColumn<TestPack>("testPack");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::newRow("both packs") << TestPack::Good
                                    << QStringList { u"^\\[default.info\\] Successfully loaded the resource pack "
                                                     u"\".*/external_resources/tests.pak\" within \\d+ ms in "_s };
        QTest::newRow("missing test pack")
            << TestPack::Missing
            << QStringList { u"^\\[default.warning\\] Failed to load the resource pack \".*/tests.pak\" in .* "
                             u"because: \"the file cannot be opened: No such file or directory\"$"_s };
        QTest::newRow("damaged test pack")
            << TestPack::DamagedLastBlock
            << QStringList { u"^\\[default.warning\\] DF$"_s,
                   u"^\\[default.warning\\] Failed to load the resource pack \".*/tests.pak\" in .* because: "
                   u"\"the file does not decrypt with the program's key: it is damaged or not a pack\"$"_s };
    }

    void logsAWholeRun()
    {
        QFETCH(TestPack, testPack);
        QFETCH(QStringList, expectedLines);
        installTestPack(testPack);
        const Run run = start({});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.log.isEmpty());
        for (const QString &line : run.log)
            QVERIFY2(logLine.match(line).hasMatch(), qPrintable(line));
        expectedLines
            << u"^\\[QGuiApplication.info\\] Welcome to Trivola 26.9.814 \\(local\\) for linux, compiled on "_s
            << u"^\\[default.info\\] Successfully loaded the resource pack \".*/external_resources/main.pak\" "
               u"within \\d+ ms in "_s
            << u"^\\[TestBank.info\\] Loaded Services::TestBank\\(0x[0-9a-f]+, [1-9]\\d* tests\\) within \\d+ ms in "_s
            << u"^\\[qt.quick3d.general.info\\] Default graphics API is (OpenGL|Software)$"_s
            << u"^\\[default.info\\] Loaded 12 shaders within \\d+ ms in "_s
            << u"^\\[QGuiApplication.info\\] Exit requested at "_s;
        for (const QString &expected : std::as_const(expectedLines))
            QVERIFY2(!run.log.filter(QRegularExpression(expected)).isEmpty(), qPrintable(expected));
    }

    // With one CPU the global pool has one thread, on which the packs load: the program shows its first
    // scene all the same, which here ends it.
    void startsOnOneCpu()
    {
        installTestPack(TestPack::Good);
        cpu_set_t all;
        QCOMPARE(::sched_getaffinity(0, sizeof all, &all), 0);
        cpu_set_t first;
        CPU_ZERO(&first);
        CPU_SET(0, &first);
        // A process started from this thread inherits its affinity, as under `taskset -c 0`.
        QCOMPARE(::sched_setaffinity(0, sizeof first, &first), 0);
        const Run run = start({});
        QCOMPARE(::sched_setaffinity(0, sizeof all, &all), 0);
        QCOMPARE(run.exitCode, 0);
        for (const QString &expected : { u"^\\[default.info\\] Successfully loaded the resource pack \".*/main.pak\""_s,
                 u"^\\[default.info\\] Successfully loaded the resource pack \".*/tests.pak\""_s,
                 u"^\\[QGuiApplication.info\\] Exit requested at "_s })
            QVERIFY2(!run.log.filter(QRegularExpression(expected)).isEmpty(), qPrintable(expected));
    }

    void namesADamagedScenePack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty") << QByteArray() << qint64(0) << u"the file is empty"_s;
        QTest::newRow("too short") << QByteArray("short") << qint64(5)
                                   << u"the file is too short for a pack: 5 bytes, fewer than the 24 of a salt and "
                                      u"one cipher block"_s;
        // Of a length that no pack has, so that the cause does not hang on the build's passphrase.
        QTest::newRow("not a pack") << QByteArray("Plain text that lies where a pack should.") << qint64(41)
                                    << u"the file is not a pack: the 33 bytes after its salt are no whole number "
                                       u"of 16-byte cipher blocks"_s;
        // Sparse: no disk used. Decrypted, it would take minutes and gigabytes before it was refused.
        QTest::newRow("2.5 GiB") << QByteArray() << 5 * (qint64(1) << 29)
                                 << u"the file is too large for a pack: 2684354560 bytes, more than the 2147483656 "
                                    u"that an image of at most 2 GiB makes"_s;
    }

    // The program logs the file and the cause, shows the fallback window and stays until a signal ends it.
    void namesADamagedScenePack()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, cause);
        {
            QFile file(m_home.filePath(u"external_resources/main.pak"_s));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(content), content.size());
            QVERIFY(file.resize(size));
        }
        const Run run = m_home.run({}, 0, {}, [](QProcess &process) {
            process.setReadChannel(QProcess::StandardError);
            QTRY_VERIFY_WITH_TIMEOUT(process.peek(process.bytesAvailable()).contains("creation failed in QML"), 60000);
            QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        });
        installMainPack();
        QCOMPARE(run.exitCode, 0);
        const QStringList expectedLines { u"^\\[default.warning\\] Failed to load the resource pack "
                                          u"\".*/external_resources/main.pak\" in .* because: \"%1\"$"_s.arg(
                                              QRegularExpression::escape(cause)),
            u"^\\[QQmlApplicationEngine.warning\\] QUrl\\(\"qrc:/main.qml\"\\) creation failed in QML$"_s };
        for (const QString &expected : expectedLines)
            QVERIFY2(!run.log.filter(QRegularExpression(expected)).isEmpty(), qPrintable(run.log.join(u'\n')));
    }

private:
    void installMainPack()
    {
        const QString path = m_home.filePath(u"external_resources/main.pak"_s);
        QFile::remove(path);
        QVERIFY(QFile::copy(path + u".good"_s, path));
    }

    void installTestPack(TestPack testPack)
    {
        const QString path = m_home.filePath(u"external_resources/tests.pak"_s);
        QFile::remove(path);
        if (testPack == TestPack::Missing)
            return;
        QVERIFY(QFile::copy(path + u".good"_s, path));
        if (testPack == TestPack::DamagedLastBlock) {
            // The last byte of the next-to-last block XORs into the padding byte of the last one:
            // flipping its high bit always makes the padding invalid.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() - 17));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            QVERIFY(file.seek(file.size() - 17));
            QVERIFY(file.putChar(char(byte ^ 0x80)));
        }
    }

    Run start(const QStringList &arguments, int expectedExitCode = 0, Display display = Display::Offscreen)
    {
        return m_home.run(arguments, expectedExitCode, [display](QProcessEnvironment &environment) {
            if (display == Display::None) {
                for (const QString &variable : { u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s })
                    environment.remove(variable);
            }
        });
    }

    TestSupport::ProgramHome m_home;
};

QTEST_GUILESS_MAIN(TrivolaProcessTest)
#include "trivola_process_test.moc"
