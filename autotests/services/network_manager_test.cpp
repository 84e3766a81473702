#include "services/network_manager.h"

#include <memory>
#include <optional>

#include <QHttpPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include "devserver/server.h"
#include "misc/settings.h"
#include "services/app_version_decorator.h"
#include "services/network_manager_json_request.h"
#include "services/network_manager_multipart_request.h"
#include "services/request_decorator.h"
#include "services/server_config.h"
#include "support/manual_clock.h"
#include "support/server_fixture.h"
#include "support/server_test.h"
#include "support/url_catcher.h"

using namespace Qt::StringLiterals;
using Services::NetworkManager;
using Request = Services::NetworkManager::Request;
using RawCallback = Request::RawCallback;
using OfflineCallback = Request::OfflineCallback;
namespace ServerFixture = TestSupport::ServerFixture;

Q_DECLARE_METATYPE(DevServer::RouteScript)

namespace {

// Gives the request the session id of the moment, as the session handler's decorator does.
class TestSessionDecorator final : public Services::RequestDecorator
{
public:
    explicit TestSessionDecorator(const QString *sessionId)
        : m_sessionId(sessionId)
    { }
    void apply(Request &request) override
    {
        request.networkRequest().setRawHeader("x-session-id", m_sessionId->toLocal8Bit());
    }

private:
    const QString *m_sessionId;
};

class CancellingDecorator final : public Services::RequestDecorator
{
public:
    void apply(Request &request) override { request.cancel(); }
};

// Which callback a request reached, and with what.
struct Outcome
{
    QStringList calls;
    int status = -1;
    QJsonDocument reply;
};

std::shared_ptr<Services::NetworkManager::JsonRequest> observed(Outcome &outcome, Request::Verb verb,
    const QString &path, const QString &loadingMessage = {}, bool withTransportCallback = false)
{
    auto request = Request::makeJson(
        verb, QUrl(path), QJsonDocument(),
        [&outcome](int status, const QJsonDocument &reply) {
            outcome.calls.append(u"success"_s);
            outcome.status = status;
            outcome.reply = reply;
        },
        [&outcome](int status, const QJsonDocument &reply) {
            outcome.calls.append(u"error"_s);
            outcome.status = status;
            outcome.reply = reply;
        },
        [&outcome] { outcome.calls.append(u"offline"_s); }, loadingMessage);
    if (withTransportCallback)
        request->setOnTransportFailure([&outcome](const QString &) { outcome.calls.append(u"transport"_s); });
    request->addDecorator(Services::AppVersionDecorator::make());
    return request;
}

// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Reads each request whole, counts it and closes the connection without a byte of answer.
class ClosingServer final : public QTcpServer
{
public:
    ClosingServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    int requests = 0;

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &received = m_received[socket];
        received += socket->readAll();
        const qsizetype headersEnd = received.indexOf("\r\n\r\n");
        if (headersEnd < 0)
            return;
        const QByteArray lengthName = "\r\ncontent-length:";
        const qsizetype length = received.toLower().indexOf(lengthName);
        const qsizetype bodySize = length < 0
            ? 0
            : received.mid(length + lengthName.size(), 12).split('\r').constFirst().trimmed().toLongLong();
        if (received.size() < headersEnd + 4 + bodySize)
            return;
        ++requests;
        m_received.remove(socket);
        socket->close();
        socket->deleteLater();
    }

    QMap<QTcpSocket *, QByteArray> m_received;
};

} // namespace

class NetworkManagerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        qunsetenv("TRIVOLA_SERVER_URL");
        ServerTest::cleanup();
    }

    void choosesTheServerAddress_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("loopback http") << u"http://127.0.0.1:4000"_s << QString() << u"http://127.0.0.1:4000"_s
                                       << QString();
        QTest::newRow("localhost") << u"http://localhost:4000/"_s << QString() << u"http://localhost:4000"_s
                                   << QString();
        QTest::newRow("IPv6 loopback") << u"http://[::1]:4000"_s << QString() << u"http://[::1]:4000"_s << QString();
        QTest::newRow("https anywhere") << u"https://api.example.org"_s << QString() << u"https://api.example.org"_s
                                        << QString();
        QTest::newRow("setting when no environment")
            << QString() << u"https://setting.example.org"_s << u"https://setting.example.org"_s << QString();
        QTest::newRow("environment first") << u"https://env.example.org"_s << u"https://setting.example.org"_s
                                           << u"https://env.example.org"_s << QString();
        const QString fallback = u"" TRIVOLA_DEFAULT_SERVER_URL ""_s;
        const auto refused = [](const QString &shown, const QString &why) {
            return u"The server address of TRIVOLA_SERVER_URL %1 %2"_s.arg(shown, why);
        };
        const QString httpsOnly = u"must use https: plain http is accepted for loopback addresses only"_s;
        QTest::newRow("http elsewhere refused")
            << u"http://api.example.org"_s << QString() << fallback << refused(u"http://api.example.org"_s, httpsOnly);
        QTest::newRow("private network refused")
            << u"http://192.168.1.10"_s << u"https://setting.example.org"_s << u"https://setting.example.org"_s
            << refused(u"http://192.168.1.10"_s, httpsOnly);
        QTest::newRow("user information refused")
            << u"https://user:secret@api.example.org"_s << QString() << fallback
            << refused(u"https://api.example.org"_s, u"must not hold a user name or password"_s);
        QTest::newRow("other scheme refused") << u"ftp://127.0.0.1"_s << QString() << fallback
                                              << refused(u"ftp://127.0.0.1"_s, u"is not an http or https address"_s);
    }

    void choosesTheServerAddress()
    {
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        qputenv("TRIVOLA_SERVER_URL", environment.toUtf8());
        if (!setting.isEmpty())
            Misc::Settings().setValue(u"serverUrl"_s, setting);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(NetworkManager::configuredBaseUrl(), QUrl(expected));
    }

    void setsAcceptLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("C") << QLocale::c() << QByteArray("en,*");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("en-US,*");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("de-DE,en,*");
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QByteArray("fr-FR,en,*");
    }

    void setsAcceptLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, expected);
        const QLocale previous;
        QLocale::setDefault(locale);
        const auto request = Request::makeJson(Request::Verb::Get, QUrl(u"/api/polls"_s), {}, {});
        QLocale::setDefault(previous);
        QCOMPARE(request->networkRequest().rawHeader("accept-language"), expected);
    }

    void sendsEveryVerbWithTheHeaders_data()
    {
        QTest::addColumn<Request::Verb>("verb");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("HEAD") << Request::Verb::Head << QByteArray("HEAD");
        QTest::newRow("GET") << Request::Verb::Get << QByteArray("GET");
        QTest::newRow("PUT") << Request::Verb::Put << QByteArray("PUT");
        QTest::newRow("POST") << Request::Verb::Post << QByteArray("POST");
        QTest::newRow("DELETE") << Request::Verb::Delete << QByteArray("DELETE");
    }

    void sendsEveryVerbWithTheHeaders()
    {
        QFETCH(Request::Verb, verb);
        QFETCH(QByteArray, text);
        NetworkManager network;
        const QString sessionId = u"session-1"_s;
        m_server->script(text, u"/api/polls"_s, DevServer::RouteScript::reply(200, R"({"polls":[]})"));
        Outcome outcome;
        auto request = observed(outcome, verb, u"/api/polls?kind=open"_s);
        request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
        network.send(request);
        QTRY_COMPARE(outcome.calls, QStringList { u"success"_s });
        QCOMPARE(outcome.status, 200);

        const DevServer::RecordedRequest received = m_server->requests().constLast();
        QCOMPARE(received.method, text);
        QCOMPARE(received.path, u"/api/polls"_s);
        QCOMPARE(received.query, u"kind=open"_s);
        QCOMPARE(received.header("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(received.header("accept"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(received.header("x-app-version"), QByteArray("26.9.814"));
        QCOMPARE(received.header("x-session-id"), QByteArray("session-1"));
        QVERIFY(received.hasHeader("accept-language"));
    }

    void sendsTheJsonBody()
    {
        NetworkManager network;
        m_server->script("POST", u"/api/polls/7/answer"_s, DevServer::RouteScript::reply(201, "{}"));
        const QString sessionId = u"s"_s;
        auto request = Request::makeJson(Request::Verb::Post, QUrl(u"/api/polls/7/answer"_s),
            QJsonDocument(QJsonObject { { "answer"_L1, 3 } }), [](int, const QJsonDocument &) {});
        request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
        request->addDecorator(Services::AppVersionDecorator::make());
        network.send(request);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        QCOMPARE(m_server->requests().constFirst().body, QByteArray(R"({"answer":3})"));
    }

    void keepsAnAbsoluteUrl()
    {
        DevServer::Server other;
        QVERIFY(other.listen(0));
        other.script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::reply(200, "{}"));
        NetworkManager network;
        Outcome outcome;
        QUrl absolute = other.url();
        absolute.setPath(u"/api/blog_posts/last"_s);
        network.send(observed(outcome, Request::Verb::Get, absolute.toString()));
        QTRY_COMPARE(outcome.calls, QStringList { u"success"_s });
        QCOMPARE(other.requests().size(), 1);
        QVERIFY(m_server->requests().isEmpty());
    }

    void routesEachReplyToItsCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("parked");
        QTest::newRow("success") << 200 << QByteArray(R"({"ok":true})") << QStringList { u"success"_s } << false;
        QTest::newRow("created") << 201 << QByteArray("{}") << QStringList { u"success"_s } << false;
        QTest::newRow("not found") << 404 << ServerFixture::errorBody("not_found") << QStringList { u"error"_s }
                                   << false;
        QTest::newRow("server error") << 500 << QByteArray("<html>oops</html>") << QStringList { u"error"_s } << false;
        QTest::newRow("401 of another code")
            << 401 << ServerFixture::errorBody("unauthorized") << QStringList { u"error"_s } << false;
        QTest::newRow("session expired") << 401 << ServerFixture::errorBody("session_expired") << QStringList() << true;
    }

    void routesEachReplyToItsCallback()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, calls);
        QFETCH(bool, parked);
        NetworkManager network;
        QSignalSpy expired(&network, &NetworkManager::sessionExpired);
        QSignalSpy networkErrors(&network, &NetworkManager::networkError);
        const QString sessionId = u"session-A"_s;
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(status, body));
        Outcome outcome;
        auto request = observed(outcome, Request::Verb::Get, u"/api/selections"_s, u"Fetching"_s, true);
        request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
        network.send(request);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        if (parked)
            QTRY_COMPARE(expired.size(), 1);
        else
            QTRY_COMPARE(outcome.calls.size(), 1);
        QTest::qWait(50);
        QCOMPARE(outcome.calls, calls);
        QCOMPARE(networkErrors.size(), 0);
        if (!parked) {
            QCOMPARE(outcome.status, status);
            QCOMPARE(expired.size(), 0);
            return;
        }
        QCOMPARE(expired.constFirst().at(0).toString(), u"Refused"_s);
        QCOMPARE(expired.constFirst().at(1).toString(), u"session-A"_s);
        // Parked until asked for: nothing goes out by itself.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void resendsParkedRequestsWithTheNewSession()
    {
        NetworkManager network;
        QString sessionId = u"old-session"_s;
        m_server->script("GET", u"/api/instances"_s,
            DevServer::RouteScript::reply(401, ServerFixture::errorBody("session_expired")));
        m_server->script("GET", u"/api/test_variants"_s,
            DevServer::RouteScript::reply(401, ServerFixture::errorBody("session_expired")));
        m_server->script("GET", u"/api/instances"_s, DevServer::RouteScript::reply(200, "{}"));
        m_server->script("GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(200, "{}"));
        Outcome first;
        Outcome second;
        QSignalSpy expired(&network, &NetworkManager::sessionExpired);
        for (auto [outcome, path] :
            { std::pair { &first, u"/api/instances"_s }, std::pair { &second, u"/api/test_variants"_s } }) {
            auto request = observed(*outcome, Request::Verb::Get, path);
            request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
            network.send(request);
            QTRY_COMPARE(expired.size(), path == u"/api/instances"_s ? 1 : 2);
        }

        sessionId = u"new-session"_s;
        network.retryRequestsWaitingForAuthentication();
        QTRY_COMPARE(first.calls, QStringList { u"success"_s });
        QTRY_COMPARE(second.calls, QStringList { u"success"_s });
        const QList<DevServer::RecordedRequest> received = m_server->requests();
        QCOMPARE(received.size(), 4);
        QCOMPARE(received.at(2).header("x-session-id"), QByteArray("new-session"));
        QCOMPARE(received.at(3).header("x-session-id"), QByteArray("new-session"));

        // The list was emptied: a second retry sends nothing.
        network.retryRequestsWaitingForAuthentication();
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 4);
    }

    void reportsTransportFailures_data()
    {
        QTest::addColumn<QString>("loadingMessage");
        QTest::addColumn<bool>("withTransportCallback");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("networkErrors");
        QTest::newRow("user waits") << u"Fetching"_s << false << QStringList() << 1;
        QTest::newRow("user waits, owner told") << u"Fetching"_s << true << QStringList { u"transport"_s } << 1;
        QTest::newRow("background, owner told") << QString() << true << QStringList { u"transport"_s } << 0;
        QTest::newRow("background, nobody") << QString() << false << QStringList() << 0;
    }

    void reportsTransportFailures()
    {
        QFETCH(QString, loadingMessage);
        QFETCH(bool, withTransportCallback);
        QFETCH(QStringList, calls);
        QFETCH(int, networkErrors);
        qputenv("TRIVOLA_SERVER_URL", "http://127.0.0.1:" + QByteArray::number(closedPort()));
        NetworkManager network;
        QSignalSpy errors(&network, &NetworkManager::networkError);
        QSignalSpy loading(&network, &NetworkManager::requestLoading);
        QSignalSpy finished(&network, &NetworkManager::requestFinishedLoading);
        if (loadingMessage.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(u"^No answer to \"GET\" \"/api/blog_posts/last\" : "_s));
        Outcome outcome;
        network.send(
            observed(outcome, Request::Verb::Get, u"/api/blog_posts/last"_s, loadingMessage, withTransportCallback));
        if (networkErrors > 0 || !calls.isEmpty())
            QTRY_VERIFY(errors.size() == networkErrors && outcome.calls == calls);
        // Then nothing more.
        QTest::qWait(200);
        QCOMPARE(outcome.calls, calls);
        QCOMPARE(errors.size(), networkErrors);
        QCOMPARE(loading.size(), loadingMessage.isEmpty() ? 0 : 1);
        QCOMPARE(finished.size(), loadingMessage.isEmpty() ? 0 : 1);
        if (loadingMessage.isEmpty()) {
            // Nothing kept for a retry.
            QTest::ignoreMessage(QtWarningMsg, "No last failed request to retry");
            network.retryLastFailedRequest();
        }
    }

    void retriesTheLastFailedRequestOnce()
    {
        NetworkManager network;
        m_server->script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::droppedConnection().repeated(-1));
        QSignalSpy errors(&network, &NetworkManager::networkError);
        Outcome outcome;
        network.send(observed(outcome, Request::Verb::Get, u"/api/blog_posts/last"_s, u"Loading the news"_s));
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(outcome.calls.isEmpty());

        m_server->clearScripts();
        m_server->script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::reply(200, "{}"));
        const qsizetype before = m_server->requests().size();
        network.retryLastFailedRequest();
        QTRY_COMPARE(outcome.calls, QStringList { u"success"_s });
        QCOMPARE(m_server->requests().size(), before + 1);

        QTest::ignoreMessage(QtWarningMsg, "No last failed request to retry");
        network.retryLastFailedRequest();
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), before + 1);
    }

    void waitsForADelayedAnswer()
    {
        NetworkManager network;
        m_server->script("GET", u"/api/blog_posts/last"_s,
            DevServer::RouteScript::reply(200, "{}").delayedBy(std::chrono::milliseconds(300)));
        QSignalSpy loading(&network, &NetworkManager::requestLoading);
        QSignalSpy finished(&network, &NetworkManager::requestFinishedLoading);
        Outcome outcome;
        network.send(observed(outcome, Request::Verb::Get, u"/api/blog_posts/last"_s, u"Loading the news"_s));
        QCOMPARE(loading.size(), 1);
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Loading the news"_s);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        QCOMPARE(finished.size(), 0);
        QTRY_COMPARE(outcome.calls, QStringList { u"success"_s });
        QCOMPARE(finished.size(), 1);
    }

    void sendsNothingOffline()
    {
        NetworkManager network;
        QSignalSpy offlineChanged(&network, &NetworkManager::offlineChanged);
        network.setOffline(true);
        network.setOffline(true);
        QCOMPARE(offlineChanged.size(), 1);
        QSignalSpy loading(&network, &NetworkManager::requestLoading);

        Outcome withCallback;
        network.send(observed(withCallback, Request::Verb::Get, u"/api/blog_posts/last"_s, u"Loading"_s));
        QCOMPARE(withCallback.calls, QStringList { u"offline"_s });

        bool reached = false;
        auto withoutCallback = Request::makeJson(
            Request::Verb::Get, QUrl(u"/api/blog_posts/last"_s), {},
            [&reached](int, const QJsonDocument &) { reached = true; },
            [&reached](int, const QJsonDocument &) { reached = true; });
        withoutCallback->addDecorator(Services::AppVersionDecorator::make());
        network.send(withoutCallback);

        QTest::qWait(200);
        QVERIFY(!reached);
        QCOMPARE(loading.size(), 0);
        QVERIFY(m_server->requests().isEmpty());
    }

    void dropsACancelledRequest_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }

    void dropsACancelledRequest()
    {
        QFETCH(bool, offline);
        NetworkManager network;
        network.setOffline(offline);
        QSignalSpy loading(&network, &NetworkManager::requestLoading);
        Outcome outcome;
        auto request = observed(outcome, Request::Verb::Get, u"/api/polls"_s, u"Loading"_s, true);
        request->addDecorator(std::make_shared<CancellingDecorator>());
        network.send(request);
        QTest::qWait(200);
        QVERIFY(outcome.calls.isEmpty());
        QCOMPARE(loading.size(), 0);
        QVERIFY(m_server->requests().isEmpty());
    }

    void readsErrorBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("list") << QByteArray(
            R"({"errors":[{"code":"device_not_found","message":"No device"},{"code":"x"}]})")
                              << u"device_not_found"_s << u"No device"_s;
        QTest::newRow("fields") << QByteArray(R"({"errors":{"mail":["A","B"],"zz":"C"}})") << u"unknown_code"_s
                                << u"A, B"_s;
        QTest::newRow("field with one text")
            << QByteArray(R"({"errors":{"mail":"taken"}})") << u"unknown_code"_s << u"taken"_s;
        QTest::newRow("empty list") << QByteArray(R"({"errors":[]})") << u"unknown_code"_s << u"Unknown error"_s;
        QTest::newRow("no fields") << QByteArray(R"({"errors":{}})") << u"unknown_code"_s << u"Unknown error"_s;
        QTest::newRow("list of texts") << QByteArray(R"({"errors":["bad"]})") << u"unknown_code"_s
                                       << u"Unknown error"_s;
        QTest::newRow("code not text") << QByteArray(R"({"errors":[{"code":3,"message":4}]})") << u"unknown_code"_s
                                       << u"Unknown error"_s;
        QTest::newRow("html") << QByteArray("<html><body>Bad gateway</body></html>") << u"unknown_code"_s
                              << u"Unknown error"_s;
        QTest::newRow("array document") << QByteArray("[1]") << u"unknown_code"_s << u"Unknown error"_s;
    }

    void readsErrorBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QJsonDocument document = QJsonDocument::fromJson(body);
        QCOMPARE(NetworkManager::errorCode(document), code);
        QCOMPARE(NetworkManager::errorMessage(document), message);
    }

    // Whatever the body, a connection closed after the server read the request must not make the
    // transport send it again: the server applied it, or not, once.
    void sendsABodyOnceWhenTheConnectionCloses_data()
    {
        QTest::addColumn<int>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("multipart");
        QTest::newRow("POST") << int(Request::Verb::Post) << u"/api/tickets"_s << false;
        QTest::newRow("PUT") << int(Request::Verb::Put) << u"/api/instances/x"_s << false;
        QTest::newRow("multipart POST") << int(Request::Verb::Post) << u"/api/tickets"_s << true;
    }

    void sendsABodyOnceWhenTheConnectionCloses()
    {
        QFETCH(int, verb);
        QFETCH(QString, path);
        QFETCH(bool, multipart);
        ClosingServer server;
        qputenv("TRIVOLA_SERVER_URL", "http://127.0.0.1:" + QByteArray::number(server.serverPort()));
        NetworkManager network;
        QSignalSpy errors(&network, &NetworkManager::networkError);
        bool failed = false;
        std::shared_ptr<Request> request;
        if (multipart) {
            auto form = std::make_shared<NetworkManager::MultipartRequest>(
                Request::Verb::Post, QUrl(path), QByteArray(),
                [](int, const QByteArray &) { QFAIL("no answer was sent"); }, RawCallback(), OfflineCallback(),
                u"Sending"_s);
            auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const QHttpPart &part : NetworkManager::formDataParts({ { u"ticket"_s, u"text"_s } }))
                multiPart->append(part);
            form->setMultiPart(multiPart);
            request = form;
        } else {
            request = Request::makeJson(
                Request::Verb(verb), QUrl(path), QJsonDocument(QJsonObject { { u"a"_s, 1 } }),
                [](int, const QJsonDocument &) { QFAIL("no answer was sent"); }, {}, {}, u"Sending"_s);
        }
        request->setOnTransportFailure([&failed](const QString &) { failed = true; });
        network.send(request);
        QTRY_VERIFY(failed);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(
            errors.constFirst().constFirst().toString(), u"The connection to the server closed before its answer."_s);
        // Long enough for a resend to arrive.
        QTest::qWait(300);
        QCOMPARE(server.requests, 1);
    }

    void failsWhenTheServerStaysSilent()
    {
        NetworkManager network;
        network.setTransferTimeout(std::chrono::milliseconds(200));
        m_server->script("GET", u"/api/blog_posts/last"_s,
            DevServer::RouteScript::reply(200, "{}").delayedBy(std::chrono::seconds(20)));
        QSignalSpy errors(&network, &NetworkManager::networkError);
        Outcome outcome;
        network.send(observed(outcome, Request::Verb::Get, u"/api/blog_posts/last"_s, u"Loading the news"_s));
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.constFirst().constFirst().toString(), u"The server did not answer in time."_s);
        QVERIFY(outcome.calls.isEmpty());

        // Kept for the user's retry, which reaches the server once it answers.
        m_server->clearScripts();
        m_server->script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::reply(200, "{}"));
        network.retryLastFailedRequest();
        QTRY_COMPARE(outcome.calls, QStringList { u"success"_s });
    }

    // A server that trickles its answer is never silent for the transfer timeout: the answer deadline ends
    // the request all the same, as a timeout, and keeps it for the user's retry.
    void failsWhenTheAnswerTakesTooLong()
    {
        TestSupport::ManualClock clock;
        NetworkManager network;
        network.setAnswerDeadline(std::chrono::seconds(20));
        // Its 150 bytes or so, headers included, take minutes.
        m_server->script(
            "GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::trickled(std::chrono::seconds(1)).repeated(-1));
        QSignalSpy errors(&network, &NetworkManager::networkError);
        QSignalSpy finished(&network, &NetworkManager::requestFinishedLoading);
        Outcome outcome;
        network.send(observed(outcome, Request::Verb::Get, u"/api/blog_posts/last"_s, u"Loading the news"_s, true));
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        clock.advance(std::chrono::milliseconds(19999));
        QVERIFY(outcome.calls.isEmpty());
        QTest::ignoreMessage(
            QtWarningMsg, "The answer to GET /api/blog_posts/last has not come whole within 20000 ms: given up");
        clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(outcome.calls, QStringList { u"transport"_s });
        QCOMPARE(finished.size(), 1);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(), u"The server did not answer in time."_s);

        m_server->clearScripts();
        m_server->script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::reply(200, "{}"));
        network.retryLastFailedRequest();
        QTRY_COMPARE(outcome.calls, (QStringList { u"transport"_s, u"success"_s }));
        // The deadline of the request answered is over with it.
        clock.advance(std::chrono::seconds(30));
        QCOMPARE(outcome.calls.size(), 2);
        QCOMPARE(finished.size(), 2);
    }

    // An answer past the request's limit is cut off as soon as it says so or its bytes pass it, error answers
    // too: an endless one ends the request at all only because of that.
    void refusesAnAnswerTooLarge_data()
    {
        using DevServer::RouteScript;
        constexpr qint64 mebibyte = 1024 * 1024;
        QTest::addColumn<RouteScript>("script");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("announced") << RouteScript::hugeBody(1024 * 1024 * mebibyte) << qint64(0)
                                   << u"16777216 bytes (announced 1099511627776"_s;
        QTest::newRow("endless") << RouteScript::endlessBody() << qint64(0) << u"16777216 bytes (received "_s;
        QTest::newRow("error, announced")
            << RouteScript::hugeBody(64 * mebibyte, true, 500) << qint64(0) << u"16777216 bytes (announced 67108864"_s;
        QTest::newRow("error, endless") << RouteScript::endlessBody(500) << qint64(0) << u"16777216 bytes (received "_s;
        QTest::newRow("less asked, unannounced")
            << RouteScript::hugeBody(4096, false) << qint64(1024) << u"1024 bytes (received "_s;
        QTest::newRow("within the default") << RouteScript::hugeBody(4096) << qint64(0) << QString();
        QTest::newRow("more asked") << RouteScript::hugeBody(17 * mebibyte) << 32 * mebibyte << QString();
    }

    void refusesAnAnswerTooLarge()
    {
        QFETCH(DevServer::RouteScript, script);
        QFETCH(qint64, limit);
        QFETCH(QString, refusal);
        NetworkManager network;
        QSignalSpy errors(&network, &NetworkManager::networkError);
        QSignalSpy finished(&network, &NetworkManager::requestFinishedLoading);
        m_server->script("GET", u"/api/selections"_s, script);
        if (!refusal.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(u"^The answer to GET /api/selections is larger than "_s
                    + QRegularExpression::escape(refusal) + u"\\d*\\): refused$"_s));
        }
        const QString sessionId = u"session-A"_s;
        Outcome outcome;
        auto request = observed(outcome, Request::Verb::Get, u"/api/selections"_s, u"Fetching"_s, true);
        request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
        if (limit > 0)
            request->setMaxReplySize(limit);
        network.send(request);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.calls.isEmpty(), 20000);
        QCOMPARE(finished.size(), 1);
        if (refusal.isEmpty()) {
            QCOMPARE(outcome.calls, QStringList { u"success"_s });
            QCOMPARE(errors.size(), 0);
            return;
        }
        QCOMPARE(outcome.calls, QStringList { u"transport"_s });
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(), u"The server's answer is too large."_s);
        // Nothing more arrives from the reply cut off.
        QTest::qWait(100);
        QCOMPARE(outcome.calls.size(), 1);
    }

    // A server-supplied id is one segment of its route, whatever it holds.
    void keepsAnIdInItsSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"3f2a-b"_s << u"/api/exam_takes/3f2a-b"_s;
        QTest::newRow("query") << u"a?b=c"_s << u"/api/exam_takes/a%3Fb%3Dc"_s;
        QTest::newRow("fragment") << u"a#b"_s << u"/api/exam_takes/a%23b"_s;
        QTest::newRow("slash") << u"../devices/x"_s << u"/api/exam_takes/..%2Fdevices%2Fx"_s;
        QTest::newRow("percent") << u"%2F"_s << u"/api/exam_takes/%252F"_s;
        QTest::newRow("non-ASCII") << u"é"_s << u"/api/exam_takes/%C3%A9"_s;
    }

    void keepsAnIdInItsSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const QUrl route = NetworkManager::routeUrl(u"/api/exam_takes/", id);
        QCOMPARE(route.path(QUrl::FullyEncoded), path);
        QVERIFY(route.query().isEmpty() && route.fragment().isEmpty());

        // And so it reaches the server.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        qputenv("TRIVOLA_SERVER_URL", "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/base");
        NetworkManager network;
        network.send(Request::makeJson(Request::Verb::Get, route, {}, [](int, const QJsonDocument &) {}));
        QTRY_VERIFY(server.hasPendingConnections());
        QTcpSocket *socket = server.nextPendingConnection();
        QTRY_VERIFY(socket->canReadLine());
        QCOMPARE(socket->readLine(), "GET /base" + path.toLatin1() + " HTTP/1.1\r\n");
    }

    void flattensFormData()
    {
        const QVariantMap inner { { u"c"_s, true } };
        const QVariantMap ticket { { u"a"_s, u"text"_s }, { u"b"_s, inner } };
        const QList<QHttpPart> parts = NetworkManager::formDataParts(QVariantMap { { u"ticket"_s, ticket } });
        QCOMPARE(parts.size(), 2);

        NetworkManager network;
        m_server->script("POST", u"/api/tickets"_s, DevServer::RouteScript::reply(201, "{}"));
        auto request = std::make_shared<NetworkManager::MultipartRequest>(
            Request::Verb::Post, QUrl(u"/api/tickets"_s), QByteArray(), [](int, const QByteArray &) {});
        auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const QHttpPart &part : parts)
            multiPart->append(part);
        request->setMultiPart(multiPart);
        const QString sessionId = u"s"_s;
        request->networkRequest().setRawHeader("Accept", "application/json; charset=utf-8");
        request->addDecorator(std::make_shared<TestSessionDecorator>(&sessionId));
        request->addDecorator(Services::AppVersionDecorator::make());
        network.send(request);
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        const QByteArray body = m_server->requests().constFirst().body;
        const qsizetype first = body.indexOf("Content-Disposition: form-data; name=\"ticket[a]\"\r\n\r\ntext\r\n");
        const qsizetype second = body.indexOf("Content-Disposition: form-data; name=\"ticket[b][c]\"\r\n\r\ntrue\r\n");
        QVERIFY2(first >= 0 && second > first, body.constData());
    }

    void opensWebsiteLinks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page");
        QTest::newRow("server page") << u"/faq"_s << u"/faq"_s;
        QTest::newRow("whole address") << u"https://help.example.org/start"_s << u"https://help.example.org/start"_s;
    }

    void opensWebsiteLinks()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        NetworkManager network;
        TestSupport::UrlCatcher catcher;
        network.openWebsiteLink(path, true);
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl opened = catcher.urls.constFirst();
        const QString expectedPage = page.startsWith(u'/') ? network.baseUrl().toString() + page : page;
        QCOMPARE(opened.adjusted(QUrl::RemoveQuery).toString(), expectedPage);
        const QUrlQuery query(opened);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
            (QList<std::pair<QString, QString>> { { u"utm_source"_s, u"Trivola 26.9.814 linux"_s },
                { u"utm_medium"_s, u"application"_s }, { u"utm_campaign"_s, u"In-app links"_s },
                { u"utm_content"_s, u"button"_s } }));
    }

private:
};

QTEST_MAIN(NetworkManagerTest)
#include "network_manager_test.moc"
