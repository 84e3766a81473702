/*
 * Checks how stored log messages reach the server: Telemetry reads them from the store, posts them
 * to /api/client_log_lines and erases those that an accepted upload carried. The tests compare
 * what is left in the store with the requests the server recorded. Numbering starts at 5 in
 * init(), so the expected numbers count from there. Scripted answers that are late, refused or
 * dropped cover the states between: an upload in flight, failures in a row that stop the timer,
 * and a flush with a time limit.
 */
#include "services/telemetry.h"

#include <memory>
#include <mutex>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/message_store.h"
#include "support/server_client.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using DevServer::RouteScript;
using Services::Telemetry;

namespace {

// The logger's store as the telemetry sees it, numbered from where a test wants.
class FakeMessageStore final : public Misc::MessageStore
{
public:
    // A first number other than zero tells a message's own number apart from its position in an
    // upload.
    explicit FakeMessageStore(quint64 firstNumber = 0)
        : m_next(firstNumber)
    { }

    // Numbers rise and are not reused after an erase: starting at 5, three messages get 5, 6 and
    // 7, and the next one gets 8 even when those are gone.
    void add(const QString &category, const QString &type, const QString &message)
    {
        const std::scoped_lock lock(m_lock);
        m_messages.emplace(m_next++, Entry { category, type, message });
    }

    // The map is sorted by number, so the list is ascending and can be compared as it is.
    QList<quint64> numbers() const
    {
        const std::scoped_lock lock(m_lock);
        QList<quint64> numbers;
        for (const auto &[number, entry] : m_messages)
            numbers.append(number);
        return numbers;
    }

    // Returns a copy made under the lock. What is added afterwards is not in it, so a sender must
    // erase the numbers it took and not empty the store.
    std::map<quint64, Entry> messages() const override
    {
        const std::scoped_lock lock(m_lock);
        return m_messages;
    }

    // Numbers no longer in the store are passed over, as erasing a missing key from a map does
    // nothing.
    void eraseMessages(const QList<quint64> &numbers) override
    {
        const std::scoped_lock lock(m_lock);
        for (const quint64 number : numbers)
            m_messages.erase(number);
    }

private:
    // Mutable because the const readers have to lock as well.
    mutable std::mutex m_lock;
    std::map<quint64, Entry> m_messages;
    quint64 m_next;
};

// Keeps the order of the lines, so a comparison also checks the sorting. A line without a whole
// number counts as 0, which no test here expects.
QList<qint64> numbersOf(const QList<QJsonObject> &lines)
{
    QList<qint64> numbers;
    for (const QJsonObject &line : lines)
        numbers.append(line.value("number"_L1).toInteger());
    return numbers;
}

// The message numbers that each upload carried, in the order of the uploads.
QList<QList<qint64>> uploadedNumbers(const QList<DevServer::RecordedRequest> &requests)
{
    // Two uploads with the messages 5 and 6, then 7 and 8, give { { 5, 6 }, { 7, 8 } }. A request
    // without log lines adds an empty list instead of being skipped, so a stray request shows in
    // the comparison.
    QList<QList<qint64>> uploads;
    for (const DevServer::RecordedRequest &request : requests) {
        QList<QJsonObject> lines;
        for (const QJsonValue &line : request.json().value("client_log_lines"_L1).toArray())
            lines.append(line.toObject());
        uploads.append(numbersOf(lines));
    }
    return uploads;
}

// The same text is expected for each kind of failure here: an error status, a dropped connection
// and being offline.
const QString uploadWarning = u"Error when sending log lines to the server"_s;

} // namespace

// The log upload against the stand-in server, which checks every line of the body.
class TelemetryTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<TestSupport::ServerClient>();
        m_store = std::make_unique<FakeMessageStore>(5);
        m_telemetry
            = std::make_unique<Telemetry>(&m_client->device, m_store.get(), &m_client->network, m_client->runId);
        // A new Telemetry has its timer stopped, so it is started by hand; the tests that check
        // whether failures stop it need it running. Its interval of a minute keeps periodic
        // uploads out of a test that ends sooner.
        m_telemetry->timer()->start();
    }

    // The telemetry goes first, since it holds pointers to the store and to the client's device
    // and network.
    void cleanup()
    {
        m_telemetry.reset();
        m_store.reset();
        m_client.reset();
        ServerTest::cleanup();
    }

    void startsStopped()
    {
        // Needs an instance of its own, because init() has already started the timer of
        // m_telemetry.
        Telemetry telemetry(&m_client->device, m_store.get(), &m_client->network, m_client->runId);
        QVERIFY(!telemetry.timer()->isActive());
        QCOMPARE(telemetry.timer()->interval(), 60000);
        QCOMPARE(telemetry.timer()->timerType(), Qt::VeryCoarseTimer);
        QVERIFY(!telemetry.timer()->isSingleShot());
    }

    // Messages 5, 6 and 7 go; 8, logged while the upload is in flight, stays for the next one.
    void uploadsTheStoredLinesInOrder()
    {
        registerDevice();
        m_store->add(u"Socket"_s, u"warning"_s, u"JSON parse error"_s);
        m_store->add(u"default"_s, u"info"_s, u"Successfully loaded \"main.pak\""_s);
        // An empty type and a message beyond ASCII: both must arrive unchanged, the type as an
        // empty text and not left out.
        m_store->add(u"qml"_s, QString(), u"été"_s);
        // The delay keeps the upload in flight long enough to log message 8 meanwhile.
        m_server->script("POST", u"/api/client_log_lines"_s, RouteScript::reply(201, "{}").delayedBy(300ms));
        QSignalSpy sent(m_telemetry.get(), &Telemetry::messagesSent);
        m_telemetry->send();
        QVERIFY(m_telemetry->isSending());
        m_store->add(u"Telemetry"_s, u"debug"_s, u"late"_s);
        QTRY_COMPARE(sent.size(), 1);
        QVERIFY(!m_telemetry->isSending());
        // Only the numbers that were sent may be erased. Emptying the whole store would lose 8,
        // which the server has never seen.
        QCOMPARE(m_store->numbers(), QList<quint64> { 8 });

        const DevServer::RecordedRequest request = m_server->requests().constLast();
        QCOMPARE(request.path, u"/api/client_log_lines"_s);
        const QJsonArray lines = request.json().value("client_log_lines"_L1).toArray();
        QCOMPARE(lines.size(), 3);
        const QString executionId = m_client->runId.toString(QUuid::WithoutBraces);
        // Compares the whole object, so an additional or missing key fails as well.
        QCOMPARE(lines.at(0).toObject(),
            (QJsonObject { { "execution_id"_L1, executionId }, { "number"_L1, 5 }, { "category"_L1, u"Socket"_s },
                { "type"_L1, u"warning"_s }, { "message"_L1, u"JSON parse error"_s },
                { "device_id"_L1, m_client->device.deviceId() } }));
        QCOMPARE(lines.at(1).toObject().value("number"_L1), 6);
        QCOMPARE(lines.at(2).toObject().value("number"_L1), 7);
        QCOMPARE(lines.at(2).toObject().value("type"_L1), QString());
        QCOMPARE(lines.at(2).toObject().value("message"_L1), u"été"_s);

        // The next upload carries what stayed, and succeeds by the stand-in's own handling.
        m_telemetry->send();
        QTRY_COMPARE(sent.size(), 2);
        QVERIFY(m_store->numbers().isEmpty());
        // 5, 6 and 7 are absent because the scripted answer took the place of the handling that
        // records log lines.
        QCOMPARE(numbersOf(m_server->logLines()), QList<qint64> { 8 });
    }

    // Before the device is registered the lines go with an empty device id; an empty store still uploads.
    void uploadsWithoutADeviceAndWithoutMessages()
    {
        QSignalSpy sent(m_telemetry.get(), &Telemetry::messagesSent);
        m_store->add(u"default"_s, u"info"_s, u"first"_s);
        m_telemetry->send();
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(m_server->logLines().size(), 1);
        QCOMPARE(m_server->logLines().constFirst().value("device_id"_L1), QString());
        // The accepted upload has emptied the store, so this one carries an empty array and still
        // ends with messagesSent.
        m_telemetry->send();
        QTRY_COMPARE(sent.size(), 2);
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().constLast().json().value("client_log_lines"_L1), QJsonArray());
    }

    // An upload in flight holds the same messages: a second one would send them twice.
    void neverOverlapsAnUploadInFlight()
    {
        m_store->add(u"default"_s, u"info"_s, u"once"_s);
        m_server->script("POST", u"/api/client_log_lines"_s, RouteScript::reply(201, "{}").delayedBy(400ms));
        QSignalSpy sent(m_telemetry.get(), &Telemetry::messagesSent);
        m_telemetry->send();
        // Must do nothing while the first upload waits for its delayed answer: no second request
        // and no second messagesSent.
        m_telemetry->send();
        QTRY_COMPARE(sent.size(), 1);
        // Leaves time for a second upload, had one been queued behind the first, to show up in the
        // counts.
        QTest::qWait(200);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(sent.size(), 1);
    }

    void stopsAfterThreeFailuresInARow_data()
    {
        QTest::addColumn<QList<RouteScript>>("answers");
        QTest::addColumn<bool>("stopped");
        const RouteScript error = RouteScript::reply(500, R"({"errors":[]})");
        const RouteScript ok = RouteScript::reply(201, "{}");
        QTest::newRow("three errors") << QList<RouteScript> { error, error, error } << true;
        // The success resets the count: it goes 1, 2, 0, 1, 2 and never reaches three, although
        // four uploads fail in all.
        QTest::newRow("a success between") << QList<RouteScript> { error, error, ok, error, error } << false;
        QTest::newRow("three dropped connections")
            << QList<RouteScript> { error, RouteScript::droppedConnection(), RouteScript::droppedConnection() } << true;
    }

    void stopsAfterThreeFailuresInARow()
    {
        QFETCH(QList<RouteScript>, answers);
        QFETCH(bool, stopped);
        QSignalSpy sent(m_telemetry.get(), &Telemetry::messagesSent);
        // Failed messages pile up and go with the next upload. In the row with a success, 5 and 6
        // stay after the two errors, the third upload clears 5, 6 and 7, and the last two errors
        // leave 8 and 9.
        for (const RouteScript &answer : std::as_const(answers)) {
            // The access manager may try a dropped request again: every attempt gets the same answer.
            m_server->clearScripts();
            // -1 repeats the answer without end, which is why the scripts are cleared before the
            // next one is set.
            m_server->script("POST", u"/api/client_log_lines"_s, answer.repeated(-1));
            const bool failure = answer.dropConnection || answer.status >= 400;
            // A dropped connection logs a line of its own besides the upload warning, so both have
            // to be announced.
            if (answer.dropConnection)
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression(u"^No answer to \"POST\" \"/api/client_log_lines\""_s));
            if (failure)
                QTest::ignoreMessage(QtWarningMsg, qPrintable(uploadWarning));
            m_store->add(u"default"_s, u"info"_s, u"again"_s);
            const qsizetype before = sent.size();
            m_telemetry->send();
            // Every failure, a dropped connection too, ends the upload in flight.
            QTRY_COMPARE(sent.size(), before + 1);
            QVERIFY(!m_telemetry->isSending());
            QCOMPARE(m_store->numbers().isEmpty(), !failure);
        }
        QCOMPARE(m_telemetry->timer()->isActive(), !stopped);
    }

    // Offline nothing leaves the machine, and each upload counts as failed.
    void failsOffline()
    {
        m_client->network.setOffline(true);
        m_store->add(u"default"_s, u"info"_s, u"kept"_s);
        QSignalSpy sent(m_telemetry.get(), &Telemetry::messagesSent);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Checked before each attempt: the timer must survive two failures and stop with the
            // third.
            QVERIFY(m_telemetry->timer()->isActive());
            QTest::ignoreMessage(QtWarningMsg, qPrintable(uploadWarning));
            m_telemetry->send();
            // No waiting here: offline, messagesSent is emitted before send() returns.
            QCOMPARE(sent.size(), attempt);
            QVERIFY(!m_telemetry->isSending());
        }
        QVERIFY(!m_telemetry->timer()->isActive());
        QCOMPARE(m_store->numbers(), QList<quint64> { 5 });
        QVERIFY(m_server->requests().isEmpty());
    }

    void flushesWhatAnUploadInFlightLeft_data()
    {
        QTest::addColumn<RouteScript>("inFlight");
        QTest::addColumn<QList<qint64>>("rest");
        // An accepted upload erases 5 and 6, so 7 and 8 remain for the flush. A refused one erases
        // nothing, and the flush has to send all four.
        QTest::newRow("accepted") << RouteScript::reply(201, "{}") << QList<qint64> { 7, 8 };
        QTest::newRow("refused") << RouteScript::reply(500, R"({"errors":[]})") << QList<qint64> { 5, 6, 7, 8 };
    }

    // A periodic upload is in flight when the flush begins; 7 is logged before the flush, 8 during it. Both
    // go in one more upload, with whatever the upload in flight did not get through.
    void flushesWhatAnUploadInFlightLeft()
    {
        QFETCH(RouteScript, inFlight);
        QFETCH(QList<qint64>, rest);
        if (inFlight.status >= 400)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(uploadWarning));
        m_store->add(u"default"_s, u"info"_s, u"five"_s);
        m_store->add(u"default"_s, u"info"_s, u"six"_s);
        m_server->script("POST", u"/api/client_log_lines"_s, inFlight.delayedBy(300ms));
        m_telemetry->send();
        QVERIFY(m_telemetry->isSending());
        m_store->add(u"default"_s, u"info"_s, u"seven"_s);
        // A timer of 0 ms fires when the event loop next runs. That first happens inside flush(),
        // so message 8 is logged while the flush waits for the upload in flight.
        QTimer::singleShot(0, this, [this] { m_store->add(u"default"_s, u"info"_s, u"eight"_s); });

        m_telemetry->flush(30s);

        QVERIFY(!m_telemetry->isSending());
        // Exactly two uploads: the one begun by send(), which was too early for 7, and one by the
        // flush for all the rest.
        QCOMPARE(uploadedNumbers(m_server->requests()), (QList<QList<qint64>> { { 5, 6 }, rest }));
        QVERIFY(m_store->numbers().isEmpty());
    }

    // With nothing in flight, one upload. With an upload in flight to a server that never answers, the bound
    // covers the whole flush: it ends without one more upload.
    void flushesWithinItsBound_data()
    {
        QTest::addColumn<bool>("hanging");
        QTest::newRow("nothing in flight") << false;
        QTest::newRow("an upload hanging") << true;
    }

    void flushesWithinItsBound()
    {
        QFETCH(bool, hanging);
        m_store->add(u"default"_s, u"info"_s, u"five"_s);
        if (hanging) {
            // The answer would take a minute, far longer than the limit of one second given to the
            // flush.
            m_server->script("POST", u"/api/client_log_lines"_s, RouteScript::reply(201, "{}").delayedBy(60s));
            m_telemetry->send();
            m_store->add(u"default"_s, u"info"_s, u"six"_s);
        }
        QElapsedTimer elapsed;
        elapsed.start();

        m_telemetry->flush(1s);

        // Generous: the timer is very coarse, and a sanitized build is slow.
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
        // Reaching the limit ends the wait but not the upload, which is still in flight
        // afterwards.
        QCOMPARE(m_telemetry->isSending(), hanging);
        // One upload with message 5 in both rows: sent by the flush itself when nothing was in
        // flight, otherwise by the send() before it. Message 6 then stays in the store together
        // with 5, whose upload has no answer yet.
        QCOMPARE(uploadedNumbers(m_server->requests()), QList<QList<qint64>> { { 5 } });
        QCOMPARE(m_store->numbers(), hanging ? (QList<quint64> { 5, 6 }) : QList<quint64>());
    }

    // Offline the upload fails at once: the flush does not wait for its bound.
    void flushesOfflineAtOnce()
    {
        m_client->network.setOffline(true);
        m_store->add(u"default"_s, u"info"_s, u"kept"_s);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(uploadWarning));
        QElapsedTimer elapsed;
        elapsed.start();
        m_telemetry->flush(60s);
        // Half of the flush's limit of 60 s: a flush that waited it out would fail here, a slow
        // machine would not.
        QVERIFY2(elapsed.elapsed() < 30000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(m_store->numbers(), QList<quint64> { 5 });
    }

private:
    // Registers the device by emitting the signal that asks for it, then waits up to 10 s for the
    // server's answer. The spy has to exist before the emit. Clearing the requests afterwards
    // removes the registration, so that a test sees just its own uploads.
    void registerDevice()
    {
        QSignalSpy created(&m_client->device, &Services::DeviceHandler::deviceCreated);
        emit m_client->device.deviceCreationNeeded();
        QVERIFY(created.wait(10000));
        m_server->clearRequests();
    }

    // The order of the three members matters for destruction, which runs backwards: telemetry,
    // store, client.
    std::unique_ptr<TestSupport::ServerClient> m_client;
    std::unique_ptr<FakeMessageStore> m_store;
    std::unique_ptr<Telemetry> m_telemetry;
};

QTEST_MAIN(TelemetryTest)
#include "telemetry_test.moc"
