/*
 * Sets up the process, the settings and a local server for tests that speak real HTTP, then signs
 * in and inspects the traffic. isolate() comes first, because the settings' location follows from
 * the home and the application's names. The server's address reaches the client through an
 * environment variable, which has to be set before the client reads it. Either start() does
 * everything at once, or reserveListeningSocket() fixes the address early and startOn() attaches
 * the server later. The waiting functions run the event loop, so client and server can share a
 * thread.
 */
#include "support/server_fixture.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "misc/settings.h"
#include "services/session_handler.h"

using namespace Qt::StringLiterals;

namespace TestSupport::ServerFixture {

void isolate()
{
    // Static, so that the directory lasts until the process ends and is then removed with its
    // contents.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication::setOrganizationName(u"TrivolaTests"_s);
    QCoreApplication::setApplicationName(u"Trivola"_s);
    QCoreApplication::setApplicationVersion(u"26.9.814"_s);
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("TRIVOLA_TEST_KEYRING"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/trivola-test-bus");
}

void clearSettings()
{
    Misc::Settings settings;
    settings.clear();
    settings.sync();
}

QByteArray settingsFileBytes()
{
    QString path;
    {
        Misc::Settings settings;
        // Writes pending changes out, and the inner scope closes the store before its file is
        // read. A file that cannot be opened gives an empty result.
        settings.sync();
        path = settings.fileName();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<DevServer::Server> start(const QStringList &kindFolders)
{
    clearSettings();
    auto server = std::make_unique<DevServer::Server>();
    if (server->listen(0) == 0)
        qFatal("The stand-in server cannot listen");
    server->addDemoData(kindFolders);
    // The port is known once the server listens, so the address is published after that.
    qputenv("TRIVOLA_SERVER_URL", server->url().toString().toUtf8());
    return server;
}

int reserveListeningSocket()
{
    // The port in the zeroed address is 0, which lets the system pick a free one; getsockname()
    // then reads back which it was. The checks stop at the first failing call, so none runs on a
    // bad descriptor.
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (descriptor < 0 || ::bind(descriptor, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(descriptor, 64) != 0
        || ::getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        qFatal("No listening socket for the stand-in server");
    qputenv("TRIVOLA_SERVER_URL", "http://127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));
    // The caller gets an open descriptor. Connections made before the server takes it over wait in
    // the socket's backlog.
    return descriptor;
}

std::unique_ptr<DevServer::Server> startOn(int listeningSocket)
{
    auto server = std::make_unique<DevServer::Server>();
    // The server is the parent and so deletes the listener, also when the descriptor is refused
    // and null is returned.
    auto *tcp = new QTcpServer(server.get());
    if (!tcp->setSocketDescriptor(listeningSocket))
        return nullptr;
    server->bind(tcp);
    server->addDemoData({ QString(fixtureKind) });
    return server;
}

void verifyNoViolations(const DevServer::Server &server)
{
    const QStringList violations = server.violations();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n')));
}

void startSignIn(Services::SessionHandler &session, bool remembered, const Account &account)
{
    // login() takes no arguments, so the credentials and the remember choice have to be set before
    // it.
    session.setEmail(account.mail);
    session.setPassword(account.password);
    session.setAutoLogin(remembered);
    session.login();
}

bool signIn(Services::SessionHandler &session, bool remembered, const Account &account)
{
    // Both spies exist before the sign-in starts, so an outcome signalled at once is not missed.
    QSignalSpy success(&session, &Services::SessionHandler::loginSuccess);
    QSignalSpy failure(&session, &Services::SessionHandler::loginFailure);
    startSignIn(session, remembered, account);
    // Waiting ends at the first outcome of either sort. A failure and ten seconds without an
    // outcome both give false.
    return QTest::qWaitFor([&] { return !success.isEmpty() || !failure.isEmpty(); }, 10000) && !success.isEmpty();
}

bool waitForRequests(const DevServer::Server &server, qsizetype count)
{
    // Counts from the server's start and not from this call, and more requests than asked for also
    // satisfy it.
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, 10000);
}

qsizetype countRequests(const DevServer::Server &server, const QByteArray &method, const QString &path)
{
    qsizetype count = 0;
    const QList<DevServer::RecordedRequest> requests = server.requests();
    for (const DevServer::RecordedRequest &request : requests)
        count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

QByteArray errorBody(QAnyStringView code, QAnyStringView message)
{
    // For code "busy" and the default message, the body is
    // {"errors":[{"code":"busy","message":"Refused"}]}.
    const QJsonObject error { { u"code"_s, code.toString() }, { u"message"_s, message.toString() } };
    return QJsonDocument(QJsonObject { { u"errors"_s, QJsonArray { error } } }).toJson(QJsonDocument::Compact);
}

} // namespace TestSupport::ServerFixture
