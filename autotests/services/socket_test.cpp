/*
 * Drives a Socket over a test client's network manager and session, and checks both ends: the
 * frames and connections recorded by the server's push channel, and the signals, state and log
 * messages on the program's side. init() builds a new client and socket for each test. A test that
 * needs a connection goes through signIn(), whose loginSuccess signal leads to tryOpen(), and then
 * waits with the QTRY macros, because the traffic is asynchronous. The message capture is shared
 * by the whole run, from initTestCase() to cleanupTestCase().
 */
#include "services/socket.h"

#include <memory>
#include <optional>
#include <utility>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "devserver/server.h"
#include "models/user.h"
#include "services/app_version_decorator.h"
#include "services/network_manager_json_request.h"
#include "services/session_id_decorator.h"
#include "support/message_capture.h"
#include "support/server_client.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Services::Socket;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// The text is spelled out instead of built with QJsonDocument, so that a change in key order or
// spacing shows. frame("heartbeat", "0", "phoenix") gives
// {"event":"heartbeat","payload":{},"ref":"0","topic":"phoenix"}. The values go in without JSON
// escaping, so they must hold no quotes or backslashes.
QString frame(const QString &event, const QString &ref, const QString &topic)
{
    return uR"({"event":"%1","payload":{},"ref":"%2","topic":"%3"})"_s.arg(event, ref, topic);
}

} // namespace

// The push channel against the stand-in server's channel endpoint on 127.0.0.1.
class SocketTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    // The order of the filter rules matters: where several match a category, Qt takes the last
    // one. Debug output is switched on for everything first, then the two later rules silence
    // their categories again.
    void initTestCase()
    {
        // The stand-in server's lines (and those of its HTTP framework, which prints whole requests) are
        // written in its own process for real, never in the program's log.
        QLoggingCategory::setFilterRules(u"*.debug=true\nqt.httpserver*=false\nDevServer*=false"_s);
        // Every message of the process, whatever its category and level: the channel's address holds the
        // session id and must never reach a log.
        m_messages.emplace();
    }

    // The capture sits in an optional so that its lifetime runs from initTestCase() to here, and
    // not with that of the test object.
    void cleanupTestCase() { m_messages.reset(); }

    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<TestSupport::ServerClient>();
        // The socket gets raw pointers into m_client, so the client must exist first and outlive
        // it.
        m_socket = std::make_unique<Socket>(&m_client->network, &m_client->session, 150ms);
        // Both triggers end in tryOpen(): a login, and a change of the offline state. The tests
        // rely on this wiring and never call tryOpen() themselves.
        connect(&m_client->session, &Services::SessionHandler::loginSuccess, m_socket.get(), &Socket::tryOpen);
        connect(&m_client->network, &Services::NetworkManager::offlineChanged, m_socket.get(), &Socket::tryOpen);
    }

    // Tears down in the reverse order of init(): the socket first, since it points at the client's
    // network and session, then the client, and the server fixture last.
    void cleanup()
    {
        m_socket.reset();
        m_client.reset();
        ServerTest::cleanup();
    }

    // The scheme follows that of the base address, https to wss and http to ws, while host and
    // port stay. No connection is made here; the .invalid domain is reserved and never resolves.
    void buildsTheChannelAddress_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https") << u"https://trivola.invalid"_s
                               << u"wss://trivola.invalid/api/socket/websocket?session_id=S-1"_s;
        QTest::newRow("http with a port")
            << u"http://127.0.0.1:8123"_s << u"ws://127.0.0.1:8123/api/socket/websocket?session_id=S-1"_s;
    }

    void buildsTheChannelAddress()
    {
        QFETCH(QString, baseUrl);
        QFETCH(QString, expected);
        QCOMPARE(Socket::channelUrl(QUrl(baseUrl), u"S-1"_s), QUrl(expected));
    }

    // An unknown scheme is kept, yet path and query are still added. The space in "S 2" checks
    // that the session id survives encoding: it is read back fully decoded. ignoreMessage() has to
    // come before the call, and the test fails if the warning does not appear.
    void keepsAnotherSchemeWithAWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, R"(Unhandled url scheme "ftp")");
        const QUrl url = Socket::channelUrl(QUrl(u"ftp://trivola.invalid"_s), u"S 2"_s);
        QCOMPARE(url.scheme(), u"ftp"_s);
        QCOMPARE(url.path(), u"/api/socket/websocket"_s);
        QCOMPARE(QUrlQuery(url).queryItemValue(u"session_id"_s, QUrl::FullyDecoded), u"S 2"_s);
    }

    // The server relies on the frames byte for byte: keys in order, compact, the join's ref 1, then the
    // heartbeats' refs from 0.
    void joinsItsChannelAndHeartbeats()
    {
        QVERIFY(signIn());
        const QString topic = u"user:"_s + m_client->session.user()->id();
        // Four frames are the join and three heartbeats. More may have arrived by the time of the
        // comparison, hence the mid(0, 4) below.
        QTRY_VERIFY(m_server->pushChannel().frames().size() >= 4);
        QCOMPARE(m_server->pushChannel().connectionUsers(), QStringList { m_client->session.user()->id() });
        QCOMPARE(m_server->pushChannel().frames().mid(0, 4),
            (QStringList { frame(u"phx_join"_s, u"1"_s, topic), frame(u"heartbeat"_s, u"0"_s, u"phoenix"_s),
                frame(u"heartbeat"_s, u"1"_s, u"phoenix"_s), frame(u"heartbeat"_s, u"2"_s, u"phoenix"_s) }));
        // filter() keeps each captured message that contains the session id anywhere, so an id
        // inside a longer address is found too.
        const QStringList leaks = m_messages->messages().filter(m_client->session.sessionId());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
    }

    void reportsTheEventsOfItsChannel()
    {
        // The spy is set up before the login, since the reply to the join may arrive at any time
        // after it. The arguments of the signal are the event at 0, the payload at 1 and the ref
        // at 2.
        QSignalSpy received(m_socket.get(), &Socket::messageReceived);
        QVERIFY(signIn());
        const QString userId = m_client->session.user()->id();
        QTRY_VERIFY(!m_server->pushChannel().frames().isEmpty());
        // The reply to the join.
        QTRY_VERIFY(!received.isEmpty());
        QCOMPARE(received.constFirst().at(0).toString(), u"phx_reply"_s);
        // The reply repeats the ref of the join, which is how an answer is told from a pushed
        // event: the one pushed below has an empty ref.
        QCOMPARE(received.constFirst().at(2).toString(), u"1"_s);

        m_server->pushChannel().push(userId, u"training_updated"_s, QJsonObject { { "a"_L1, 1 } });
        QTRY_VERIFY(!events(received, u"training_updated"_s).isEmpty());
        const QList<QVariantList> pushed = events(received, u"training_updated"_s);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.constFirst().at(1).toJsonObject(), (QJsonObject { { "a"_L1, 1 } }));
        QCOMPARE(pushed.constFirst().at(2).toString(), QString());
    }

    // USER in a text stands for the signed-in user's channel; each warning is a pattern of the whole line.
    void dropsFramesNotMeantForIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");
        // Brackets, quotes and dots in a warning would act as pattern syntax, so fixed lines are
        // escaped. The last row writes its pattern by hand, because its byte count varies with the
        // user id.
        const auto exactly = [](const QString &line) { return QRegularExpression::escape(line); };
        QTest::newRow("not JSON") << u"{\"topic\": "_s << exactly(u"JSON parse error"_s);
        QTest::newRow("another user's channel")
            << uR"({"topic":"user:someone-else","event":"x","payload":{}})"_s
            << exactly(uR"(Ignored a frame of another channel "user:someone-else")"_s);
        QTest::newRow("no topic") << uR"({"event":"x","payload":{},"ref":"3"})"_s
                                  << exactly(uR"(Ignored a frame of another channel "")"_s);
        // Valid JSON that is not an object has no topic either, so it ends in the same warning as
        // the row above.
        QTest::newRow("not an object") << u"[1, 2]"_s << exactly(uR"(Ignored a frame of another channel "")"_s);
        // With its 60000 letters the frame has 60024 bytes, below the limit of 65536, so it gets
        // as far as the topic check. The warning must then cut the topic to 80 characters.
        QTest::newRow("a topic of megabytes") << uR"({"topic":"%1","event":"x"})"_s.arg(
            QString(60000, u'u')) << exactly(uR"(Ignored a frame of another channel "%1")"_s.arg(QString(80, u'u')));
        // From here on the topic is the user's own, so that the frames pass the topic check and
        // fail at a later one.
        QTest::newRow("an event that is a number")
            << uR"({"topic":"USER","event":7,"payload":{}})"_s << exactly(u"Ignored a frame without a text event"_s);
        QTest::newRow("an empty event") << uR"({"topic":"USER","event":"","payload":{}})"_s
                                        << exactly(u"Ignored a frame without a text event"_s);
        QTest::newRow("a payload that is a list") << uR"({"topic":"USER","event":"x","payload":[1]})"_s
                                                  << exactly(u"Ignored a frame whose payload is not an object"_s);
        QTest::newRow("a ref that is a number") << uR"({"topic":"USER","event":"x","payload":{},"ref":3})"_s
                                                << exactly(u"Ignored a frame whose ref is not a text"_s);
        // The frame has 70048 bytes plus the length of the user id: an id of 36 characters makes
        // 70084. The two open digits of the pattern leave room for ids of up to 51 characters.
        QTest::newRow("a frame too large") << uR"({"topic":"USER","event":"x","payload":{"a":"%1"}})"_s.arg(
            QString(70000, u'a')) << u"Ignored a frame of 700\\d\\d bytes, more than 65536"_s;
    }

    void dropsFramesNotMeantForIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, warning);
        QSignalSpy received(m_socket.get(), &Socket::messageReceived);
        QVERIFY(signIn());
        // Waits for the reply to the join before clearing the spy; otherwise that reply could
        // arrive later and be counted below.
        QTRY_VERIFY(!received.isEmpty());
        received.clear();
        // A pattern given to ignoreMessage() may match any part of a line, so the anchors make it
        // cover the whole of it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^"_s + warning + u"$"_s));
        m_server->pushChannel().sendText(QString(text).replace(u"USER"_s, u"user:"_s + m_client->session.user()->id()));
        // A frame after it shows that it was handled, and that the channel still works.
        m_server->pushChannel().push(m_client->session.user()->id(), u"after"_s, {});
        // Frames arrive in the order sent. Had the bad frame been reported, it would be the first
        // entry, and the check of the event name would fail even if the count was met for a
        // moment.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.constFirst().at(0).toString(), u"after"_s);
    }

    // A message that Qt would have to gather whole costs the channel, not the memory.
    void closesOnAMessageOfMegabytes()
    {
        QVERIFY(signIn());
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 1);
        // About two million characters, far beyond the 65536 bytes above which a frame is merely
        // dropped. Here the connection itself must end, with 1009, the WebSocket close code for a
        // message too big.
        m_server->pushChannel().sendText(QString(2 * 1024 * 1024, u'x'));
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 0);
        QTRY_VERIFY(!m_messages->messages().filter(QRegularExpression(u"^The push channel closed: 1009 "_s)).isEmpty());
    }

    // A server that answers the handshake as a plain request is logged at once, without the session id, and
    // the channel opens again as a lost one does.
    void logsAHandshakeRefused()
    {
        // A WebSocket handshake needs status 101, so a plain 200 refuses it. The script serves one
        // request: the second attempt below reaches the real endpoint.
        m_server->script("GET", u"/api/socket/websocket"_s, DevServer::RouteScript::reply(200, "{}"));
        QVERIFY(signIn());
        QTRY_VERIFY(!m_messages->messages().filter(QRegularExpression(u"^The push channel failed: .*200"_s)).isEmpty());
        QCOMPARE(m_server->pushChannel().connectionUsers().size(), 0);
        // Neither connected nor on its way: the scenes tell that the program is offline.
        QTRY_VERIFY(!m_socket->connected() && !m_socket->connecting());
        const QStringList leaks = m_messages->messages().filter(m_client->session.sessionId());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));

        // Going offline and back triggers tryOpen() without a second login.
        m_client->network.setOffline(true);
        m_client->network.setOffline(false);
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 1);
        QTRY_VERIFY(!m_server->pushChannel().frames().isEmpty());
        QCOMPARE(m_server->pushChannel().frames().constFirst(),
            frame(u"phx_join"_s, u"1"_s, u"user:"_s + m_client->session.user()->id()));
    }

    // Going offline leaves the connection as it is; online again, the channel opens anew and joins again.
    void opensAgainWhenBackOnline()
    {
        QVERIFY(signIn());
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 1);
        m_client->network.setOffline(true);
        // A fixed wait, because QTRY_COMPARE would pass at once on a connection that is still open
        // and miss a close that comes a little later.
        QTest::qWait(300);
        QCOMPARE(m_server->pushChannel().openConnectionCount(), 1);
        QCOMPARE(m_server->pushChannel().connectionUsers().size(), 1);

        m_server->pushChannel().clearFrames();
        m_client->network.setOffline(false);
        // connectionUsers() keeps an entry for each connection made, openConnectionCount() counts
        // those open now. Two made and one open means that the old connection was replaced, not
        // doubled.
        QTRY_COMPARE(m_server->pushChannel().connectionUsers().size(), 2);
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 1);
        QTRY_VERIFY(m_server->pushChannel().frames().size() >= 2);
        const QString topic = u"user:"_s + m_client->session.user()->id();
        // The refs start over with the new connection: the join has 1 again and the first
        // heartbeat 0.
        QCOMPARE(m_server->pushChannel().frames().mid(0, 2),
            (QStringList { frame(u"phx_join"_s, u"1"_s, topic), frame(u"heartbeat"_s, u"0"_s, u"phoenix"_s) }));
    }

    void closesWhenTheSessionEnds_data()
    {
        QTest::addColumn<bool>("expires");
        QTest::newRow("logout") << false;
        QTest::newRow("expired session") << true;
    }

    void closesWhenTheSessionEnds()
    {
        QFETCH(bool, expires);
        QSignalSpy states(m_socket.get(), &Socket::stateChanged);
        QVERIFY(signIn());
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 1);
        QTRY_VERIFY(m_socket->connected());
        QVERIFY(!m_socket->connecting());
        QVERIFY(!states.isEmpty());
        if (expires) {
            QSignalSpy expired(&m_client->session, &Services::SessionHandler::sessionExpired);
            // The expiry reaches the session through the answer to an ordinary API request, not
            // through the push channel. The socket has to close on it just as it does on logout.
            m_server->script("GET", u"/api/polls"_s, DevServer::RouteScript::expiredSession());
            using Request = Services::NetworkManager::Request;
            auto request = Request::makeJson(
                Request::Verb::Get, QUrl(u"/api/polls"_s), QJsonDocument(), [](int, const QJsonDocument &) {});
            request->addDecorator(Services::SessionIdDecorator::make(&m_client->session));
            request->addDecorator(Services::AppVersionDecorator::make());
            m_client->network.send(request);
            QTRY_COMPARE(expired.size(), 1);
        } else {
            m_client->session.logout();
        }
        QTRY_COMPARE(m_server->pushChannel().openConnectionCount(), 0);
        QTRY_VERIFY(!m_socket->connected() && !m_socket->connecting());
        // No heartbeat goes out any more, and nothing opens it again but a login.
        m_server->pushChannel().clearFrames();
        // 400 ms is more than twice the 150 ms given to the socket in init(), so a timer left
        // running at that pace would show up.
        QTest::qWait(400);
        QVERIFY(m_server->pushChannel().frames().isEmpty());
        // Still the single connection from the login: the socket did not open again by itself.
        QCOMPARE(m_server->pushChannel().connectionUsers().size(), 1);
    }

private:
    // The update check runs once per process, before its first login.
    bool signIn()
    {
        // The flag is static, as init() and cleanup() run around each test while the check happens
        // once per process. exchange() yields true on the first call and false afterwards.
        // Registering the two messages again would fail a later test, since QTest reports an
        // expected message that never comes.
        static bool first = true;
        if (std::exchange(first, false)) {
            QTest::ignoreMessage(QtInfoMsg, "Login delayed after application update");
            QTest::ignoreMessage(QtInfoMsg, "Updates are not available for this platform.");
        }
        return ServerFixture::signIn(m_client->session);
    }

    // Picks the entries whose first argument is the given event, in the order received, so that a
    // test can count one event whatever else arrived.
    static QList<QVariantList> events(const QSignalSpy &spy, const QString &event)
    {
        QList<QVariantList> found;
        for (const QVariantList &arguments : spy) {
            if (arguments.at(0).toString() == event)
                found.append(arguments);
        }
        return found;
    }

    // Declared before m_socket, so that even without cleanup() the socket would be destroyed
    // before the client it points at.
    std::unique_ptr<TestSupport::ServerClient> m_client;
    std::unique_ptr<Socket> m_socket;
    std::optional<TestSupport::MessageCapture> m_messages;
};

QTEST_MAIN(SocketTest)
#include "socket_test.moc"
