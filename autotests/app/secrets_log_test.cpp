#include <memory>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include "app/logger.h"
#include "devserver/server.h"
#include "misc/pack_passphrase.h"
#include "services/app_version_decorator.h"
#include "services/network_manager_json_request.h"
#include "services/session_id_decorator.h"
#include "services/telemetry.h"
#include "support/server_client.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Request = Services::NetworkManager::Request;
namespace ServerFixture = TestSupport::ServerFixture;

// Every log line is uploaded to the server later: signing in, authenticated requests, an expired
// session, a refused login and a logout must leave no secret in the log file, at every level, nor in
// the upload of those lines.
class SecretsLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        // The stand-in server runs in this process here but in its own one for real, where its lines
        // (and those of its HTTP framework, which prints whole requests) never reach the program's log.
        QLoggingCategory::setFilterRules(u"*.debug=true\nqt.httpserver*=false\nDevServer*=false"_s);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void logsNoSecret()
    {
        Misc::Logger logger;
        QStringList secrets { DevServer::Server::demoPassword(), QString::fromLatin1(Misc::packPassphrase()) };
        QString uploaded;
        {
            const std::unique_ptr<DevServer::Server> server = ServerFixture::start();
            TestSupport::ServerClient client;
            QVERIFY(ServerFixture::signIn(client.session, true));
            QTRY_VERIFY(!client.session.authTokenId().isEmpty());
            secrets << client.session.sessionId() << client.session.authTokenId();

            server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, "{}"));
            server->script("GET", u"/api/polls"_s, DevServer::RouteScript::expiredSession());
            server->script("GET", u"/api/polls"_s, DevServer::RouteScript::reply(200, "{}"));
            int answers = 0;
            for (const QString &path : { u"/api/selections"_s, u"/api/polls"_s }) {
                auto request = Request::makeJson(
                    Request::Verb::Get, QUrl(path), QJsonDocument(),
                    [&answers](int, const QJsonDocument &) { ++answers; },
                    [&answers](int, const QJsonDocument &) { ++answers; });
                request->addDecorator(Services::SessionIdDecorator::make(&client.session));
                request->addDecorator(Services::AppVersionDecorator::make());
                client.network.send(request);
            }
            QSignalSpy expired(&client.session, &Services::SessionHandler::sessionExpired);
            QTRY_COMPARE(expired.size(), 1);
            QTRY_COMPARE(answers, 1);

            // Signed in again, then a refused password, then out.
            QVERIFY(ServerFixture::signIn(client.session, true));
            QTRY_VERIFY(client.session.authTokenId() != secrets.constLast());
            secrets << client.session.sessionId() << client.session.authTokenId();
            // The parked request went out again with the new session.
            QTRY_COMPARE(answers, 2);
            client.session.setAutoLogin(false);
            client.session.setPassword(u"not-the-password"_s);
            secrets << client.session.password();
            QSignalSpy failures(&client.session, &Services::SessionHandler::loginFailure);
            client.session.login();
            QTRY_COMPARE(failures.size(), 1);
            client.session.logout();
            QTRY_COMPARE(server->requests().constLast().method, QByteArray("DELETE"));

            Services::Telemetry telemetry(&client.device, &logger, &client.network, client.runId);
            QSignalSpy sent(&telemetry, &Services::Telemetry::messagesSent);
            telemetry.send();
            QTRY_COMPARE(sent.size(), 1);
            QVERIFY(!server->logLines().isEmpty());
            // The body as sent, and its texts decoded, for a secret that JSON would have escaped.
            uploaded = QString::fromUtf8(server->requests().constLast().body);
            for (const QJsonObject &line : server->logLines())
                uploaded += u'\n' + line.value("category"_L1).toString() + u' ' + line.value("message"_L1).toString();
            ServerFixture::verifyNoViolations(*server);
        }

        QFile file(logger.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY(log.contains(u"SessionHandler"_s));
        QVERIFY(uploaded.contains(u"SessionHandler"_s));
        for (const QString &text : { log, uploaded }) {
            for (const QString &secret : std::as_const(secrets)) {
                QVERIFY(!secret.isEmpty());
                QVERIFY2(!text.contains(secret),
                    qPrintable(u"a secret of %1 characters is in the log or its upload"_s.arg(secret.size())));
            }
            for (const QString &header :
                { u"x-session-id"_s, u"x-app-version"_s, u"accept-language"_s, u"Content-Type"_s })
                QVERIFY2(!text.contains(header, Qt::CaseInsensitive), qPrintable(header));
        }
    }
};

QTEST_MAIN(SecretsLogTest)
#include "secrets_log_test.moc"
