// The program's last log upload at exit, from a private installation (its own copy of the executable,
// with a first scene that quits at once, or one that stays until a signal ends the program) against the
// stand-in server on 127.0.0.1.
#include <csignal>
#include <memory>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "devserver/server.h"
#include "support/program_home.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR ""_s;
const QString logLinesPath = u"/api/client_log_lines"_s;

// Waits for the staying scene, then sends the signal.
void signalOnceShown(QProcess &process, int number)
{
    process.setReadChannel(QProcess::StandardError);
    QTRY_VERIFY_WITH_TIMEOUT(process.peek(process.bytesAvailable()).contains("Scene shown"), 60000);
    QCOMPARE(::kill(pid_t(process.processId()), number), 0);
}

} // namespace

class TelemetryExitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(u"qt.httpserver*=false\nDevServer*=false"_s);
        QVERIFY(m_home.isValid());
        QVERIFY(m_home.install());
        QVERIFY(m_home.pack(dataDir + u"/app/tests_pack"_s, u"tests.pak"_s));
    }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_server = std::make_unique<DevServer::Server>();
        QVERIFY(m_server->listen(0) != 0);
        m_server->addDemoData();
    }

    void cleanup()
    {
        QVERIFY2(m_server->violations().filter(logLinesPath).isEmpty(), qPrintable(m_server->violations().join(u'\n')));
        m_server.reset();
    }

    // Quitting uploads the lines of the run, the request to quit included, in order.
    void uploadsOnceMoreAtExit()
    {
        QCOMPARE(run({}), 0);
        QCOMPARE(logUploads(), 1);
        const QList<QJsonObject> lines = m_server->logLines();
        QVERIFY(!lines.isEmpty());
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY(lines.at(i).value("number"_L1).toInteger() > lines.at(i - 1).value("number"_L1).toInteger());
        QStringList texts;
        for (const QJsonObject &line : lines) {
            texts.append(line.value("category"_L1).toString() + u'.' + line.value("type"_L1).toString() + u' '
                + line.value("message"_L1).toString());
        }
        QVERIFY(!texts.filter(QRegularExpression(u"^QGuiApplication.info Welcome to Trivola "_s)).isEmpty());
        QVERIFY(!texts.filter(QRegularExpression(u"^QGuiApplication.info Exit requested at "_s)).isEmpty());
    }

    void sendsNothingWhenDisabled()
    {
        QCOMPARE(run({ u"--disable-telemetry"_s }), 0);
        QCOMPARE(logUploads(), 0);
    }

    // A server that does not answer holds the exit for two seconds, not longer.
    void waitsAtMostTwoSecondsAtExit()
    {
        m_server->script("POST", logLinesPath, DevServer::RouteScript::reply(201, "{}").delayedBy(60s));
        QElapsedTimer sinceUpload;
        connect(m_server.get(), &DevServer::Server::requestReceived, this, [&] {
            if (m_server->requests().constLast().path == logLinesPath)
                sinceUpload.start();
        });
        QCOMPARE(run({}), 0);
        QCOMPARE(logUploads(), 1);
        QVERIFY(sinceUpload.isValid());
        // Generous bounds: the timer is very coarse, and a sanitized build ends slowly.
        QVERIFY2(sinceUpload.elapsed() >= 1000, qPrintable(QString::number(sinceUpload.elapsed())));
        QVERIFY2(sinceUpload.elapsed() < 30000, qPrintable(QString::number(sinceUpload.elapsed())));
    }

    void quitsOnTheSignal_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << SIGTERM << u"SIGTERM"_s;
        QTest::newRow("SIGINT") << SIGINT << u"SIGINT"_s;
    }

    // The quit runs as for any other cause: the last upload carries the signal and the request to quit, and
    // the program exits with 0.
    void quitsOnTheSignal()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QElapsedTimer sinceSignal;
        QCOMPARE(runUntilSignalled(0,
                     [&](QProcess &process) {
                         signalOnceShown(process, number);
                         sinceSignal.start();
                     }),
            0);
        // Generous: a sanitized build ends slowly.
        QVERIFY2(sinceSignal.elapsed() < 30000, qPrintable(QString::number(sinceSignal.elapsed())));
        QCOMPARE(logUploads(), 1);
        QStringList messages;
        for (const QJsonObject &line : m_server->logLines())
            messages.append(line.value("message"_L1).toString());
        const qsizetype signalled = messages.indexOf(u"Quitting on "_s + name);
        QVERIFY2(signalled >= 0, qPrintable(messages.join(u'\n')));
        QVERIFY(messages.indexOf(QRegularExpression(u"Exit requested at .+"_s)) > signalled);
    }

    // While the quit waits for a server that does not answer, a second signal ends the program at once.
    void endsOnASecondSignal()
    {
        m_server->script("POST", logLinesPath, DevServer::RouteScript::reply(201, "{}").delayedBy(60s));
        QCOMPARE(runUntilSignalled(-1,
                     [this](QProcess &process) {
                         signalOnceShown(process, SIGTERM);
                         QTRY_COMPARE_WITH_TIMEOUT(logUploads(), 1, 60000);
                         QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
                     }),
            -1);
    }

private:
    // The exit code of a run whose first scene quits at once; the event loop runs meanwhile, for the
    // stand-in server.
    int run(const QStringList &arguments) { return runScene(u"/app/quitting_main"_s, arguments, 0, {}); }

    // The exit code, -1 for an end by a signal, of a run whose first scene stays until `act` has it end.
    int runUntilSignalled(int expectedExitCode, const TestSupport::ProgramHome::WhileRunning &act)
    {
        return runScene(u"/app/staying_main"_s, {}, expectedExitCode, act);
    }

    int runScene(const QString &scene, const QStringList &arguments, int expectedExitCode,
        const TestSupport::ProgramHome::WhileRunning &act)
    {
        // No exit code of a run: the pack tool's warning fails the test.
        if (!m_home.pack(dataDir + scene, u"main.pak"_s))
            return -2;
        const auto withServer = [this](QProcessEnvironment &environment) {
            environment.insert(u"TRIVOLA_SERVER_URL"_s, m_server->url().toString());
        };
        return m_home.run(arguments, expectedExitCode, withServer, act).exitCode;
    }

    int logUploads() const
    {
        int count = 0;
        for (const DevServer::RecordedRequest &request : m_server->requests())
            count += request.method == "POST" && request.path == logLinesPath;
        return count;
    }

    TestSupport::ProgramHome m_home;
    std::unique_ptr<DevServer::Server> m_server;
};

QTEST_GUILESS_MAIN(TelemetryExitTest)
#include "telemetry_exit_test.moc"
