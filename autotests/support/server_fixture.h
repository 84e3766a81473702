#pragma once

#include <memory>

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "devserver/server.h"

namespace Services {
class SessionHandler;
}

// The client's services against the stand-in server on 127.0.0.1, over real HTTP, in a home of the test
// process alone.
namespace TestSupport::ServerFixture {

// A home of this process alone (settings, log files: tests run in parallel), and a session bus that
// does not exist (the credential store is then absent, as on a server) unless the test runs under a
// bus of its own. Call before the first use of the settings.
void isolate();
void clearSettings();
// Everything the settings store holds on disk.
QByteArray settingsFileBytes();

// The kind whose demo variants the fixture's server offers: the tests of the services and scenes are
// written against its catalogue, which other kinds joining the build leave as it is.
inline constexpr QLatin1StringView fixtureKind("verbal/text_bank");

// The stand-in server with its demo data of the kinds' folders given (the fixture's kind unless told), over
// cleared settings, and TRIVOLA_SERVER_URL naming it.
std::unique_ptr<DevServer::Server> start(const QStringList &kindFolders = { QString(fixtureKind) });
// For a client whose server address is read before an event loop exists: a socket listening on a free
// port of 127.0.0.1, and TRIVOLA_SERVER_URL naming it. The stand-in server takes it over later.
int reserveListeningSocket();
// The stand-in server with its demo data of the fixture's kind on a socket of reserveListeningSocket; null when it
// cannot.
std::unique_ptr<DevServer::Server> startOn(int listeningSocket);
// Fails the current test when the server met a request that it did not expect.
void verifyNoViolations(const DevServer::Server &server);

// An account of the stand-in server: its demo account unless said otherwise.
struct Account
{
    QString mail = DevServer::Server::demoMail();
    QString password = DevServer::Server::demoPassword();
};

// Gives the session the account's credentials and starts signing in. A remembered session stays signed in,
// so that a later run can sign in offline.
void startSignIn(Services::SessionHandler &session, bool remembered = false, const Account &account = {});
// Signs in as startSignIn does and waits for the outcome; true when it succeeded.
bool signIn(Services::SessionHandler &session, bool remembered = false, const Account &account = {});

// Waits until the server has received `count` requests in all.
bool waitForRequests(const DevServer::Server &server, qsizetype count);
// The requests of one route that the server received.
qsizetype countRequests(const DevServer::Server &server, const QByteArray &method, const QString &path);
// The body of the server's error replies.
QByteArray errorBody(QAnyStringView code, QAnyStringView message = u"Refused");

} // namespace TestSupport::ServerFixture
