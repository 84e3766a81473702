// Results through a hostile network and kills: the program itself, run again and again as a process
// (with a first scene that starts each test it is given at once),
// killed (SIGKILL) at random moments, now and then two copies at once, against the stand-in answering
// the routes of the results with faults at random. The stand-in must end up with every result that the
// program queued exactly once.
//
// TRIVOLA_SOAK_RESULTS and TRIVOLA_SOAK_FAULTS set how many results and injected faults the run waits for
// (a short run by default); TRIVOLA_SOAK_SEED, the seed of the faults and the kills.
#include <algorithm>
#include <memory>
#include <numeric>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "devserver/server.h"
#include "support/program_home.h"
#include "support/server_client.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using TestSupport::ProgramHome;

namespace {

const QString textBankTestId = u"dc415e32-d8e9-4857-99dd-39c1aace9b0e"_s;
const QString dataDir = u"" TRIVOLA_TEST_DATA_DIR ""_s;
const QString binaryDir = u"" TRIVOLA_BINARY_DIR ""_s;
const char noBus[] = "unix:path=/nonexistent/trivola-test-bus";

int setting(const char *name, int fallback)
{
    bool valid = false;
    const int value = qEnvironmentVariableIntValue(name, &valid);
    return valid && value > 0 ? value : fallback;
}

// The seeds of the results that a run of the program queued, as it logs them.
QList<qint64> queuedSeeds(const QString &output)
{
    static const QRegularExpression queued(u"Result \\S+ of the test variant \\S+ and the seed (\\d+) queued"_s);
    QList<qint64> seeds;
    for (auto match = queued.globalMatch(output); match.hasNext();)
        seeds.append(match.next().captured(1).toLongLong());
    return seeds;
}

} // namespace

class ResultsSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(u"qt.httpserver*=false\nDevServer*=false"_s);
        QVERIFY(m_home.isValid());
        QVERIFY(m_home.install());
        QVERIFY(m_home.pack(dataDir + u"/app/taking_main"_s, u"main.pak"_s));
        QVERIFY(QFile::copy(
            binaryDir + u"/external_resources/tests.pak"_s, m_home.filePath(u"external_resources/tests.pak"_s)));
        m_server = std::make_unique<DevServer::Server>();
        QVERIFY(m_server->listen(0) != 0);
        m_server->addDemoData();
        qputenv("TRIVOLA_SERVER_URL", m_server->url().toString().toUtf8());
        // The program's settings are the home's: signed in here once, it signs in by itself afterwards.
        QCoreApplication::setOrganizationName(u"Trivola"_s);
        QCoreApplication::setApplicationVersion(u"26.9.814"_s);
        // No credential store, here and in the program: the token is kept sealed in the settings.
        qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(u"config"_s));
        TestSupport::ServerClient client;
        QVERIFY(TestSupport::ServerFixture::signIn(client.session, true));
        QVERIFY(QTest::qWaitFor([&client] { return !client.session.authTokenId().isEmpty(); }, 10000));
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void holdsEveryResultOnce()
    {
        const int targetResults = setting("TRIVOLA_SOAK_RESULTS", 6);
        const int targetFaults = setting("TRIVOLA_SOAK_FAULTS", 10);
        const auto seed = quint32(setting("TRIVOLA_SOAK_SEED", 20261228));
        QRandomGenerator random(seed);
        m_server->setRandomFaults(0.35, seed);
        QList<qint64> made;
        int runs = 0;
        int doubleRuns = 0;
        const auto faults = [this] {
            const QMap<QString, int> counts = m_server->randomFaultCounts();
            return std::accumulate(counts.cbegin(), counts.cend(), 0);
        };
        // Each run starts a test that lasts a second, and is killed at any moment of its life.
        const QStringList taking { u"--autostart-test"_s, textBankTestId, u"--force-allotted-time"_s, u"1"_s,
            u"--disable-countdown"_s, u"--disable-telemetry"_s };
        while (made.size() < targetResults || faults() < targetFaults) {
            const bool twoCopies = random.bounded(5) == 0;
            const QString output = runKilled(taking, 1000 + int(random.bounded(7000)), twoCopies);
            made += queuedSeeds(output);
            ++runs;
            doubleRuns += twoCopies ? 1 : 0;
        }

        // Then runs that take no test, until the queue has drained through the faults.
        const auto held = [this](qint64 seed) {
            const QList<DevServer::Instances::Record> records = m_server->instances().records();
            return std::ranges::count_if(records, [seed](const DevServer::Instances::Record &record) {
                return record.resultCount > 0 && record.json.value("seed"_L1).toInteger() == seed;
            });
        };
        for (int drain = 0; drain < 40 && !std::ranges::all_of(made, held); ++drain)
            runKilled({ u"--disable-telemetry"_s }, 6000, false);

        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        const int lost = int(std::ranges::count_if(made, [&held](qint64 seed) { return held(seed) == 0; }));
        // A result applied twice to its instance, or a result posted twice as two instances.
        int duplicated = 0;
        for (const DevServer::Instances::Record &record : records) {
            duplicated += std::max(0, record.resultCount - 1);
            if (record.resultCount > 1 || held(record.json.value("seed"_L1).toInteger()) > 1)
                qWarning().noquote() << "Held more than once:" << record.json.value("id"_L1).toString() << "seed"
                                     << record.json.value("seed"_L1).toInteger() << "results" << record.resultCount;
        }
        for (const qint64 seed : std::as_const(made))
            duplicated += std::max(0, int(held(seed)) - 1);
        QStringList faultKinds;
        const QMap<QString, int> counts = m_server->randomFaultCounts();
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            faultKinds.append(u"%1 %2"_s.arg(count.key()).arg(count.value()));
        qInfo().noquote() << u"%1 runs (%2 with two copies), %3 results queued, %4 faults injected (%5), "
                             "%6 lost, %7 duplicated"_s.arg(runs)
                                 .arg(doubleRuns)
                                 .arg(made.size())
                                 .arg(faults())
                                 .arg(faultKinds.join(u", "_s))
                                 .arg(lost)
                                 .arg(duplicated);
        QCOMPARE(lost, 0);
        QCOMPARE(duplicated, 0);
    }

private:
    // Runs the program (and a second copy beside it), kills it after `ms` and returns what it printed.
    QString runKilled(const QStringList &arguments, int ms, bool twoCopies)
    {
        QProcess second;
        const auto withoutBus = [](QProcessEnvironment &environment) {
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromLatin1(noBus));
        };
        const ProgramHome::Run run = m_home.run(arguments, -1, withoutBus, [&](QProcess &first) {
            if (twoCopies) {
                second.setProcessEnvironment(first.processEnvironment());
                second.start(first.program(), arguments);
            }
            QTest::qWait(ms);
            first.kill();
            second.kill();
            second.waitForFinished();
        });
        return twoCopies ? run.err + QString::fromLocal8Bit(second.readAllStandardError()) : run.err;
    }

    ProgramHome m_home;
    std::unique_ptr<DevServer::Server> m_server;
};

QTEST_GUILESS_MAIN(ResultsSoakTest)
#include "results_soak_test.moc"
