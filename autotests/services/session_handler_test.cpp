/*
 * Drives the session handler, with its network manager and device handler, against a development
 * server that the tests script, stop and inspect. A test scripts replies and announces the
 * expected log messages, makes the client act, waits for a signal, then compares the client's
 * state, the recorded requests and the settings. A restart of the program is played by destroying
 * one client and building another: the settings carry the device id under "d" and the auth token
 * under "a" between them. Requests still on their way must be awaited before the log is cleared,
 * or they count against the next step.
 */
#include "services/session_handler.h"

#include <memory>

#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "models/user.h"
#include "services/app_version_decorator.h"
#include "services/device_handler.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/session_id_decorator.h"
#include "services/update_supervisor.h"
#include "support/hostile_bodies.h"
#include "support/manual_clock.h"
#include "support/message_capture.h"
#include "support/server_client.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Client = TestSupport::ServerClient;
using Request = Services::NetworkManager::Request;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

using namespace std::chrono_literals;

namespace {

// The session id a client must show while it works offline, without having asked the server for a
// session.
const QString offlineSessionId = u"00000000-0000-0000-0000-000000000000"_s;

// Turns each record into one string such as "POST /api/devices", so that a whole sequence, its
// order included, is compared at once.
QStringList routes(const QList<DevServer::RecordedRequest> &requests)
{
    QStringList result;
    for (const DevServer::RecordedRequest &request : requests)
        result.append(QString::fromLatin1(request.method) + u' ' + request.path);
    return result;
}

// An authenticated request as the services build it; counts its successful replies.
std::shared_ptr<Services::NetworkManager::JsonRequest> authenticated(
    Client &client, const QString &path, int &successes)
{
    // The callback holds a reference to the caller's counter, so the counter has to live for as
    // long as a reply may come, which for a parked request is after the next sign-in.
    auto request = Request::makeJson(
        Request::Verb::Get, QUrl(path), QJsonDocument(), [&successes](int, const QJsonDocument &) { ++successes; });
    // The decorator gets the session handler and not an id: a request sent again after a new
    // sign-in must carry the id of the new session, as the expiry tests check.
    request->addDecorator(Services::SessionIdDecorator::make(&client.session));
    request->addDecorator(Services::AppVersionDecorator::make());
    return request;
}

// Signs in once remembered, so that the next client starts with the stored token; its raw record.
QByteArray storeAToken(DevServer::Server &server)
{
    // A remembered sign-in on a new device makes four requests: device, session, auth token and
    // device update. All four are awaited before the client goes and the log is cleared, so that a
    // late one is not counted in the calling test. On failure the result is empty, which callers
    // must check: the QVERIFY macros return without a value and cannot be used here.
    Client first;
    if (!ServerFixture::signIn(first.session, true)
        || !QTest::qWaitFor([&] { return !first.session.authTokenId().isEmpty(); })
        || !ServerFixture::waitForRequests(server, 4))
        return {};
    // Clears the recorded requests alone; the stored token and device remain known to the server
    // for the next client.
    server.clearRequests();
    // The stored bytes and not the token itself: callers compare them before and after a refused
    // reply, to prove that the record was not rewritten.
    return Misc::Settings().value(u"a"_s).toByteArray();
}

// Rows for replies whose status is 200 but whose body must not be accepted: the shared bodies for
// the "session" key, then bodies of the right shape with one member missing or of the wrong kind.
void addHostileSessions()
{
    QTest::addColumn<QByteArray>("body");
    for (const TestSupport::HostileBody &hostile : TestSupport::hostileBodies("session"))
        QTest::newRow(hostile.name) << hostile.body;
    QTest::newRow("null id") << QByteArray(R"({"session":{"id":null,"user":{"id":"u1","public_name":"A"}}})");
    QTest::newRow("empty id") << QByteArray(R"({"session":{"id":"","user":{"id":"u1","public_name":"A"}}})");
    QTest::newRow("number id") << QByteArray(R"({"session":{"id":42,"user":{"id":"u1","public_name":"A"}}})");
    QTest::newRow("no user") << QByteArray(R"({"session":{"id":"s1"}})");
    QTest::newRow("null user") << QByteArray(R"({"session":{"id":"s1","user":null}})");
    QTest::newRow("user without id") << QByteArray(R"({"session":{"id":"s1","user":{"public_name":"A"}}})");
    // Both ids are good here and the name alone has the wrong type: one bad member, even a less
    // vital one, has to refuse the whole reply.
    QTest::newRow("number for a name") << QByteArray(R"({"session":{"id":"s1","user":{"id":"u1","public_name":7}}})");
}

} // namespace

// The slots rely on starting without stored sign-ins: the "never signed in" row of signsInOffline
// expects no device, although the row before it registered one. Qt Test runs the slots in the
// order of their declaration, and a slot named with _data feeds the rows of its namesake. The
// update supervisor, by contrast, is one instance for the whole process, so its state passes from
// slot to slot.
class SessionHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    // Has to stay the first slot that signs in: the two messages expected below belong to the
    // first login of the process, and Qt Test fails a test whose announced message does not come.
    void firstRunRegistersTheDeviceThenSignsIn()
    {
        Client client;
        // The first login of the run waits for the update check.
        QTest::ignoreMessage(QtInfoMsg, "Login delayed after application update");
        QTest::ignoreMessage(QtInfoMsg, "Updates are not available for this platform.");
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        QSignalSpy tokens(&client.session, &Services::SessionHandler::authTokenIdChanged);
        QVERIFY(ServerFixture::signIn(client.session, true));
        // The sign-in is complete after the second request, but the token request and the device
        // update follow it, so success alone would be too early to read the log.
        QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        // A recorded request does not mean that its reply has been handled, so the token needs a
        // wait of its own.
        QTRY_COMPARE(tokens.size(), 1);
        QCOMPARE(failures.size(), 0);

        const QList<DevServer::RecordedRequest> requests = m_server->requests();
        const QString deviceId = client.device.deviceId();
        QVERIFY(!deviceId.isEmpty());
        QCOMPARE(m_server->deviceIds(), QStringList { deviceId });
        QCOMPARE(Misc::Settings().value(u"d"_s).toString(), deviceId);
        QCOMPARE(requests.size(), 4);
        // These two have a fixed order, because the session request carries the device id that the
        // registration returns.
        QCOMPARE(routes(requests.first(2)), (QStringList { u"POST /api/devices"_s, u"POST /api/sessions"_s }));
        // After the session both go out at once: the server may take them in either order.
        QStringList afterSignIn = routes(requests.sliced(2));
        afterSignIn.sort();
        QCOMPARE(afterSignIn, (QStringList { u"POST /api/auth_tokens"_s, u"PUT /api/devices/"_s + deviceId }));

        // Index 1 is known to be the session request from the order checked above.
        const QJsonObject session = requests.at(1).json();
        QCOMPARE(session.value("credentials"_L1).toObject(),
            (QJsonObject {
                { "mail"_L1, DevServer::Server::demoMail() }, { "password"_L1, DevServer::Server::demoPassword() } }));
        QCOMPARE(session.value("device"_L1).toObject().value("id"_L1).toString(), deviceId);
        QCOMPARE(session.value("device"_L1).toObject().value("kind"_L1).toString(), u"desktop"_s);
        // QUuid puts braces around its text by default; the request must carry the plain form.
        QCOMPARE(session.value("execution_id"_L1).toString(), client.runId.toString(QUuid::WithoutBraces));
        for (const DevServer::RecordedRequest &request : requests) {
            QCOMPARE(request.header("content-type"), QByteArray("application/json; charset=utf-8"));
            QCOMPARE(request.header("x-app-version"), QByteArray("26.9.814"));
            QVERIFY(request.hasHeader("accept-language"));
            // Compares two truth values, so it checks both directions: the token request must have
            // the header, and the other three, the device update included, must not.
            QCOMPARE(request.hasHeader("x-session-id"), request.path == u"/api/auth_tokens"_s);
        }
        // The token request is at index 2 or 3, depending on which of the last two arrived first.
        const DevServer::RecordedRequest tokenRequest
            = requests.at(2).path == u"/api/auth_tokens"_s ? requests.at(2) : requests.at(3);
        QCOMPARE(QString::fromLocal8Bit(tokenRequest.header("x-session-id")), client.session.sessionId());
        QVERIFY(m_server->isSessionValid(client.session.sessionId()));
        QCOMPARE(client.session.user()->publicName(), u"Demo Pilot"_s);
        QCOMPARE(m_server->authTokenIds(), QStringList { client.session.authTokenId() });
        QVERIFY(client.session.canAutoLogin());
    }

    void signsInWithTheStoredTokenAtTheNextStart()
    {
        {
            // The inner block destroys this client before the next is built, so whatever the next
            // one knows about the sign-in comes from the settings.
            Client first;
            QVERIFY(ServerFixture::signIn(first.session, true));
            QTRY_VERIFY(!first.session.authTokenId().isEmpty());
            QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        }
        // With the four requests of the first client in and cleared, the first one recorded from
        // here on is the login of the next client.
        m_server->clearRequests();

        Client next;
        QVERIFY(next.session.autoLogin());
        QVERIFY(next.session.canAutoLogin());
        // Without a password at hand, the login below can succeed with nothing but the token.
        QVERIFY(next.session.password().isEmpty());
        // Taken before the login, because a remembered sign-in asks for a new token, which
        // replaces this one.
        const QString storedToken = next.session.authTokenId();
        QSignalSpy success(&next.session, &Services::SessionHandler::loginSuccess);
        next.session.login();
        QTRY_COMPARE(success.size(), 1);
        const DevServer::RecordedRequest login = m_server->requests().constFirst();
        QCOMPARE(login.path, u"/api/sessions"_s);
        QCOMPARE(
            login.json().value("credentials"_L1).toObject(), (QJsonObject { { "auth_token_id"_L1, storedToken } }));
    }

    void forgetsATokenTheServerDoesNotKnow()
    {
        {
            Client first;
            QVERIFY(ServerFixture::signIn(first.session, true));
            QTRY_VERIFY(!first.session.authTokenId().isEmpty());
            QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        }
        // Revoked elsewhere.
        const QString deviceId = Misc::Settings().value(u"d"_s).toString();
        // The token is still on the server; the single scripted reply makes the login look as if
        // it were not.
        m_server->script("POST", u"/api/sessions"_s,
            DevServer::RouteScript::reply(404, ServerFixture::errorBody("auth_token_not_found")));

        Client next;
        QSignalSpy failures(&next.session, &Services::SessionHandler::loginFailure);
        QSignalSpy tokens(&next.session, &Services::SessionHandler::authTokenIdChanged);
        QTest::ignoreMessage(QtInfoMsg, "The auth token is invalid, reset it");
        next.session.login();
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), u"Refused"_s);
        // One change, from the stored token to none. A second one would mean that another token
        // had been fetched after the refusal.
        QCOMPARE(tokens.size(), 1);
        QVERIFY(next.session.authTokenId().isEmpty());
        QVERIFY(!next.session.canAutoLogin());
        QVERIFY(next.session.sessionId().isEmpty());
        QVERIFY(Misc::Settings().value(u"a"_s).toString().isEmpty());
        // The device outlives the loss of the token. It is renewed only for a "device_not_found"
        // reply, as registersAgainOnceWhenTheDeviceIsUnknown checks.
        QCOMPARE(next.device.deviceId(), deviceId);
    }

    void withAutoLoginButNoTokenSendsThePassword()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session, true));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        const QList<DevServer::RecordedRequest> requests = m_server->requests();
        // Request 0 registers the device and request 1 opens the session. Auto-login is on, but
        // with no token stored yet it must not lead to token credentials.
        QVERIFY(requests.at(1).json().value("credentials"_L1).toObject().contains("password"_L1));
    }

    void refusesWrongCredentials()
    {
        Client client;
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Login failure: .*invalid_credentials"_s));
        // Starts the sign-in without waiting for success; the failure signal below tells the end.
        ServerFixture::startSignIn(client.session, false, { .password = u"wrong"_s });
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), u"Wrong e-mail or password"_s);
        QVERIFY(client.session.sessionId().isEmpty());
    }

    void signsInOffline_data()
    {
        QTest::addColumn<bool>("signedInBefore");
        QTest::newRow("token and device stored") << true;
        QTest::newRow("never signed in") << false;
    }

    void signsInOffline()
    {
        QFETCH(bool, signedInBefore);
        if (signedInBefore) {
            Client first;
            QVERIFY(ServerFixture::signIn(first.session, true));
            QTRY_VERIFY(!first.session.authTokenId().isEmpty());
            QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        }
        m_server->clearRequests();

        Client client;
        // Set before the login, so that no request can leave first; the empty log at the end
        // depends on it.
        client.network.setOffline(true);
        QSignalSpy success(&client.session, &Services::SessionHandler::loginSuccess);
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        QSignalSpy deviceErrors(&client.device, &Services::DeviceHandler::deviceCreationError);
        client.session.login();
        const QString atLeastOnce = u"You need to log in at least one time, to use Trivola offline."_s;
        if (signedInBefore) {
            QTRY_COMPARE(success.size(), 1);
            QCOMPARE(client.session.sessionId(), u"00000000-0000-0000-0000-000000000000"_s);
        } else {
            // No device yet: its registration is what fails.
            QTRY_COMPARE(deviceErrors.size(), 1);
            QCOMPARE(deviceErrors.constFirst().constFirst().toString(), atLeastOnce);
            QVERIFY(client.session.sessionId().isEmpty());
        }
        // Give the queued device update its chance: nothing may leave the machine.
        QTest::qWait(200);
        // Holds for both rows: without a device the error comes from the device handler's own
        // signal, and loginFailure stays silent.
        QCOMPARE(failures.size(), 0);
        QVERIFY(m_server->requests().isEmpty());
    }

    // At the next start the server cannot be reached, or never ends its answer: the scene hears so, and the
    // stored sign-in signs in offline, with the program offline.
    void signsInOfflineWhenTheServerCannotBeReached_data()
    {
        QTest::addColumn<bool>("trickles");
        QTest::newRow("connection refused") << false;
        QTest::newRow("no whole answer") << true;
    }

    void signsInOfflineWhenTheServerCannotBeReached()
    {
        QFETCH(bool, trickles);
        QVERIFY(!storeAToken(*m_server).isEmpty());
        // The answer deadline and the waits between tries follow this clock, so a test passes 30 s
        // with one call to advance().
        TestSupport::ManualClock clock;
        Client client;
        // Two ways of being out of reach: an answer that keeps trickling in and is never whole,
        // repeated without end, or a server that has stopped listening.
        if (trickles)
            m_server->script("POST", u"/api/sessions"_s, DevServer::RouteScript::trickled(1s).repeated(-1));
        else
            m_server->stop();
        QSignalSpy success(&client.session, &Services::SessionHandler::loginSuccess);
        QSignalSpy errors(&client.network, &Services::NetworkManager::networkError);
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(u"^The server cannot be reached \\(.+\\): signing in offline$"_s));
        client.session.login();
        if (trickles) {
            // The request must have reached the server before the clock moves, so that its 30 s
            // deadline is already running and the jump ends it.
            QTRY_COMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 1);
            QTest::ignoreMessage(
                QtWarningMsg, "The answer to POST /api/sessions has not come whole within 30000 ms: given up");
            clock.advance(30s);
        }
        QTRY_COMPARE(success.size(), 1);
        // The network error is reported once even though the login then succeeds: the two signals
        // do not exclude each other.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(client.session.sessionId(), offlineSessionId);
        // An offline session has no user. Later tests therefore wait for user() to know that the
        // server has answered.
        QVERIFY(!client.session.user());
        QVERIFY(client.network.offline());
    }

    // Working offline, the program tries the server after 5 s, then after a wait twice as long each time:
    // its first answer takes the program online, with a session of its own.
    void triesTheServerAgainUntilItAnswers()
    {
        QVERIFY(!storeAToken(*m_server).isEmpty());
        TestSupport::ManualClock clock;
        Client client;
        QSignalSpy success(&client.session, &Services::SessionHandler::loginSuccess);
        signInWithTheServerDown(client);
        // Also catches a failure inside the helper: a failed check there returns from the helper
        // alone, and this test would run on.
        QCOMPARE(success.size(), 1);

        // Back, but dropping the first try.
        m_server->script("POST", u"/api/sessions"_s, DevServer::RouteScript::droppedConnection());
        // Created after the helper, so that messages from the failed first sign-in cannot satisfy
        // the wait below.
        TestSupport::MessageCapture log;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No answer to \"POST\" \"/api/sessions\" : "_s));
        clock.advance(5s);
        // The next wait starts once the dropped try has been handled. Moving the clock before this
        // message would measure from the wrong moment.
        QTRY_VERIFY(log.hasMessageStartingWith(u"No answer to"_s));
        QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 1);
        // The second wait is 10 s, twice the first 5 s. After 9 s nothing may be sent, and the one
        // second added below completes it.
        clock.advance(9s);
        // Long enough for a try to arrive.
        QTest::qWait(200);
        QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 1);
        clock.advance(1s);
        // The first success was the offline sign-in; the second is the server's own session
        // replacing it.
        QTRY_COMPARE(success.size(), 2);
        QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 2);
        QVERIFY(!client.network.offline());
        QVERIFY(client.session.user());
        QVERIFY(m_server->isSessionValid(client.session.sessionId()));
        // Online, nothing more is tried, not even when the next try's wait is over. Less than an answer's
        // deadline: the requests that the sign-in made may still be on their way, on a busy machine.
        clock.advance(25s);
        // After 5 s and 10 s the third wait would have been 20 s, so the 25 s just passed are
        // beyond it and still under the 30 s deadline. The real pause gives a wrong request time
        // to arrive.
        QTest::qWait(200);
        QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 2);
    }

    // A server that fails is not back yet; one that refuses the stored sign-in ends the offline session, and
    // the refusal is handled as at any sign-in.
    void answersARefusedTry_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("server error") << 503 << QByteArray("unavailable");
        QTest::newRow("token revoked") << 404 << QByteArray("auth_token_not_found");
    }

    void answersARefusedTry()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        QVERIFY(!storeAToken(*m_server).isEmpty());
        TestSupport::ManualClock clock;
        Client client;
        signInWithTheServerDown(client);
        // Installed once the server is back and used for one reply: the try after it gets the
        // server's normal answer.
        m_server->script(
            "POST", u"/api/sessions"_s, DevServer::RouteScript::reply(status, ServerFixture::errorBody(code)));
        QSignalSpy expired(&client.session, &Services::SessionHandler::sessionExpired);
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        TestSupport::MessageCapture log;
        // Announced for the refusal row alone, since an announced message that does not come fails
        // the test.
        if (status < 500) {
            QTest::ignoreMessage(QtInfoMsg, "The server refuses the stored sign-in: the offline session ends");
            QTest::ignoreMessage(QtInfoMsg, "The auth token is invalid, reset it");
        }
        // The first wait is 5 s, so this sets off the try that meets the scripted reply.
        clock.advance(5s);
        if (status >= 500) {
            QTRY_VERIFY(log.hasMessageStartingWith(u"The server is not back yet: 503"_s));
            QVERIFY(client.network.offline());
            QCOMPARE(client.session.sessionId(), offlineSessionId);
            // And it tries again, this time with an answer.
            clock.advance(10s);
            // The wait after the failed try is 10 s, doubled from 5 s. A user appears only with a
            // real session, which makes it the sign that the second try was answered.
            QTRY_VERIFY(client.session.user());
            QVERIFY(!client.network.offline());
            // The 503 stays between the client and the server: a listener is told neither of an
            // expired session nor of a failed login.
            QVERIFY(expired.isEmpty() && failures.isEmpty());
            return;
        }
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), u"Refused"_s);
        // Two signals for one refusal: the offline session expires, and the login it stood for
        // fails as "Refused".
        QCOMPARE(expired.size(), 1);
        QVERIFY(client.session.sessionId().isEmpty());
        QVERIFY(client.session.authTokenId().isEmpty());
        // The server did answer, so the program is online again, though signed out.
        QVERIFY(!client.network.offline());
    }

    // The user asks: the server is tried at once. The user signs out: the offline mode ends with the offline
    // session, and nothing more is tried.
    void endsTheWaitOnTheUsersWord_data()
    {
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("reconnect") << false;
        QTest::newRow("sign out") << true;
    }

    void endsTheWaitOnTheUsersWord()
    {
        QFETCH(bool, signsOut);
        QVERIFY(!storeAToken(*m_server).isEmpty());
        TestSupport::ManualClock clock;
        Client client;
        signInWithTheServerDown(client);
        if (signsOut) {
            client.session.logout();
            // Checked without a wait: the offline mode has to end within logout() itself.
            QVERIFY(!client.network.offline());
            // The token is removed on the server as well, which needs a request to go out, and
            // none does in offline mode.
            QTRY_VERIFY(m_server->authTokenIds().isEmpty());
            // Far beyond the doubling waits: 5, 10, 20, 40, 80 and 160 s add up to 315 s, so a
            // retry left running would have come due.
            clock.advance(10min);
            QTest::qWait(200);
            QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 0);
            return;
        }
        // The clock is not moved on this path, so the one request counted below comes from this
        // call and not from the retry wait.
        client.session.reconnect();
        QTRY_VERIFY(client.session.user());
        QVERIFY(!client.network.offline());
        QCOMPARE(countRequests(*m_server, "POST", u"/api/sessions"_s), 1);
    }

    void offlineWithADeviceButNoTokenFails()
    {
        {
            Client first;
            // Not remembered, so there are three requests and no token: the device is stored, the
            // sign-in is not.
            QVERIFY(ServerFixture::signIn(first.session, false));
            QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        }
        Client client;
        client.network.setOffline(true);
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        client.session.login();
        // The same text as for a program that never signed in, but another signal: with the device
        // present, the missing token is what fails, and loginFailure reports it.
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(),
            u"You need to log in at least one time, to use Trivola offline."_s);
    }

    void parksARequestOfAnExpiredSessionUntilTheNextLogin()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        const QString expiredSessionId = client.session.sessionId();
        // Replies scripted for the same route are used in order: the first try is told that its
        // session has expired, the second gets the selections. This first reply also ends the
        // session on the server, as checked below.
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::expiredSession());
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, R"({"selections":[]})"));

        QSignalSpy expired(&client.session, &Services::SessionHandler::sessionExpired);
        QSignalSpy loginNeeded(&client.session, &Services::SessionHandler::loginNeeded);
        int successes = 0;
        QTest::ignoreMessage(QtInfoMsg, "The current session has expired");
        client.network.send(authenticated(client, u"/api/selections"_s, successes));
        QTRY_COMPARE(expired.size(), 1);
        QCOMPARE(expired.constFirst().constFirst().toString(), u"Your session has expired"_s);
        QCOMPARE(loginNeeded.size(), 1);
        QVERIFY(client.session.sessionId().isEmpty());
        QVERIFY(!m_server->isSessionValid(expiredSessionId));
        // There is no signal for a request that is not sent, so a short real pause stands in for
        // one. The same holds for the other fixed waits in these tests.
        QTest::qWait(100);
        QCOMPARE(successes, 0);

        m_server->clearRequests();
        QVERIFY(ServerFixture::signIn(client.session));
        QTRY_COMPARE(successes, 1);
        // The device is known by now, so the three are the session, the device update and the
        // parked request sent again.
        QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        QTest::qWait(100);
        const QList<DevServer::RecordedRequest> requests = m_server->requests();
        // The place of the resent request among the others is not fixed, so it is looked up by
        // path and counted; exactly one is expected.
        qsizetype resent = 0;
        for (const DevServer::RecordedRequest &request : requests) {
            if (request.path != u"/api/selections"_s)
                continue;
            ++resent;
            QCOMPARE(QString::fromLocal8Bit(request.header("x-session-id")), client.session.sessionId());
        }
        QCOMPARE(resent, 1);
        QVERIFY(client.session.sessionId() != expiredSessionId);
    }

    void resendsAtOnceWhenANewerSessionExists()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        const QString oldSessionId = client.session.sessionId();
        // Refused with the old session after the user has signed in again.
        m_server->script("GET", u"/api/selections"_s,
            DevServer::RouteScript::reply(401, ServerFixture::errorBody("session_expired"))
                .delayedBy(std::chrono::milliseconds(500)));
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, "{}"));
        int successes = 0;
        // Sent before the second sign-in, so it carries the old id. The reply is held for 500 ms
        // to let that sign-in finish first, and the refusal then concerns a session that is no
        // longer current.
        client.network.send(authenticated(client, u"/api/selections"_s, successes));
        // Two signals with the same name: the network manager reports the refused request, the
        // session handler announces that the user's session has ended. Only the first may come
        // here.
        QSignalSpy expired(&client.session, &Services::SessionHandler::sessionExpired);
        QSignalSpy refused(&client.network, &Services::NetworkManager::sessionExpired);
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(client.session.sessionId() != oldSessionId);
        QTRY_COMPARE(successes, 1);
        QCOMPARE(refused.size(), 1);
        // The second argument is the id that the request was sent with. It differs from the
        // current one, so the new session must not be dropped.
        QCOMPARE(refused.constFirst().at(1).toString(), oldSessionId);
        QCOMPARE(expired.size(), 0);
        QVERIFY(!client.session.sessionId().isEmpty());
        const DevServer::RecordedRequest resent = m_server->requests().constLast();
        QCOMPARE(resent.path, u"/api/selections"_s);
        QCOMPARE(QString::fromLocal8Bit(resent.header("x-session-id")), client.session.sessionId());
    }

    void keepsARequestRefusedWithoutSessionParked()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        m_server->clearRequests();
        // Refused as expired although it carried no session id: resending it at once would loop.
        m_server->script("GET", u"/api/blog_posts/last"_s,
            DevServer::RouteScript::reply(401, ServerFixture::errorBody("session_expired")).repeated(-1));
        auto request = Request::makeJson(
            Request::Verb::Get, QUrl(u"/api/blog_posts/last"_s), QJsonDocument(), [](int, const QJsonDocument &) {});
        request->addDecorator(Services::AppVersionDecorator::make());
        client.network.send(request);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        QTest::qWait(300);
        // The scripted refusal repeats without end, so a client that resent at once would keep
        // adding requests during the pause.
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(!client.session.sessionId().isEmpty());
    }

    void sendsAParkedRequestAfterTheLoginWhenSignedOut()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        m_server->script("GET", u"/api/selections"_s,
            DevServer::RouteScript::reply(401, ServerFixture::errorBody("session_expired")));
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, "{}"));
        int successes = 0;
        client.network.send(authenticated(client, u"/api/selections"_s, successes));
        // The request is out with a valid id when the session goes, so its refusal meets a handler
        // that has no session at all.
        client.session.logout();
        QSignalSpy expired(&client.session, &Services::SessionHandler::sessionExpired);
        QTest::qWait(300);
        // The user signed out on purpose, so no expiry is announced; the request waits quietly for
        // the next sign-in.
        QCOMPARE(expired.size(), 0);
        QCOMPARE(successes, 0);
        QVERIFY(ServerFixture::signIn(client.session));
        QTRY_COMPARE(successes, 1);
    }

    void registersAgainOnceWhenTheDeviceIsUnknown()
    {
        {
            Client first;
            QVERIFY(ServerFixture::signIn(first.session));
            QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        }
        const QString oldDeviceId = Misc::Settings().value(u"d"_s).toString();
        // Removed on the server alone: the settings still hold the id, and the next client will
        // send it.
        m_server->removeDevice(oldDeviceId);
        m_server->clearRequests();

        Client client;
        QSignalSpy deviceIds(&client.device, &Services::DeviceHandler::deviceIdChanged);
        QTest::ignoreMessage(QtInfoMsg, "The device is not found on the server, reset it and try again");
        QVERIFY(ServerFixture::signIn(client.session));
        QVERIFY(!client.device.deviceId().isEmpty());
        QVERIFY(client.device.deviceId() != oldDeviceId);
        // Two changes: the old id is cleared, then the newly registered one is set.
        QCOMPARE(deviceIds.size(), 2);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        // The fourth request, the device update, is left out; these three show the refused
        // sign-in, the renewal and the second attempt.
        QCOMPARE(routes(m_server->requests().first(3)),
            (QStringList { u"POST /api/sessions"_s, u"POST /api/devices"_s, u"POST /api/sessions"_s }));
    }

    void endsASignInThatKeepsFindingNoDevice()
    {
        {
            Client first;
            QVERIFY(ServerFixture::signIn(first.session));
            QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        }
        m_server->clearRequests();
        // The refusal repeats, so the attempt with the renewed device fails too. The client may
        // renew once in a sign-in and must then give up, or it would register devices without end.
        m_server->script("POST", u"/api/sessions"_s,
            DevServer::RouteScript::reply(404, ServerFixture::errorBody("device_not_found")).repeated(-1));

        Client client;
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        QTest::ignoreMessage(QtInfoMsg, "The device is not found on the server, reset it and try again");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Login failure: .*device_not_found"_s));
        ServerFixture::startSignIn(client.session);
        QTRY_COMPARE(failures.size(), 1);
        QTest::qWait(300);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(routes(m_server->requests()),
            (QStringList { u"POST /api/sessions"_s, u"POST /api/devices"_s, u"POST /api/sessions"_s }));

        // A new sign-in may renew the device once more.
        m_server->clearScripts();
        QTest::ignoreMessage(QtInfoMsg, "The device is not found on the server, reset it and try again");
        // A single refusal this time, after the endless one was cleared: the renewal allowed to
        // this new sign-in leads to a normal reply, which shows that the limit counts anew for
        // each sign-in.
        m_server->script("POST", u"/api/sessions"_s,
            DevServer::RouteScript::reply(404, ServerFixture::errorBody("device_not_found")));
        QVERIFY(ServerFixture::signIn(client.session));
    }

    void turningAutoLoginOffForgetsTheToken()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session, true));
        QTRY_VERIFY(!client.session.authTokenId().isEmpty());
        QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        m_server->clearRequests();

        QSignalSpy tokens(&client.session, &Services::SessionHandler::authTokenIdChanged);
        client.session.setAutoLogin(false);
        // No wait: the token is forgotten locally at once, whether or not the server has been
        // told.
        QCOMPARE(tokens.size(), 1);
        QVERIFY(client.session.authTokenId().isEmpty());
        QVERIFY(Misc::Settings().value(u"a"_s).toString().isEmpty());
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        const DevServer::RecordedRequest revocation = m_server->requests().constFirst();
        QCOMPARE(revocation.method, QByteArray("DELETE"));
        // The revocation names the device and not the token, so it needs no token id after the
        // local one is gone.
        QCOMPARE(revocation.path, u"/api/auth_tokens/by_device/"_s + client.device.deviceId());
        QVERIFY(!revocation.hasHeader("x-app-version"));
        QTRY_VERIFY(m_server->authTokenIds().isEmpty());
    }

    void logsOut()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session, true));
        QTRY_VERIFY(!client.session.authTokenId().isEmpty());
        QVERIFY(ServerFixture::waitForRequests(*m_server, 4));

        QSignalSpy loggedOut(&client.session, &Services::SessionHandler::logoutSuccess);
        QSignalSpy passwords(&client.session, &Services::SessionHandler::passwordChanged);
        client.session.logout();
        QCOMPARE(loggedOut.size(), 1);
        // No change to report, as the password was already dropped before the logout.
        QCOMPARE(passwords.size(), 0);
        QVERIFY(client.session.sessionId().isEmpty());
        QVERIFY(client.session.password().isEmpty());
        // The choice to be remembered and the e-mail survive the logout. Only the token goes,
        // which is why autoLogin() stays true while canAutoLogin() turns false.
        QVERIFY(client.session.autoLogin());
        QVERIFY(!client.session.canAutoLogin());
        QCOMPARE(client.session.email(), DevServer::Server::demoMail());
        QTRY_VERIFY(m_server->authTokenIds().isEmpty());
    }

    void aSecondLoginIsNotDelayed()
    {
        QVERIFY(Services::UpdateSupervisor::instance()->isUpToDate());
        Client client;
        // Watches the shared supervisor: a signal during the sign-in would mean that the login had
        // waited for another update check.
        QSignalSpy checks(Services::UpdateSupervisor::instance(), &Services::UpdateSupervisor::upToDate);
        QVERIFY(ServerFixture::signIn(client.session));
        QCOMPARE(checks.size(), 0);
    }

    void keepsTheTokenProtectedAtRest()
    {
        QString token;
        {
            Client first;
            QVERIFY(ServerFixture::signIn(first.session, true));
            QTRY_VERIFY(!first.session.authTokenId().isEmpty());
            token = first.session.authTokenId();
            QVERIFY(ServerFixture::waitForRequests(*m_server, 4));
        }
        Misc::Settings settings;
        const QString stored = settings.value(u"a"_s).toString();
        QVERIFY(!stored.contains(token));
        // The file is searched as raw bytes, so the token would be found under whatever key it had
        // been written.
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(token.toUtf8()));

        Client next;
        // The protected record has to be readable again by a later client, which gets exactly the
        // same token back.
        QCOMPARE(next.session.authTokenId(), token);
    }

    void protectsATokenFoundInPlain()
    {
        const QString token = u"0123456789abcdef0123456789abcdef"_s;
        Misc::Settings().setValue(u"a"_s, token);
        // Building the client is enough: the plain record is read and replaced with no login and
        // no request to the server.
        Client client;
        QCOMPARE(client.session.authTokenId(), token);
        QVERIFY(client.session.autoLogin());
        const QString stored = Misc::Settings().value(u"a"_s).toString();
        // An empty record would also pass the next check, so this makes sure that the token was
        // rewritten and not dropped.
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(token));
    }

    void refusesAHostileSignInReply_data() { addHostileSessions(); }

    // Nothing of it is taken: no session, no user, no token asked for, the stored token kept. The next
    // sign-in works.
    void refusesAHostileSignInReply()
    {
        QFETCH(QByteArray, body);
        const QByteArray storedToken = storeAToken(*m_server);
        QVERIFY(!storedToken.isEmpty());
        Client next;
        // The status is 200, so the refusal has to come from reading the body. The script serves
        // one reply, which leaves the second login below to the server itself.
        m_server->script("POST", u"/api/sessions"_s, DevServer::RouteScript::reply(200, body));
        QSignalSpy failures(&next.session, &Services::SessionHandler::loginFailure);
        QSignalSpy successes(&next.session, &Services::SessionHandler::loginSuccess);
        QSignalSpy tokens(&next.session, &Services::SessionHandler::authTokenIdChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The sign-in reply is refused: "_s));
        next.session.login();
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(),
            u"The server's answer could not be read. Please try again."_s);
        QCOMPARE(successes.size(), 0);
        QVERIFY(next.session.sessionId().isEmpty());
        QCOMPARE(next.session.user(), nullptr);
        QCOMPARE(Misc::Settings().value(u"a"_s).toByteArray(), storedToken);

        next.session.login();
        // The token comes after the session, so once it has changed the whole sign-in is done and
        // the checks below need no wait.
        QTRY_COMPARE(tokens.size(), 1);
        QCOMPARE(successes.size(), 1);
        QCOMPARE(next.session.user()->publicName(), u"Demo Pilot"_s);
        // One token asked for, by the session that the server gave.
        QCOMPARE(countRequests(*m_server, "POST", u"/api/auth_tokens"_s), 1);
    }

    void keepsTheStoredTokenOnAHostileTokenReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The same shared bodies, built for the "auth_token" key, with added rows for an id that
        // is missing, empty or not a string.
        for (const TestSupport::HostileBody &hostile : TestSupport::hostileBodies("auth_token"))
            QTest::newRow(hostile.name) << hostile.body;
        QTest::newRow("null token") << QByteArray(R"({"auth_token":null})");
        QTest::newRow("null id") << QByteArray(R"({"auth_token":{"id":null}})");
        QTest::newRow("empty id") << QByteArray(R"({"auth_token":{"id":""}})");
        QTest::newRow("number id") << QByteArray(R"({"auth_token":{"id":12}})");
    }

    // A reply without a usable token leaves the stored one, which signs in at the next start.
    void keepsTheStoredTokenOnAHostileTokenReply()
    {
        QFETCH(QByteArray, body);
        const QByteArray storedToken = storeAToken(*m_server);
        QVERIFY(!storedToken.isEmpty());
        QString token;
        {
            Client next;
            token = next.session.authTokenId();
            m_server->script("POST", u"/api/auth_tokens"_s, DevServer::RouteScript::reply(200, body));
            QSignalSpy tokens(&next.session, &Services::SessionHandler::authTokenIdChanged);
            // A refused token reply raises no signal to wait for, so the log message marks the
            // moment. The capture precedes the login, to be sure of seeing it.
            const TestSupport::MessageCapture refusal;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The auth token reply is refused: "_s));
            next.session.login();
            QTRY_VERIFY(refusal.hasMessageStartingWith(u"The auth token reply is refused: "_s));
            QCOMPARE(tokens.size(), 0);
            QCOMPARE(next.session.authTokenId(), token);
            QVERIFY(next.session.canAutoLogin());
            QCOMPARE(Misc::Settings().value(u"a"_s).toByteArray(), storedToken);
            // Session, token and device update: all three are in before the client is destroyed,
            // so none can arrive while the third client signs in.
            QVERIFY(ServerFixture::waitForRequests(*m_server, 3));
        }
        Client third;
        QCOMPARE(third.session.authTokenId(), token);
        QSignalSpy successes(&third.session, &Services::SessionHandler::loginSuccess);
        // Proves that the kept token still works on the server, beyond being the same text.
        third.session.login();
        QTRY_COMPARE(successes.size(), 1);
    }

    // Good and hostile sign-in and token replies in turn: every good one signs in and stores its token,
    // every hostile one leaves the last good session, user and token as they were.
    void survivesGoodAndHostileRepliesInTurn()
    {
        QVERIFY(!storeAToken(*m_server).isEmpty());
        Client client;
        const QList<TestSupport::HostileBody> hostile = TestSupport::hostileBodies("session");
        QSignalSpy successes(&client.session, &Services::SessionHandler::loginSuccess);
        QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
        QSignalSpy tokens(&client.session, &Services::SessionHandler::authTokenIdChanged);
        // Three rounds for each body: round / 3 picks the body and round % 3 the kind of reply.
        // Round 7, for example, takes body 2 as a token reply.
        for (int round = 0; round < 3 * hostile.size(); ++round) {
            // The state before the round, which the checks hold against the state after it.
            const QString sessionId = client.session.sessionId();
            const QString token = client.session.authTokenId();
            const QByteArray record = Misc::Settings().value(u"a"_s).toByteArray();
            const TestSupport::HostileBody &bad = hostile.at(round / 3);
            switch (round % 3) {
            case 0: {
                m_server->script("POST", u"/api/sessions"_s, DevServer::RouteScript::reply(200, bad.body));
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The sign-in reply is refused: "_s));
                const qsizetype failed = failures.size();
                client.session.login();
                QTRY_COMPARE(failures.size(), failed + 1);
                // Leaves the switch for the checks after it: a refused sign-in must change neither
                // session, token nor record.
                break;
            }
            case 1: {
                m_server->script("POST", u"/api/auth_tokens"_s, DevServer::RouteScript::reply(200, bad.body));
                const TestSupport::MessageCapture refusal;
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The auth token reply is refused: "_s));
                client.session.login();
                QTRY_VERIFY2(refusal.hasMessageStartingWith(u"The auth token reply is refused: "_s), bad.name);
                // The sign-in itself was good and brings a new session. The refusal concerns the
                // token alone, so the checks after the switch do not fit and the loop goes on from
                // here.
                QVERIFY(client.session.sessionId() != sessionId);
                QCOMPARE(client.session.authTokenId(), token);
                QCOMPARE(Misc::Settings().value(u"a"_s).toByteArray(), record);
                continue;
            }
            default: {
                // Nothing is scripted in this round, so the server's normal replies bring a new
                // session and a new token with its record.
                const qsizetype stored = tokens.size();
                client.session.login();
                QTRY_COMPARE(tokens.size(), stored + 1);
                QVERIFY(client.session.authTokenId() != token);
                QVERIFY(Misc::Settings().value(u"a"_s).toByteArray() != record);
                continue;
            }
            }
            QCOMPARE(client.session.sessionId(), sessionId);
            QCOMPARE(client.session.authTokenId(), token);
            QCOMPARE(Misc::Settings().value(u"a"_s).toByteArray(), record);
        }
        // For each body the first round fails and the other two sign in: four bodies would make 12
        // rounds with 8 successes.
        QCOMPARE(successes.size(), 2 * hostile.size());
        QCOMPARE(client.session.user()->publicName(), u"Demo Pilot"_s);
    }

private:
    // Signs in with the stored token while the server is down, then brings the server back, its requests
    // cleared: the client works offline and tries the server only later.
    void signInWithTheServerDown(Client &client)
    {
        // Read while the server is still up: the client keeps using this address, so the server
        // has to come back on the same port.
        const quint16 port = quint16(m_server->url().port());
        m_server->stop();
        QSignalSpy success(&client.session, &Services::SessionHandler::loginSuccess);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^The server cannot be reached"_s));
        client.session.login();
        // This is the offline sign-in succeeding. The failed attempt also starts the 5 s wait that
        // callers end by moving their clock, so they need a ManualClock in place before this call.
        QTRY_COMPARE(success.size(), 1);
        QVERIFY(client.network.offline());
        // listen() returns the port it got; another one would leave the client calling an address
        // where nobody answers.
        QCOMPARE(m_server->listen(port), port);
        m_server->clearRequests();
    }
};

// Supplies main() with the application object that signals and timers need. The moc file has to be
// included here, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SessionHandlerTest)
#include "session_handler_test.moc"
