#include "devserver/server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

struct Answer
{
    int status = 0;
    QByteArray body;
};

// A request as the client sends it, less what `omit` names, plus the `extra` headers.
Answer send(const DevServer::Server &server, const QByteArray &method, const QString &path, const QByteArray &body,
    const QByteArray &omit = {}, const QList<std::pair<QByteArray, QByteArray>> &extra = {})
{
    QUrl url = server.url();
    url.setPath(path);
    QNetworkRequest request(url);
    // The framework adds an accept-language of its own when there is none.
    const QList<std::pair<QByteArray, QByteArray>> headers { { "accept-language", "en,*" },
        { "Content-Type", "application/json; charset=utf-8" }, { "Accept", "application/json; charset=utf-8" },
        { "x-app-version", "26.9.814" } };
    for (const auto &[name, value] : headers) {
        if (name != omit)
            request.setRawHeader(name, value);
    }
    for (const auto &[name, value] : extra)
        request.setRawHeader(name, value);
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return {};
    reply->deleteLater();
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
}

QByteArray sessionBody(const QString &deviceId)
{
    const QJsonObject device { { "user_name"_L1, u"u"_s }, { "host_name"_L1, u"h"_s }, { "kind"_L1, u"desktop"_s },
        { "platform"_L1, u"linux"_s }, { "os_name"_L1, QString() }, { "os_version"_L1, u"1.2.3"_s },
        { "product_name"_L1, u"p"_s }, { "qt_prefix"_L1, u"/usr"_s }, { "qt_version"_L1, u"6.4.2"_s },
        { "id"_L1, deviceId } };
    const QJsonObject credentials { { "mail"_L1, DevServer::Server::demoMail() },
        { "password"_L1, DevServer::Server::demoPassword() } };
    return QJsonDocument(QJsonObject { { "credentials"_L1, credentials }, { "device"_L1, device },
                             { "execution_id"_L1, u"1c7e4a3b-9f0d-4e2a-8b6c-5d4f3e2a1b0c"_s } })
        .toJson();
}

} // namespace

// The stand-in refuses what the real client never sends, so that the client's tests catch it.
class ServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void listensOnLoopbackOnly()
    {
        DevServer::Server server;
        QVERIFY(server.listen(0) != 0);
        QCOMPARE(server.servers().constFirst()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(server.url().host(), u"127.0.0.1"_s);
    }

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
        QTest::newRow("no credentials") << QByteArray("POST") << u"/api/sessions"_s
                                        << sessionBody(u"d"_s).replace("mail", "name") << QByteArray() << QByteArray()
                                        << u"no credentials"_s;
        QTest::newRow("body on a token request") << QByteArray("POST") << u"/api/auth_tokens"_s << QByteArray("{}")
                                                 << QByteArray() << QByteArray() << u"a body"_s;
        QTest::newRow("unknown route") << QByteArray("GET") << u"/api/nowhere"_s << QByteArray() << QByteArray()
                                       << QByteArray() << u"no x-session-id"_s;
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
        QList<std::pair<QByteArray, QByteArray>> extra;
        if (!sessionId.isEmpty())
            extra.append({ "x-session-id", sessionId });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused "_s));
        const Answer answer = send(server, method, path, body, omit, extra);
        QCOMPARE(answer.status, 422);
        QCOMPARE(server.violations().size(), 1);
        QVERIFY2(server.violations().constFirst().endsWith(violation), qPrintable(server.violations().constFirst()));
        QCOMPARE(server.requests().size(), 1);
    }

    void answersAsTheServer()
    {
        DevServer::Server server;
        QVERIFY(server.listen(0));
        server.addDemoData();
        const Answer unknownDevice = send(server, "POST", u"/api/sessions"_s, sessionBody(u"unknown"_s));
        QCOMPARE(unknownDevice.status, 404);
        QCOMPARE(
            QJsonDocument::fromJson(unknownDevice.body)["errors"_L1][0]["code"_L1].toString(), u"device_not_found"_s);

        const QByteArray descriptor
            = QJsonDocument(QJsonDocument::fromJson(sessionBody(QString()))["device"_L1].toObject()).toJson();
        const Answer created = send(server, "POST", u"/api/devices"_s, "{\"device\":" + descriptor + "}");
        QCOMPARE(created.status, 201);
        const QString deviceId = QJsonDocument::fromJson(created.body)["device"_L1]["id"_L1].toString();
        QCOMPARE(server.deviceIds(), QStringList { deviceId });

        const Answer session = send(server, "POST", u"/api/sessions"_s, sessionBody(deviceId));
        QCOMPARE(session.status, 201);
        const QString sessionId = QJsonDocument::fromJson(session.body)["session"_L1]["id"_L1].toString();
        QVERIFY(server.isSessionValid(sessionId));
        QCOMPARE(QJsonDocument::fromJson(session.body)["session"_L1]["user"_L1]["public_name"_L1].toString(),
            u"Demo Pilot"_s);

        server.expireSession(sessionId);
        const Answer expired
            = send(server, "POST", u"/api/auth_tokens"_s, {}, {}, { { "x-session-id", sessionId.toLatin1() } });
        QCOMPARE(expired.status, 401);
        QCOMPARE(QJsonDocument::fromJson(expired.body)["errors"_L1][0]["code"_L1].toString(), u"session_expired"_s);
        QVERIFY(server.violations().isEmpty());
    }
};

QTEST_GUILESS_MAIN(ServerTest)
#include "server_test.moc"
