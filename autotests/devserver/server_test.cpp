/*
 * Runs the development server on a loopback port and checks what its clients get, from refused
 * requests and sign-in to scripted faults, oversized bodies, the records file and seeded random
 * faults. Requests take one of two ways: send() goes through QNetworkAccessManager and tells what
 * the framework makes of an answer, while exchange() writes the bytes on a raw socket and keeps
 * each read, for tests that leave out a header or look at how an answer was split. Tests of routes
 * that need a session mostly start from SignedIn, which listens, adds the demo data and signs in,
 * in that order. Afterwards they compare the answer with the server's own lists of records,
 * requests and violations.
 */
#include "devserver/server.h"

#include <tuple>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using DevServer::RouteScript;

// Lets a RouteScript travel in a QVariant, which is how the table of deliversTheScriptedFaults()
// hands it to the test.
Q_DECLARE_METATYPE(DevServer::RouteScript)

namespace {

// The framework adds an accept-language of its own when there is none.
const QList<std::pair<QByteArray, QByteArray>> clientHeaders { { "accept-language", "en,*" },
    { "Content-Type", "application/json; charset=utf-8" }, { "Accept", "application/json; charset=utf-8" },
    { "x-app-version", "26.9.814" } };

// What QNetworkAccessManager made of an answer. The default value is also what send() returns when
// a reply does not finish in time, so NoError alone does not mean that an answer came; a status of
// 0 tells that none did.
struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A request as the client sends it, plus the `extra` headers.
Answer send(const DevServer::Server &server, const QByteArray &method, const QString &path, const QByteArray &body,
    const QList<std::pair<QByteArray, QByteArray>> &extra = {}, std::chrono::milliseconds transferTimeout = 0ms)
{
    QUrl url = server.url();
    url.setPath(path);
    QNetworkRequest request(url);
    for (const auto &[name, value] : clientHeaders)
        request.setRawHeader(name, value);
    // These come after the common headers, and setRawHeader() replaces a value already set, so an
    // extra header wins over a common one of the same name.
    for (const auto &[name, value] : extra)
        request.setRawHeader(name, value);
    // The default of 0 turns the transfer timeout off; the wait below is then the only limit.
    request.setTransferTimeout(int(transferTimeout.count()));
    // The manager is the parent of the reply and goes at the end of the call, also when the wait
    // runs out. Each call thus has connections of its own, and what the caller needs is copied
    // into the Answer before.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return {};
    reply->deleteLater();
    // A reply cancelled by its transfer timeout is closed.
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        reply->isOpen() ? reply->readAll() : QByteArray(), reply->error() };
}

// What one request got on a connection of its own, read by read as it came.
struct Wire
{
    // One entry for each readyRead signal, so that a test can see how the answer was split. It
    // stays empty when the connection ends without a byte.
    QList<QByteArray> reads;
    // Set by an orderly disconnect and by any socket error alike.
    bool closed = false;

    QByteArray bytes() const { return reads.join(); }
    // The offset of the first body byte, or -1 while the blank line after the headers has not
    // come. In "HTTP/1.1 200 OK\r\n\r\n" the blank line is found at 15, so the result is 19, the
    // length of the whole text.
    qsizetype headersEnd() const
    {
        const qsizetype end = bytes().indexOf("\r\n\r\n");
        return end < 0 ? -1 : end + 4;
    }
    // 0 before a status line.
    int status() const { return bytes().startsWith("HTTP/1.1 ") ? bytes().mid(9, 3).toInt() : 0; }
    // Empty as long as the headers are not whole, so a part of them is never taken for a body.
    QByteArray body() const { return headersEnd() < 0 ? QByteArray() : bytes().mid(headersEnd()); }
    // True once the body has at least the number of bytes that Content-Length announces. An answer
    // without that header is never complete, however much has arrived; only the close ends it.
    bool complete() const
    {
        // The line break after the digits is part of the pattern, so a length cut in two by a
        // read, such as 12 of 1234, does not match yet.
        static const QRegularExpression length(u"\r\nContent-Length: (\\d+)\r\n"_s);
        const QRegularExpressionMatch match = length.match(QString::fromLatin1(bytes().left(headersEnd())));
        return match.hasMatch() && body().size() >= match.captured(1).toInt();
    }
};

// Sends the request as the client would, with the session when there is one and less the header that `omit`
// names, on a raw connection, and reads until the answer is whole or the server closes the connection.
Wire exchange(const DevServer::Server &server, const QByteArray &method, const QString &path, const QByteArray &body,
    const QByteArray &sessionId, const QByteArray &omit = {})
{
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto &[name, value] : clientHeaders) {
        // The comparison is exact, so the name must be written as in clientHeaders, capitals
        // included. The empty default matches none of them, and all are sent.
        if (name != omit)
            request += name + ": " + value + "\r\n";
    }
    if (!sessionId.isEmpty())
        request += "x-session-id: " + sessionId + "\r\n";
    // The length is sent for an empty body too, as 0. The second line break ends the headers.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    // The lambdas below write into this by reference. It is declared before the socket and so
    // outlives it, along with the signals that the socket may still send while it is destroyed.
    Wire wire;
    QTcpSocket socket;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { wire.reads.append(socket.readAll()); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { wire.closed = true; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] { wire.closed = true; });
    socket.connectToHost(QHostAddress::LocalHost, quint16(server.url().port()));
    // Without a connection the result has no reads, and its status() is 0.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000))
        return wire;
    socket.write(request + body);
    // A wait that times out shows in what it returns: an answer neither whole nor closed.
    std::ignore = QTest::qWaitFor([&] { return wire.closed || wire.complete(); }, 10000);
    return wire;
}

// The device as a client describes it: deviceBody() sends it as it is to register, and
// sessionBody() sends it again with the id that the registration gave.
QJsonObject deviceDescriptor()
{
    return { { "user_name"_L1, u"u"_s }, { "host_name"_L1, u"h"_s }, { "kind"_L1, u"desktop"_s },
        { "platform"_L1, u"linux"_s }, { "os_name"_L1, QString() }, { "os_version"_L1, u"1.2.3"_s },
        { "product_name"_L1, u"p"_s }, { "qt_prefix"_L1, u"/usr"_s }, { "qt_version"_L1, u"6.4.2"_s } };
}

// The id has to come from an earlier POST to /api/devices. For one that the server does not know
// it answers 404 with device_not_found, as answersAsTheServer() checks.
QByteArray sessionBody(const QString &deviceId)
{
    QJsonObject device = deviceDescriptor();
    device.insert("id"_L1, deviceId);
    const QJsonObject credentials { { "mail"_L1, DevServer::Server::demoMail() },
        { "password"_L1, DevServer::Server::demoPassword() } };
    return QJsonDocument(QJsonObject { { "credentials"_L1, credentials }, { "device"_L1, device },
                             { "execution_id"_L1, u"1c7e4a3b-9f0d-4e2a-8b6c-5d4f3e2a1b0c"_s } })
        .toJson();
}

// Gives an empty text when the body is no JSON or lacks the member, since looking up an absent
// JSON value yields an undefined one instead of failing. A failed registration therefore shows
// only in the request that uses the id.
QString deviceIdOf(const Answer &created)
{
    return QJsonDocument::fromJson(created.body)["device"_L1]["id"_L1].toString();
}

QByteArray deviceBody()
{
    return QJsonDocument(QJsonObject { { "device"_L1, deviceDescriptor() } }).toJson();
}

// The demo account signed in on a new device; the session's id.
QByteArray signIn(const DevServer::Server &server)
{
    // The device is registered first because the session names it. Nothing is checked on the way:
    // if a step fails, the session id comes back empty.
    const QString deviceId = deviceIdOf(send(server, "POST", u"/api/devices"_s, deviceBody()));
    const Answer session = send(server, "POST", u"/api/sessions"_s, sessionBody(deviceId));
    return QJsonDocument::fromJson(session.body)["session"_L1]["id"_L1].toString().toLatin1();
}

// The creation of an instance of the first variant of the server, which every account sees.
QByteArray creationBody(DevServer::Server &server)
{
    // Takes the first variant without a check that there is one, so the catalogue must not be
    // empty. The callers pass the server of a SignedIn, which has its demo data.
    const QString variantId = server.catalogue().testVariants().at(0)["id"_L1].toString();
    // Compact output ends in "}}" with nothing in between, and garblesTheSameRequestTheSameWay()
    // replaces just that text.
    return QJsonDocument(QJsonObject { { "instance"_L1, QJsonObject { { "test_variant_id"_L1, variantId } } } })
        .toJson(QJsonDocument::Compact);
}

// The stand-in with its demo data on a free port, and the demo account signed in on it.
struct SignedIn
{
    SignedIn()
    {
        // A constructor has no result to test, and QVERIFY would only return from it and let the
        // test go on without a server. So this ends the program.
        if (server.listen(0) == 0)
            qFatal("The stand-in server cannot listen");
        // Before the sign-in, which uses the demo account.
        server.addDemoData();
        sessionId = signIn(server);
    }

    // The header of the session, for send().
    QList<std::pair<QByteArray, QByteArray>> session() const { return { { "x-session-id", sessionId } }; }

    DevServer::Server server;
    // Handed to exchange() as it is, and to send() as the header that session() makes of it.
    QByteArray sessionId;
};

// A file that cannot be opened and one that holds no JSON object both give an empty object, so a
// failed read shows in the comparisons of the test.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

// The stand-in refuses what the real client never sends, so that the client's tests catch it.
class ServerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each row of its data. A test that expects a
    // warning has to announce it with ignoreMessage() before causing it.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Port 0 leaves the choice of a free port to the system, and a result of 0 means that the
    // server does not listen.
    void listensOnLoopbackOnly()
    {
        DevServer::Server server;
        QVERIFY(server.listen(0) != 0);
        // The address of the listening socket itself is compared, because the URL would read the
        // same for a server bound to all interfaces.
        QCOMPARE(server.servers().constFirst()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(server.url().host(), u"127.0.0.1"_s);
    }

    // The last column is the end of the text that the server records. Some rows break more than
    // one rule and so fix which one is reported: the "{}" of the first row is no sign-in body
    // either, yet the absent version is what counts.
    void refusesWhatTheClientNeverSends_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("omit");
        QTest::addColumn<QByteArray>("sessionId");
        QTest::addColumn<QString>("violation");
        QTest::newRow("no version") << QByteArray("POST") << u"/api/sessions"_s << QByteArray("{}")
                                    << QByteArray("x-app-version") << QByteArray() << u"no valid x-app-version"_s;
        QTest::newRow("not JSON") << QByteArray("POST") << u"/api/sessions"_s << QByteArray("{}")
                                  << QByteArray("Content-Type") << QByteArray() << u"wrong Content-Type"_s;
        QTest::newRow("session where none goes") << QByteArray("POST") << u"/api/sessions"_s << QByteArray("{}")
                                                 << QByteArray() << QByteArray("s") << u"unexpected x-session-id"_s;
        QTest::newRow("no session where one is needed") << QByteArray("GET") << u"/api/polls"_s << QByteArray()
                                                        << QByteArray() << QByteArray() << u"no x-session-id"_s;
        QTest::newRow("no device") << QByteArray("POST") << u"/api/devices"_s << QByteArray(R"({"device":{}})")
                                   << QByteArray() << QByteArray() << u"the device has no text user_name"_s;
        // A full sign-in body with each "mail" turned into "name": the credentials are still an
        // object but lack their mail member.
        QTest::newRow("no credentials") << QByteArray("POST") << u"/api/sessions"_s
                                        << sessionBody(u"d"_s).replace("mail", "name") << QByteArray() << QByteArray()
                                        << u"no credentials"_s;
        QTest::newRow("body on a token request") << QByteArray("POST") << u"/api/auth_tokens"_s << QByteArray("{}")
                                                 << QByteArray() << QByteArray() << u"a body"_s;
        // An unknown path is held to the session rule like a known one, so the refusal speaks of
        // the session and not of the route.
        QTest::newRow("unknown route") << QByteArray("GET") << u"/api/nowhere"_s << QByteArray() << QByteArray()
                                       << QByteArray() << u"no x-session-id"_s;
        QTest::newRow("no language") << QByteArray("POST") << u"/api/sessions"_s << QByteArray("{}")
                                     << QByteArray("accept-language") << QByteArray() << u"no accept-language"_s;
    }

    void refusesWhatTheClientNeverSends()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, omit);
        QFETCH(QByteArray, sessionId);
        QFETCH(QString, violation);
        DevServer::Server server;
        QVERIFY(server.listen(0));
        server.addDemoData();
        // This must come before the request. It also works the other way round: QtTest fails the
        // test when an announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused "_s));
        // On a raw connection: the framework would add a header that the request lacks.
        const Wire wire = exchange(server, method, path, body, sessionId, omit);
        QCOMPARE(wire.status(), 422);
        // One entry even where the body breaks a further rule.
        QCOMPARE(server.violations().size(), 1);
        QVERIFY2(server.violations().constFirst().endsWith(violation), qPrintable(server.violations().constFirst()));
        // A refused request is recorded among the requests all the same.
        QCOMPARE(server.requests().size(), 1);
    }

    // Takes one sign-in through its steps: a session for an unknown device, the registration, the
    // session for the registered device, and the use of that session after it expired. The 404 and
    // the 401 on the way are answers that a correct client can get, so neither may count as a
    // violation.
    void answersAsTheServer()
    {
        DevServer::Server server;
        QVERIFY(server.listen(0));
        server.addDemoData();
        const Answer unknownDevice = send(server, "POST", u"/api/sessions"_s, sessionBody(u"unknown"_s));
        QCOMPARE(unknownDevice.status, 404);
        QCOMPARE(
            QJsonDocument::fromJson(unknownDevice.body)["errors"_L1][0]["code"_L1].toString(), u"device_not_found"_s);

        const Answer created = send(server, "POST", u"/api/devices"_s, deviceBody());
        QCOMPARE(created.status, 201);
        const QString deviceId = deviceIdOf(created);
        QCOMPARE(server.deviceIds(), QStringList { deviceId });

        const Answer session = send(server, "POST", u"/api/sessions"_s, sessionBody(deviceId));
        QCOMPARE(session.status, 201);
        const QString sessionId = QJsonDocument::fromJson(session.body)["session"_L1]["id"_L1].toString();
        QVERIFY(server.isSessionValid(sessionId));
        QCOMPARE(QJsonDocument::fromJson(session.body)["session"_L1]["user"_L1]["public_name"_L1].toString(),
            u"Demo Pilot"_s);

        // Only the server knows of this; the client goes on sending the id. The request is
        // therefore well formed and gets 401, not the 422 of a request without a session.
        server.expireSession(sessionId);
        const Answer expired
            = send(server, "POST", u"/api/auth_tokens"_s, {}, { { "x-session-id", sessionId.toLatin1() } });
        QCOMPARE(expired.status, 401);
        QCOMPARE(QJsonDocument::fromJson(expired.body)["errors"_L1][0]["code"_L1].toString(), u"session_expired"_s);
        QVERIFY(server.violations().isEmpty());
    }

    // What each fault does on the wire, and whether the request was applied all the same.
    void deliversTheScriptedFaults_data()
    {
        // A status of 0 stands for a connection that ended before a status line. The json column
        // is false for an absent body as well as for one that does not parse.
        QTest::addColumn<RouteScript>("script");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("json");
        QTest::newRow("read then closed") << RouteScript::droppedConnection() << false << 0 << false;
        QTest::newRow("applied then dropped") << RouteScript::appliedThenDropped() << true << 0 << false;
        // The status is 200 where the route itself answers 201, and the instance is created
        // although the body does not say so.
        QTest::newRow("garbage body") << RouteScript::garbageBody() << true << 200 << false;
        QTest::newRow("slow body") << RouteScript::slowBody(400ms, 4) << true << 201 << true;
        QTest::newRow("trickled") << RouteScript::trickled(1ms) << true << 201 << true;
        QTest::newRow("applied then 500") << RouteScript::appliedThenFailed(500) << true << 500 << true;
        QTest::newRow("server error") << RouteScript::reply(503, "{}") << false << 503 << true;
    }

    void deliversTheScriptedFaults()
    {
        QFETCH(RouteScript, script);
        QFETCH(bool, applied);
        QFETCH(int, status);
        QFETCH(bool, json);
        SignedIn standIn;
        // Set after the sign-in and for this method and path only, so the requests of the sign-in
        // got their usual answers.
        standIn.server.script("POST", u"/api/instances"_s, script);

        const Wire wire
            = exchange(standIn.server, "POST", u"/api/instances"_s, creationBody(standIn.server), standIn.sessionId);
        QCOMPARE(wire.status(), status);
        // No status and no reads go together: a dropped connection ends before the first byte, not
        // in the middle of the headers.
        QCOMPARE(wire.reads.isEmpty(), status == 0);
        // exchange() also returns when its wait runs out; this fails then, instead of taking a
        // part for the answer.
        QVERIFY(wire.closed || wire.complete());
        const QList<DevServer::Instances::Record> records = standIn.server.instances().records();
        // Looks at the server's side, since the client cannot tell from a dropped connection
        // whether its request was applied.
        QCOMPARE(records.size(), applied ? 1 : 0);
        QCOMPARE(!QJsonDocument::fromJson(wire.body()).isNull(), json);
        if (script.slowBodyOver > 0ms) {
            // The headers came alone, the body after them in pieces.
            QCOMPARE(wire.reads.constFirst().size(), wire.headersEnd());
            // More than two reads means the headers and at least two pieces of the body. The exact
            // number is left open because TCP may join pieces that arrive close together.
            QVERIFY2(wire.reads.size() > 2, qPrintable(QString::number(wire.reads.size())));
            QCOMPARE(
                QJsonDocument::fromJson(wire.body())["instance"_L1]["id"_L1], records.constFirst().json.value("id"_L1));
        }
        // Even the headers came in pieces, the answer whole in the end.
        if (script.trickleInterval > 0ms) {
            QVERIFY(wire.reads.constFirst().size() < wire.headersEnd());
            QVERIFY(wire.complete());
        }
        QVERIFY(standIn.server.violations().isEmpty());
    }

    // The same request gets the same bytes, so that a run can be repeated; another request other bytes.
    void garblesTheSameRequestTheSameWay()
    {
        SignedIn standIn;
        // A script serves one request unless repeated() says otherwise; -1 keeps it for all three
        // requests of this test.
        standIn.server.script("POST", u"/api/instances"_s, RouteScript::garbageBody().repeated(-1));
        const QByteArray body = creationBody(standIn.server);
        const auto garbled = [&standIn](const QByteArray &creation) {
            return exchange(standIn.server, "POST", u"/api/instances"_s, creation, standIn.sessionId).body();
        };
        const QByteArray first = garbled(body);
        QVERIFY(!first.isEmpty());
        QCOMPARE(garbled(body), first);
        // Adds an exam_id member inside the instance: the text before "}}" stays, so the request
        // is still accepted but its bytes differ.
        QVERIFY(garbled(QByteArray(body).replace("}}", R"(,"exam_id":""}})")) != first);
        // Only the answers were garbled. Each creation was applied, and the two with equal bodies
        // made an instance each.
        QCOMPARE(standIn.server.instances().records().size(), 3);
    }

    // A client that waits less than the gaps between the pieces gives up; one that waits longer gets the
    // answer. Both requests were applied.
    void sendsASlowBodyWithinTheGaps()
    {
        SignedIn standIn;
        DevServer::Server &server = standIn.server;
        // Once for each of the two requests below.
        server.script("POST", u"/api/instances"_s, RouteScript::slowBody(800ms, 4).repeated(2));
        // The transfer timeout limits the silence between bytes, not the whole answer. So 50 ms
        // run out in a gap, while the 5 s of the second request are started again by each piece.
        const Answer impatient
            = send(server, "POST", u"/api/instances"_s, creationBody(server), standIn.session(), 50ms);
        // This is how Qt reports a transfer timeout.
        QCOMPARE(impatient.error, QNetworkReply::OperationCanceledError);
        const Answer patient = send(server, "POST", u"/api/instances"_s, creationBody(server), standIn.session(), 5s);
        QCOMPARE(patient.error, QNetworkReply::NoError);
        QCOMPARE(patient.status, 201);
        // The creation whose answer was given up counts too, so a client that tries again after a
        // timeout makes a second instance.
        QCOMPARE(server.instances().records().size(), 2);
        QCOMPARE(QJsonDocument::fromJson(patient.body)["instance"_L1]["id"_L1],
            server.instances().records().constLast().json.value("id"_L1));
    }

    // Filler of the size asked for, announced or ended by the close, under the status of the script; what the
    // route would answer is not applied.
    void sendsAHugeBodyAsItGoes_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("status");
        QTest::newRow("announced") << true << 200;
        QTest::newRow("ended by the close") << false << 200;
        QTest::newRow("error reply") << true << 500;
    }

    void sendsAHugeBodyAsItGoes()
    {
        QFETCH(bool, announced);
        QFETCH(int, status);
        // That is 3145735 bytes. The odd 7 make a body that was cut or filled up to a round block
        // size show.
        constexpr qint64 size = 3 * 1024 * 1024 + 7;
        SignedIn standIn;
        standIn.server.script("POST", u"/api/instances"_s, RouteScript::hugeBody(size, announced, status));

        const Wire wire
            = exchange(standIn.server, "POST", u"/api/instances"_s, creationBody(standIn.server), standIn.sessionId);
        QCOMPARE(wire.status(), status);
        // Without an announced length complete() stays false, and exchange() reads on until the
        // server closes.
        QCOMPARE(wire.complete(), announced);
        QVERIFY(announced || wire.closed);
        QCOMPARE(wire.body().size(), size);
        // With the size checked above, this shows that the body is filler from its first byte to
        // its last.
        QCOMPARE(wire.body().count('x'), size);
        QVERIFY(standIn.server.instances().records().isEmpty());
    }

    // The body goes on for as long as the client reads, and the server serves others after the client went.
    void sendsAnEndlessBodyUntilTheClientGoes()
    {
        SignedIn standIn;
        standIn.server.script("GET", u"/api/selections"_s, RouteScript::endlessBody());
        // A socket of its own instead of exchange(), which would wait for an end that does not
        // come and keep all it read. Here the bytes are counted and dropped.
        QTcpSocket socket;
        qint64 received = 0;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll().size(); });
        socket.connectToHost(QHostAddress::LocalHost, quint16(standIn.server.url().port()));
        // This blocks without running the event loop, which is enough: the system completes a
        // connection to a listening socket before the server accepts it.
        QVERIFY(socket.waitForConnected(10000));
        QByteArray request
            = "GET /api/selections HTTP/1.1\r\nHost: 127.0.0.1\r\nx-session-id: " + standIn.sessionId + "\r\n";
        for (const auto &[name, value] : clientHeaders)
            request += name + ": " + value + "\r\n";
        socket.write(request + "\r\n");
        // More than 41943040 bytes. The macro runs the event loop between its checks, so the data
        // keeps flowing during the wait.
        QTRY_VERIFY_WITH_TIMEOUT(received > 40 * 1024 * 1024, 20000);
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        // Closes at once, in the middle of the body, without a word to the server.
        socket.abort();

        // The script was used up by the first request, so the route gives its own answer here.
        const Answer next = send(standIn.server, "GET", u"/api/selections"_s, {}, standIn.session());
        QCOMPARE(next.status, 200);
        QVERIFY(!QJsonDocument::fromJson(next.body).isNull());
    }

    // The file lists what was applied, a result delivered twice included.
    void writesTheRecordsFile()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"records.json"_s);
        SignedIn standIn;
        DevServer::Server &server = standIn.server;
        QVERIFY(server.setRecordsFile(path));
        // The file is there as soon as it is set, with its lists empty, before any request has
        // come.
        QCOMPARE(readJson(path),
            QJsonObject({ { "instances"_L1, QJsonArray() }, { "tickets"_L1, QJsonArray() },
                { "poll_answers"_L1, QJsonArray() }, { "faults"_L1, QJsonObject() } }));

        const Answer created = send(server, "POST", u"/api/instances"_s, creationBody(server), standIn.session());
        // A result is the created instance sent back whole, with the outcome added.
        QJsonObject instance = QJsonDocument::fromJson(created.body)["instance"_L1].toObject();
        instance.insert("finished"_L1, true);
        instance.insert("score"_L1, 3);
        instance.insert("max_score"_L1, 4);
        const QByteArray result = QJsonDocument(QJsonObject { { "instance"_L1, instance } }).toJson();
        const QString resultPath = u"/api/instances/"_s + instance.value("id"_L1).toString();
        // Stands for a client that loses the answer and delivers its result again. The script is
        // then used up, so the second PUT gets its 200, and the one instance ends with a
        // result_count of 2.
        server.script("PUT", resultPath, RouteScript::appliedThenDropped());
        QVERIFY(exchange(server, "PUT", resultPath, result, standIn.sessionId).reads.isEmpty());
        QCOMPARE(send(server, "PUT", resultPath, result, standIn.session()).status, 200);
        QCOMPARE(
            send(server, "POST", u"/api/polls/poll-heard-of/answer"_s, R"({"answer":"A friend"})", standIn.session())
                .status,
            201);

        // Read with no further call to the server: the file already holds the last request
        // answered.
        const QJsonObject records = readJson(path);
        const QJsonArray instances = records.value("instances"_L1).toArray();
        QCOMPARE(instances.size(), 1);
        QCOMPARE(instances.at(0)["id"_L1], instance.value("id"_L1));
        QCOMPARE(instances.at(0)["seed"_L1], instance.value("seed"_L1));
        QCOMPARE(instances.at(0)["test_variant_id"_L1], instance.value("test_variant_id"_L1));
        QCOMPARE(instances.at(0)["user_id"_L1].toString(), server.instances().records().constFirst().userId);
        QCOMPARE(instances.at(0)["result_count"_L1].toInt(), 2);
        QCOMPARE(instances.at(0)["made_offline"_L1].toBool(), false);
        QCOMPARE(records.value("poll_answers"_L1).toArray().size(), 1);
        QCOMPARE(records.value("poll_answers"_L1)[0]["poll_id"_L1].toString(), u"poll-heard-of"_s);
        QCOMPARE(records.value("poll_answers"_L1)[0]["user_id"_L1], instances.at(0)["user_id"_L1]);
        QVERIFY(server.violations().isEmpty());
    }

    // A soak run must not go on without its records.
    void saysWhenTheRecordsFileCannotBeWritten()
    {
        const QTemporaryDir folder;
        DevServer::Server server;
        QTest::ignoreMessage(QtWarningMsg, "Cannot write the records file");
        // The folder "missing" does not exist and is not created on the way, so there is nowhere
        // to write the file. The server need not listen for this.
        QVERIFY(!server.setRecordsFile(folder.filePath(u"missing/records.json"_s)));
    }

    // Random faults come from the seed, never on the sign-in, and the records file counts them by kind.
    void drawsTheRandomFaultsFromTheSeed()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"records.json"_s);
        DevServer::Server server;
        QVERIFY(server.listen(0));
        server.addDemoData();
        // At a rate of 1 each request that can fail does, so the sign-in below succeeds only
        // because its routes are left out.
        server.setRandomFaults(1, 42);
        QVERIFY(server.setRecordsFile(path));
        const QByteArray sessionId = signIn(server);
        QVERIFY(!sessionId.isEmpty());
        const Wire wire = exchange(server, "GET", u"/api/instances"_s, {}, sessionId);
        // Which fault comes is left to the seed, so only the end of the exchange is checked here,
        // not a status.
        QVERIFY(wire.closed || wire.complete());

        // A second generator with the same rate and seed, asked about the recorded request alone.
        // It agrees with the server only if the two requests of the sign-in used up no draw.
        DevServer::RandomFaults same(1, 42);
        const auto expected = same.faultFor(server.requests().constLast());
        QVERIFY(expected);
        QCOMPARE(readJson(path).value("faults"_L1).toObject(), QJsonObject({ { expected->kind, 1 } }));
    }
};

// A QCoreApplication is enough, since the tests need an event loop but no window.
QTEST_GUILESS_MAIN(ServerTest)
#include "server_test.moc"
