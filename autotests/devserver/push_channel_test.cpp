/*
 * Tests the push channel over a real web socket connection on the local host. The server hands
 * each connection to the channel, which asks one callback for the user of a session and reports
 * every breach of the protocol to another. A client sends text frames and the tests watch what
 * comes back: a reply, a push or the closing of the connection. Everything travels through the
 * event loop, so the results are awaited with QTRY_COMPARE instead of being read at once.
 */
#include "devserver/push_channel.h"

#include <memory>

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using DevServer::PushChannel;

// The stand-in's push channel is as strict as the server: the client's tests rely on it to refuse
// every frame that the server would not take.
class PushChannelTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        m_violations.clear();
        // The first callback knows the session S1 of user U1 and returns an empty string for any
        // other, which stands for no user. The second collects the violations for the tests.
        m_channel = std::make_unique<PushChannel>(
            [](const QString &sessionId) { return sessionId == "S1"_L1 ? u"U1"_s : QString(); },
            [this](const QString &text) { m_violations.append(text); });
        m_server = std::make_unique<QWebSocketServer>(u"test"_s, QWebSocketServer::NonSecureMode);
        // Without a port given, the system picks a free one; connectClient() gets it from
        // serverUrl().
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
        // The server leaves the socket to the caller, so it goes straight into a unique_ptr. With
        // the channel as context, the connection ends with the channel and cannot call one that is
        // gone.
        connect(m_server.get(), &QWebSocketServer::newConnection, m_channel.get(),
            [this] { m_channel->accept(std::unique_ptr<QWebSocket>(m_server->nextPendingConnection())); });
    }

    // The client goes first and the channel before the server that feeds it. Left to init(), the
    // old objects would be replaced in another order.
    void cleanup()
    {
        m_client.reset();
        m_channel.reset();
        m_server.reset();
    }

    // The second column is a part of the expected violation text; an empty one means that the
    // frame is accepted.
    void refusesFramesTheServerWouldNotTake_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("violation");
        // The accepted form: four keys in alphabetical order, without spaces, and the ref as a
        // string.
        QTest::newRow("the join") << uR"({"event":"phx_join","payload":{},"ref":"1","topic":"user:U1"})"_s << QString();
        QTest::newRow("keys out of order") << uR"({"topic":"user:U1","event":"phx_join","payload":{},"ref":"1"})"_s
                                           << u"not compact JSON in key order"_s;
        QTest::newRow("spaces") << uR"({"event": "phx_join","payload":{},"ref":"1","topic":"user:U1"})"_s
                                << u"not compact JSON in key order"_s;
        QTest::newRow("numeric ref") << uR"({"event":"phx_join","payload":{},"ref":1,"topic":"user:U1"})"_s
                                     << u"without exactly"_s;
        // The additional key stands at its alphabetical place between event and payload, so the
        // order of the keys is not what gets the frame refused.
        QTest::newRow("a fifth key")
            << uR"({"event":"phx_join","join_ref":"1","payload":{},"ref":"1","topic":"user:U1"})"_s
            << u"without exactly"_s;
        QTest::newRow("join ref 2") << uR"({"event":"phx_join","payload":{},"ref":"2","topic":"user:U1"})"_s
                                    << u"a ref other than 1"_s;
        // The session belongs to U1, so the topic must end in U1 as well.
        QTest::newRow("another user") << uR"({"event":"phx_join","payload":{},"ref":"1","topic":"user:U2"})"_s
                                      << u"another channel"_s;
        QTest::newRow("a payload") << uR"({"event":"phx_join","payload":{"a":1},"ref":"1","topic":"user:U1"})"_s
                                   << u"with a payload"_s;
        // Heartbeats are counted from 0, as the next test sends them, so a first one with ref 1
        // has skipped a number.
        QTest::newRow("heartbeat from 1")
            << uR"({"event":"heartbeat","payload":{},"ref":"1","topic":"phoenix"})"_s << u"a heartbeat out of order"_s;
        QTest::newRow("not JSON") << u"{\"event\""_s << u"not a JSON object"_s;
    }

    void refusesFramesTheServerWouldNotTake()
    {
        QFETCH(QString, text);
        QFETCH(QString, violation);
        connectClient(u"/api/socket/websocket?session_id=S1"_s);
        // Both spies exist before the frame is sent, so no signal can be missed.
        QSignalSpy replies(m_client.get(), &QWebSocket::textMessageReceived);
        QSignalSpy closed(m_client.get(), &QWebSocket::disconnected);
        m_client->sendTextMessage(text);
        if (violation.isEmpty()) {
            QTRY_COMPARE(replies.size(), 1);
            QCOMPARE(replies.constFirst().constFirst().toString(),
                uR"({"event":"phx_reply","payload":{"response":{},"status":"ok"},"ref":"1","topic":"user:U1"})"_s);
            QVERIFY(m_violations.isEmpty());
        } else {
            QTRY_COMPARE(closed.size(), 1);
            QCOMPARE(m_violations.size(), 1);
            QVERIFY2(m_violations.constFirst().contains(violation), qPrintable(m_violations.constFirst()));
        }
        // The channel logs the text as it arrived, whether it took the frame or refused it.
        QCOMPARE(m_channel->frames(), QStringList { text });
    }

    void answersHeartbeatsInOrderAndPushes()
    {
        connectClient(u"/api/socket/websocket?session_id=S1"_s);
        QSignalSpy replies(m_client.get(), &QWebSocket::textMessageReceived);
        m_client->sendTextMessage(uR"({"event":"phx_join","payload":{},"ref":"1","topic":"user:U1"})"_s);
        // The heartbeats have a count of their own: ref 1 occurs again here although the join has
        // used it.
        for (const char *ref : { "0", "1", "2" })
            m_client->sendTextMessage(
                uR"({"event":"heartbeat","payload":{},"ref":"%1","topic":"phoenix"})"_s.arg(QLatin1String(ref)));
        // One reply to the join and three to the heartbeats.
        QTRY_COMPARE(replies.size(), 4);
        QCOMPARE(replies.constLast().constFirst().toString(),
            uR"({"event":"phx_reply","payload":{"response":{},"status":"ok"},"ref":"2","topic":"phoenix"})"_s);
        // Nobody is connected as U2. Were this push delivered to U1 by mistake, it would arrive
        // first and the comparison with the news below would fail.
        m_channel->push(u"U2"_s, u"other"_s, {});
        m_channel->push(u"U1"_s, u"news"_s, QJsonObject { { "a"_L1, 1 } });
        QTRY_COMPARE(replies.size(), 5);
        // A push answers nothing, so its ref is null; a reply repeats the ref of its frame.
        QCOMPARE(replies.constLast().constFirst().toString(),
            uR"({"event":"news","payload":{"a":1},"ref":null,"topic":"user:U1"})"_s);
        QVERIFY(m_violations.isEmpty());
    }

    void closesAConnectionWithoutAValidSession_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("violation");
        QTest::newRow("unknown session") << u"/api/socket/websocket?session_id=S9"_s << false;
        QTest::newRow("no session") << u"/api/socket/websocket"_s << false;
        // The session is valid here, so it is the path without /api that is refused, and that
        // counts as a violation.
        QTest::newRow("another path") << u"/socket/websocket?session_id=S1"_s << true;
    }

    void closesAConnectionWithoutAValidSession()
    {
        QFETCH(QString, resource);
        QFETCH(bool, violation);
        connectClient(resource);
        // The handshake succeeds even for these resources; the channel refuses by closing the open
        // connection, and the close code tells the reason.
        QTRY_COMPARE(m_client->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_client->closeCode(),
            violation ? QWebSocketProtocol::CloseCodeProtocolError : QWebSocketProtocol::CloseCodePolicyViolated);
        // The refused connection is still listed, with an empty user.
        QCOMPARE(m_channel->connectionUsers(), QStringList { QString() });
        QCOMPARE(m_violations.size(), violation ? 1 : 0);
        QTRY_COMPARE(m_channel->openConnectionCount(), 0);
    }

private:
    // The resource is appended to the server's address and so must begin with a slash. A failed
    // wait ends only this helper, not the test that called it.
    void connectClient(const QString &resource)
    {
        m_client = std::make_unique<QWebSocket>();
        QSignalSpy connected(m_client.get(), &QWebSocket::connected);
        m_client->open(QUrl(m_server->serverUrl().toString() + resource));
        QVERIFY(connected.wait(10000));
    }

    // Declared above the channel and therefore destroyed after it, since the channel's callback
    // writes to this list.
    QStringList m_violations;
    std::unique_ptr<PushChannel> m_channel;
    std::unique_ptr<QWebSocketServer> m_server;
    std::unique_ptr<QWebSocket> m_client;
};

QTEST_GUILESS_MAIN(PushChannelTest)
#include "push_channel_test.moc"
