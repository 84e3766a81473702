#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "devserver/server.h"
#include "misc/settings.h"
#include "services/device_handler.h"
#include "services/network_manager.h"
#include "services/session_handler.h"

// The client's services against the stand-in server on 127.0.0.1, over real HTTP. Construct one
// per test; a "restart" is a new fixture with the same server and settings.
namespace ServerFixture {

// A home of this process alone (settings, log files: tests run in parallel), and a session bus that
// does not exist (the credential store is then absent, as on a server) unless the test runs under a
// bus of its own. Call before the first use of the settings.
inline void isolate()
{
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("TrivolaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Trivola"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.9.814"));
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("TRIVOLA_TEST_KEYRING"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/trivola-test-bus");
}

inline void clearSettings()
{
    Misc::Settings settings;
    settings.clear();
    settings.sync();
}

inline std::unique_ptr<DevServer::Server> startServer()
{
    auto server = std::make_unique<DevServer::Server>();
    if (server->listen(0) == 0)
        qFatal("The stand-in server cannot listen");
    server->addDemoData();
    qputenv("TRIVOLA_SERVER_URL", server->url().toString().toUtf8());
    return server;
}

// For a client whose server address is read before an event loop exists: a socket listening on a free
// port of 127.0.0.1, and TRIVOLA_SERVER_URL naming it. The stand-in server takes it over later.
inline int reserveListeningSocket()
{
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
    return descriptor;
}

// The stand-in server with its demo data on a socket of reserveListeningSocket; null when it cannot.
inline std::unique_ptr<DevServer::Server> startServerOn(int listeningSocket)
{
    auto server = std::make_unique<DevServer::Server>();
    auto *tcp = new QTcpServer(server.get());
    if (!tcp->setSocketDescriptor(listeningSocket))
        return nullptr;
    server->bind(tcp);
    server->addDemoData();
    return server;
}

// The services of one run of the program, in the order of the application object.
struct Client
{
    Client()
        : device(&network)
        , session(&device, &network, runId)
    { }

    const QUuid runId = QUuid::createUuid();
    Services::NetworkManager network;
    Services::DeviceHandler device;
    Services::SessionHandler session;
};

// Signs in with the demo account and waits for the outcome.
inline bool signIn(Client &client, bool autoLogin = false)
{
    client.session.setEmail(DevServer::Server::demoMail());
    client.session.setPassword(DevServer::Server::demoPassword());
    client.session.setAutoLogin(autoLogin);
    QSignalSpy success(&client.session, &Services::SessionHandler::loginSuccess);
    QSignalSpy failure(&client.session, &Services::SessionHandler::loginFailure);
    client.session.login();
    return QTest::qWaitFor([&] { return !success.isEmpty() || !failure.isEmpty(); }, 10000) && !success.isEmpty();
}

// Waits until the server has received `count` requests in all.
inline bool waitForRequests(const DevServer::Server &server, qsizetype count)
{
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, 10000);
}

} // namespace ServerFixture
