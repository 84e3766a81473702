// Runs the program as a process from a private installation: its own copy of the executable with
// resource packs built by the pack tool beside it, and its own cache and settings folders.
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

const QString binaryDir = QStringLiteral(TRIVOLA_BINARY_DIR);
const QString dataDir = QStringLiteral(TRIVOLA_TEST_DATA_DIR);

enum class TestPack { Good, Missing, DamagedLastBlock };
// Offscreen: the platform that the tests choose; None: no platform chosen and no display to find.
enum class Display { Offscreen, None };

// A line of the log on the console: "[category.level] text", or the indented continuation of a message of
// several lines.
const QRegularExpression logLine(u"^(\\[[^ \\]]+\\.(debug|info|warning|critical|fatal)\\] |\\s)"_s);

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QStringList log;
};

} // namespace

class TrivolaProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QFile::copy(binaryDir + QStringLiteral("/trivola"), m_home.filePath(QStringLiteral("trivola"))));
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("external_resources")));
        QVERIFY(pack(dataDir + QStringLiteral("/app/quitting_main"), QStringLiteral("main.pak")));
        QVERIFY(pack(dataDir + QStringLiteral("/app/tests_pack"), QStringLiteral("tests.pak.good")));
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
        QVERIFY(run.out.contains(
            QStringLiteral("Successfully pass your psychotechnical pilot tests by training with Trivola.")));
        const QStringList order { u"-a, --force-allotted-time <seconds>"_qs, u"-b, --benchmark"_qs,
            u"-c, --disable-countdown"_qs, u"-h, --help"_qs, u"-o, --take-screenshots"_qs,
            u"-r, --autostart-variant <variant_id>"_qs, u"-s, --force-seed <seed>"_qs,
            u"-t, --autostart-test <test_id>"_qs, u"-v, --version"_qs, u"-y, --disable-telemetry"_qs };
        qsizetype position = -1;
        for (const QString &expected : order) {
            const qsizetype next = run.out.indexOf(expected);
            QVERIFY2(next > position, qPrintable(expected));
            position = next;
        }
        // Qt's options come last, and only when asked for.
        const qsizetype platform = run.out.indexOf(u"--platform <platformName[:options]>"_s);
        QCOMPARE(platform > position, option == u"--help-all"_s);
    }

    void printsVersionAndErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<Display>("display");
        QTest::newRow("version") << QStringList { u"--version"_qs } << 0 << u"Trivola 26.9.814\n"_qs << QString()
                                 << Display::Offscreen;
        QTest::newRow("version without a display")
            << QStringList { u"--version"_qs } << 0 << u"Trivola 26.9.814\n"_qs << QString() << Display::None;
        QTest::newRow("unknown option") << QStringList { u"--bogus"_qs } << 1 << QString()
                                        << u"Trivola: Unknown option 'bogus'.\n"_qs << Display::Offscreen;
        QTest::newRow("missing value") << QStringList { u"--force-seed"_qs } << 1 << QString()
                                       << u"Trivola: Missing value after '--force-seed'.\n"_qs << Display::Offscreen;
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
        // The pack chain logs on the pool until the teardown has waited for it, before or after the command
        // line's text: apart from the log, that text is all the program prints.
        QString printed;
        for (const QString &line : run.err.split(u'\n', Qt::SkipEmptyParts)) {
            if (!logLine.match(line).hasMatch())
                printed += line + u'\n';
        }
        QCOMPARE(printed, err);
        // The program tore down normally: the pack chain it had started ran to its end first.
        QVERIFY(!run.log.filter(QRegularExpression(u"Successfully loaded the resource pack \".*/tests.pak\""_qs))
                     .isEmpty());
    }

    void logsAWholeRun_data()
    {
        QTest::addColumn<TestPack>("testPack");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::newRow("both packs") << TestPack::Good
                                    << QStringList { u"^\\[default.info\\] Successfully loaded the resource pack "
                                                     u"\".*/external_resources/tests.pak\" within \\d+ ms in "_qs };
        QTest::newRow("missing test pack")
            << TestPack::Missing
            << QStringList { u"^\\[default.warning\\] Could not open \".*/tests.pak\" because: "_qs,
                   u"^\\[default.warning\\] Failed to load the resource pack \".*/tests.pak\" in "_qs };
        QTest::newRow("damaged test pack")
            << TestPack::DamagedLastBlock
            << QStringList { u"^\\[default.warning\\] DF$"_qs,
                   u"^\\[default.warning\\] Failed to load the resource pack \".*/tests.pak\" in "_qs };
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
            << u"^\\[QGuiApplication.info\\] Welcome to Trivola 26.9.814 \\(local\\) for linux, compiled on "_qs
            << u"^\\[default.info\\] Successfully loaded the resource pack \".*/external_resources/main.pak\" "
               u"within \\d+ ms in "_qs
            << u"^\\[TestBank.info\\] Loaded Services::TestBank\\(0x[0-9a-f]+, [1-9]\\d* tests\\) within \\d+ ms in "_qs
            << u"^\\[qt.quick3d.general.info\\] Default graphics API is (OpenGL|Software)$"_qs
            << u"^\\[default.info\\] Loaded 12 shaders within \\d+ ms in "_qs
            << u"^\\[QGuiApplication.info\\] Exit requested at "_qs;
        for (const QString &expected : std::as_const(expectedLines))
            QVERIFY2(!run.log.filter(QRegularExpression(expected)).isEmpty(), qPrintable(expected));
    }

private:
    bool pack(const QString &folder, const QString &name)
    {
        QProcess tool;
        tool.start(binaryDir + QStringLiteral("/trivola-pack"),
            { QStringLiteral("--rcc"), QStringLiteral(TRIVOLA_RCC), folder,
                m_home.filePath(QStringLiteral("external_resources/") + name) });
        const bool ok
            = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        if (!ok)
            qWarning() << tool.readAllStandardError();
        return ok;
    }

    void installTestPack(TestPack testPack)
    {
        const QString path = m_home.filePath(QStringLiteral("external_resources/tests.pak"));
        QFile::remove(path);
        if (testPack == TestPack::Missing)
            return;
        QVERIFY(QFile::copy(path + QStringLiteral(".good"), path));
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

    // What the program printed is passed on when it ends otherwise than expected, for the check that then fails.
    Run start(const QStringList &arguments, int expectedExitCode = 0, Display display = Display::Offscreen)
    {
        const QString cache = m_home.filePath(QStringLiteral("cache"));
        QDir(cache).removeRecursively();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        if (display == Display::Offscreen) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const QString &variable : { u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s })
                environment.remove(variable);
        }
        process.setProcessEnvironment(environment);
        process.start(m_home.filePath(QStringLiteral("trivola")), arguments);
        Run run;
        if (!process.waitForFinished(90000)) {
            process.kill();
            process.waitForFinished();
            qWarning() << "the program did not end";
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        QDirIterator logs(cache, { QStringLiteral("*.log") }, QDir::Files, QDirIterator::Subdirectories);
        if (logs.hasNext()) {
            QFile log(logs.next());
            if (log.open(QIODevice::ReadOnly | QIODevice::Text))
                run.log = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
        if (run.exitCode != expectedExitCode)
            qWarning().noquote() << run.err;
        return run;
    }

    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TrivolaProcessTest)
#include "trivola_process_test.moc"
