/*
 * Checks how CommandLine turns an argument list into an outcome and into typed settings. Each test
 * makes a new object, hands process() a list that starts with the program's name, and then asks
 * the accessors. Numbers are judged when they are asked for: a bad allotted time or seed still
 * gives Outcome::Run, and the accessor then warns and returns an empty optional. Help, version and
 * malformed options end the run instead.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrl>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"Trivola"_s); }

    // Runs before each test and each data row, so a warning has to be announced with
    // ignoreMessage() by the row that causes it.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void readsAllottedTime_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<bool>("warns");
        QTest::newRow("90 s") << u"90"_s << qint64(90000) << false;
        // The option counts seconds and the result milliseconds, in a signed 64-bit number.
        // 9223372036854775 s becomes 9223372036854775000 ms, just below the maximum of
        // 9223372036854775807; one second more would pass it.
        QTest::newRow("largest that fits") << u"9223372036854775"_s << qint64(9223372036854775000) << false;
        QTest::newRow("milliseconds overflow") << u"9223372036854776"_s << qint64(-1) << true;
        QTest::newRow("largest unsigned") << u"18446744073709551615"_s << qint64(-1) << true;
        QTest::newRow("letters") << u"abc"_s << qint64(-1) << true;
        QTest::newRow("negative") << u"-5"_s << qint64(-1) << true;
        QTest::newRow("plus sign") << u"+5"_s << qint64(-1) << true;
        QTest::newRow("hexadecimal") << u"0x10"_s << qint64(-1) << true;
        // An empty value counts as an option not given: no result, but no warning either.
        QTest::newRow("empty") << QString() << qint64(-1) << false;
    }

    void readsAllottedTime()
    {
        QFETCH(QString, value);
        QFETCH(qint64, milliseconds);
        QFETCH(bool, warns);
        CommandLine commandLine;
        QCOMPARE(commandLine.process({ u"trivola"_s, u"--force-allotted-time="_s + value }), CommandLine::Outcome::Run);
        // Announced after process() has returned, because the warning comes from
        // forcedAllottedTime() below; an announced message that never arrives fails the test.
        if (warns)
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(u"Could not parse the given allotted time value: \""_s + value + u'"'));
        QCOMPARE(commandLine.forcedAllottedTime().value_or(-1), milliseconds);
    }

    void readsSeeds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("largest unsigned") << u"18446744073709551615"_s << true;
        QTest::newRow("zero") << u"0"_s << true;
        // One more than the largest unsigned 64-bit number, 2^64 - 1, so it is refused rather than
        // wrapped to 0.
        QTest::newRow("too large") << u"18446744073709551616"_s << false;
        QTest::newRow("negative") << u"-1"_s << false;
    }

    void readsSeeds()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        CommandLine commandLine;
        QCOMPARE(commandLine.process({ u"trivola"_s, u"-s"_s, value }), CommandLine::Outcome::Run);
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Could not parse the given seed: \""_s + value + u'"'));
        const std::optional<quint64> seed = commandLine.forcedSeed();
        QCOMPARE(seed.has_value(), accepted);
        // A refused seed has no value to dereference. An accepted one is turned back into text,
        // which shows that no digit was lost above the signed range.
        if (accepted)
            QCOMPARE(QString::number(*seed), value);
    }

    void choosesTheFirstScene_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("screenshots");
        QTest::newRow("default") << QStringList {} << u"qrc:/main.qml"_s << false;
        QTest::newRow("benchmark") << QStringList { u"-b"_s } << u"qrc:/benchmark.qml"_s << false;
        // Screenshots win over the benchmark: with both options the main scene comes first.
        QTest::newRow("benchmark and tour") << QStringList { u"-b"_s, u"-o"_s } << u"qrc:/main.qml"_s << true;
    }

    void choosesTheFirstScene()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, scene);
        QFETCH(bool, screenshots);
        CommandLine commandLine;
        QCOMPARE(commandLine.process(QStringList { u"trivola"_s } + arguments), CommandLine::Outcome::Run);
        QCOMPARE(commandLine.firstScene(), QUrl(scene));
        QCOMPARE(commandLine.takeScreenshots(), screenshots);
    }

    void readsFlagsAndTexts()
    {
        CommandLine commandLine;
        QCOMPARE(commandLine.process(
                     { u"trivola"_s, u"-c"_s, u"-y"_s, u"--autostart-variant="_s, u"--autostart-test"_s, u"42"_s }),
            CommandLine::Outcome::Run);
        QVERIFY(commandLine.disableCountdown());
        QVERIFY(commandLine.disableTelemetry());
        QVERIFY(!commandLine.benchmark());
        QCOMPARE(commandLine.autostartVariant(), QString());
        QCOMPARE(commandLine.autostartTest(), u"42"_s);
    }

    void endsForHelpVersionAndErrors_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<CommandLine::Outcome>("outcome");
        QTest::newRow("help") << u"--help"_s << CommandLine::Outcome::Exit;
        QTest::newRow("version") << u"--version"_s << CommandLine::Outcome::Exit;
        QTest::newRow("unknown option") << u"--bogus"_s << CommandLine::Outcome::Fail;
        QTest::newRow("missing value") << u"--force-seed"_s << CommandLine::Outcome::Fail;
    }

    void endsForHelpVersionAndErrors()
    {
        QFETCH(QString, argument);
        QFETCH(CommandLine::Outcome, outcome);
        CommandLine commandLine;
        // process() reports the end through its outcome instead of leaving the process, which lets
        // one program run all the rows.
        QCOMPARE(commandLine.process({ u"trivola"_s, argument }), outcome);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
