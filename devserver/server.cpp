/*
 * Runs an HTTP server on the loopback address that plays the service a client talks to.
 * handleRequest() records a plain request, checks its headers, lets a queued script or a random
 * fault step in, and otherwise passes it to answer(), which asks the parts that need a session and
 * then its own routes. Changes are made and the records file is updated before the answer is
 * queued for the event loop. Web socket handshakes go to the push channel instead. Breaches of the
 * interface gather in m_violations, from both ways in.
 */
#include "devserver/server.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>

#include "devserver/reply_bodies.h"
#include "devserver/wire_answer.h"

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

Q_LOGGING_CATEGORY(lcServer, "DevServer")

const QByteArray json = QByteArrayLiteral("application/json; charset=utf-8");

// Says whether the x-session-id header must be absent, may be there or must be there. Whether the
// session is valid is checked later, in answer().
enum class SessionRule { None, Optional, Required };

struct HeaderRule
{
    QByteArray method;
    QRegularExpression path;
    SessionRule session;
    // When false, the version header must be absent; it is not merely optional.
    bool appVersion;
};

// What the client sends with each request; every other request of /api needs a session and the
// version.
const QList<HeaderRule> &headerRules()
{
    // Built once, so the patterns are compiled once. They are anchored at both ends, so the rule
    // for POST /api/devices does not take /api/devices/7.
    static const QList<HeaderRule> rules {
        { "POST", QRegularExpression(u"^/api/sessions$"_s), SessionRule::None, true },
        { "POST", QRegularExpression(u"^/api/auth_tokens$"_s), SessionRule::Optional, true },
        { "DELETE", QRegularExpression(u"^/api/auth_tokens/by_device/[^/]+$"_s), SessionRule::None, false },
        { "POST", QRegularExpression(u"^/api/devices$"_s), SessionRule::None, true },
        { "PUT", QRegularExpression(u"^/api/devices/[^/]+$"_s), SessionRule::None, true },
        { "GET", QRegularExpression(u"^/api/blog_posts/last$"_s), SessionRule::None, true },
        { "POST", QRegularExpression(u"^/api/client_log_lines$"_s), SessionRule::None, true },
    };
    return rules;
}

HeaderRule headerRule(const QByteArray &method, const QString &path)
{
    for (const HeaderRule &rule : headerRules()) {
        if (rule.method == method && rule.path.match(path).hasMatch())
            return rule;
    }
    // The default for requests without a rule of their own: both the session and the version are
    // required.
    return { method, {}, SessionRule::Required, true };
}

const QStringList &descriptorKeys()
{
    static const QStringList keys { u"user_name"_s, u"host_name"_s, u"kind"_s, u"platform"_s, u"os_name"_s,
        u"os_version"_s, u"product_name"_s, u"qt_prefix"_s, u"qt_version"_s };
    return keys;
}

// Why the descriptor is not one the client builds; empty when it is.
QString descriptorProblem(const QJsonValue &value)
{
    if (!value.isObject())
        return u"no device object"_s;
    const QJsonObject descriptor = value.toObject();
    // Other members are let through: createSession() gets its device with an "id" besides these.
    // An empty text passes as well.
    for (const QString &key : descriptorKeys()) {
        if (!descriptor.value(key).isString())
            return u"the device has no text %1"_s.arg(key);
    }
    if (descriptor.value("kind"_L1) != "desktop"_L1 || descriptor.value("platform"_L1) != "linux"_L1)
        return u"the device is not a linux desktop"_s;
    return {};
}

// Hashed from the request, so that the same request gets the same bytes; a leading byte that UTF-8 never
// holds makes sure that no JSON reader takes them.
QByteArray garbageFor(const RecordedRequest &request)
{
    // The headers are left out, so the same request under a new session still gets the same bytes.
    const QByteArray text
        = request.method + ' ' + request.path.toUtf8() + '?' + request.query.toUtf8() + '\n' + request.body;
    const QByteArray hash = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    // One leading byte and two hashes of 32 bytes make 65 bytes.
    return '\xff' + hash + QCryptographicHash::hash(hash, QCryptographicHash::Sha256);
}

QString newId()
{
    // Gives the 36 characters of a UUID with its hyphens.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray methodText(QHttpServerRequest::Method method)
{
    // The enum's key is in mixed case: Get becomes GET, the form that the routes and rules compare
    // with.
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method))).toUpper();
}

} // namespace

Server::Server(QObject *parent)
    : QAbstractHttpServer(parent)
    , m_pushChannel(
          [this](const QString &sessionId) {
              // An empty user is how the channel hears of a refusal, so an unknown and an expired
              // session look the same to it.
              return isSessionValid(sessionId) ? m_sessions.value(sessionId).userId : QString();
          },
          [this](const QString &text) {
              // Violations on the socket join the list of the HTTP ones, with WEBSOCKET in place
              // of the method.
              const QString described = u"WEBSOCKET /api/socket/websocket: "_s + text;
              m_violations.append(described);
              qCWarning(lcServer).noquote() << "Refused" << described;
          })
    , m_instances(m_catalogue)
    , m_trainings(m_catalogue, m_instances)
    , m_examTakes(m_catalogue, m_instances)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (hasPendingWebSocketConnections()) {
            std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
            // The web socket server takes every handshake, those that a script already answered too: such a
            // connection only lives until the answer went out and it closed.
            if (m_answeredHandshakePorts.remove(socket->peerPort())) {
                // Without the release, the unique_ptr would delete the socket at the end of this
                // turn. The server as parent deletes it if it has not disconnected by then. Taking
                // the port out of the set lets a later connection from the same port reach the
                // push channel.
                QWebSocket *const answered = socket.release();
                answered->setParent(this);
                connect(answered, &QWebSocket::disconnected, answered, &QObject::deleteLater);
            } else {
                m_pushChannel.accept(std::move(socket));
            }
        }
    });
}

Server::~Server() = default;

quint16 Server::listen(quint16 port)
{
    // Port 0 lets the system pick a free port; the port in use is what comes back.
    return QAbstractHttpServer::listen(QHostAddress::LocalHost, port);
}

QUrl Server::url() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    const QList<QTcpServer *> listening = servers();
    // While nothing listens, the URL stays without a port.
    if (!listening.isEmpty())
        url.setPort(listening.constFirst()->serverPort());
    return url;
}

void Server::stop()
{
    // The connections that it accepted go with it.
    qDeleteAll(servers());
    // The push channel owns its sockets, so they have to be aborted through it.
    m_pushChannel.dropConnections();
}

QString Server::addAccount(const QString &mail, const QString &password, const QString &publicName)
{
    const QString userId = newId();
    m_accounts.append({ mail, password, userId, publicName });
    return userId;
}

QString Server::demoMail()
{
    return u"demo@trivola.test"_s;
}

QString Server::demoPassword()
{
    return u"pilot-demo"_s;
}

void Server::addDemoData(const QStringList &kindFolders)
{
    const QString demoUserId = addAccount(demoMail(), demoPassword(), u"Demo Pilot"_s);
    m_catalogue.addDemoData(demoUserId, u"Demo Pilot"_s, kindFolders);
    m_polls.addDemoData();
    // Must follow the catalogue's demo data: the training refers to its first selection, and
    // first() needs a list that is not empty.
    m_trainings.addDemoData(demoUserId, m_catalogue.selections().first()["id"_L1].toString());
    setLastBlogPost({
        { "updated_at"_L1, u"2026-09-20T08:30:00.000Z"_s },
        { "title"_L1, u"Training plans are here"_s },
        { "published_at"_L1, u"2026-09-20T08:00:00.000Z"_s },
        { "html_content"_L1,
            u"<p>A <b>training plan</b> is now prepared for you from the tests you have taken.</p>"
            "<ul><li>Open it with the Training plan button.</li><li>Resume an exercise where you left it.</li></ul>"_s },
    });
}

void Server::script(const QByteArray &method, const QString &path, const RouteScript &script)
{
    // Scripts queue up per route and are used in the order they were added. The key is the method
    // and the path without the query, such as "GET /api/instances".
    m_scripts[QString::fromLatin1(method) + u' ' + path].append(script);
}

void Server::clearScripts()
{
    m_scripts.clear();
}

bool Server::hasScripts(const QByteArray &method, const QString &path) const
{
    // takeScript() leaves an empty list behind when it uses up the last script, so having a key is
    // not enough. value() adds no entry for an unknown route.
    return !m_scripts.value(QString::fromLatin1(method) + u' ' + path).isEmpty();
}

void Server::expireSession(const QString &sessionId)
{
    // The session stays in the table, marked, and an unknown id is ignored. A push connection that
    // was opened with it stays open.
    const auto session = m_sessions.find(sessionId);
    if (session != m_sessions.end())
        session->expired = true;
}

void Server::removeDevice(const QString &deviceId)
{
    // Sessions and tokens of the device are kept; createSession() and createAuthToken() then
    // answer device_not_found for it.
    m_devices.remove(deviceId);
}

QList<RecordedRequest> Server::requests() const
{
    return m_requests;
}

void Server::clearRequests()
{
    m_requests.clear();
}

QStringList Server::violations() const
{
    return m_violations;
}

QStringList Server::deviceIds() const
{
    return m_devices.keys();
}

QJsonObject Server::deviceDescriptor(const QString &deviceId) const
{
    return m_devices.value(deviceId);
}

bool Server::isSessionValid(const QString &sessionId) const
{
    const auto session = m_sessions.constFind(sessionId);
    return session != m_sessions.cend() && !session->expired;
}

QStringList Server::authTokenIds() const
{
    return m_authTokens.keys();
}

void Server::setLastBlogPost(const QJsonObject &post)
{
    m_lastBlogPost = post;
}

QList<QJsonObject> Server::logLines() const
{
    return m_logLines;
}

PushChannel &Server::pushChannel()
{
    return m_pushChannel;
}

Catalogue &Server::catalogue()
{
    return m_catalogue;
}

Instances &Server::instances()
{
    return m_instances;
}

Polls &Server::polls()
{
    return m_polls;
}

Trainings &Server::trainings()
{
    return m_trainings;
}

ExamTakes &Server::examTakes()
{
    return m_examTakes;
}

Tickets &Server::tickets()
{
    return m_tickets;
}

// The pointer leads into m_accounts, so use it before another account is added. It is null for an
// unknown user.
const Server::Account *Server::findAccount(const QString &userId) const
{
    for (const Account &account : m_accounts) {
        if (account.userId == userId)
            return &account;
    }
    return nullptr;
}

bool Server::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // The push channel's handshake: the socket goes to the web socket server, which needs it untouched,
    // unless a script answers the handshake as a plain request, which no client can take as an upgrade.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        // Handshakes are not recorded among the requests. Of the script only the status and the
        // body count here; its delay and its ways of delivery are not used.
        if (const std::optional<RouteScript> script = takeScript(u"GET "_s + request.url().path())) {
            qCInfo(lcServer).noquote() << "WEBSOCKET" << request.url().path() << "->" << script->status;
            // The web socket server still hands this connection over later; the port is how the
            // handler in the constructor knows it again.
            m_answeredHandshakePorts.insert(socket->peerPort());
            WireAnswer { script->status, script->body }.send(socket);
            // Lets the bytes already written go out before the connection closes.
            socket->disconnectFromHost();
        }
        return true;
    }
    RecordedRequest recorded;
    // The numbers run on after clearRequests(), so a sequence is not used twice.
    recorded.sequence = m_nextSequence++;
    recorded.method = methodText(request.method());
    recorded.path = request.url().path();
    recorded.query = request.url().query();
    // header() looks names up in lower case, so they must be stored that way. Of two headers with
    // the same name the later one is kept.
    for (const auto &[name, value] : request.headers())
        recorded.headers.insert(name.toLower(), value);
    recorded.body = request.body();
    // Recorded before the checks, so refused requests appear in requests() too.
    m_requests.append(recorded);
    // Emitted before a script is looked for, so a directly connected slot can still queue one for
    // this very request.
    emit requestReceived(recorded.sequence);

    const QString route = QString::fromLatin1(recorded.method) + u' ' + recorded.path;
    const QString problem = checkHeaders(recorded);
    std::optional<RouteScript> script;
    QString randomFault;
    Answer reply;
    // A request with wrong headers neither uses up a script nor draws a random fault.
    if (!problem.isEmpty()) {
        reply = violation(recorded, problem);
    } else {
        script = takeScript(route);
        // A script goes first. While one answers, nothing is drawn, so scripted requests do not
        // move the sequence of random faults.
        if (!script && m_randomFaults) {
            if (auto fault = m_randomFaults->faultFor(recorded)) {
                script = fault->script;
                randomFault = fault->kind;
            }
        }
        reply = script ? scriptedAnswer(recorded, *script) : answer(recorded);
    }
    // Comes before the send, so that whoever acts on the answer can already find the change in the
    // file.
    updateRecordsFile();

    // Without a script the defaults apply: no delay, no drop and the whole body at once.
    const RouteScript delivery = script.value_or(RouteScript());
    // The values go by position, so they must follow the order of the fields in WireAnswer. The
    // timer below copies the result, since this call has returned by the time it is sent, and the
    // socket as its context cancels the send if it is destroyed first.
    const WireAnswer wire { reply.status, reply.body, recorded.method == "HEAD", delivery.dropConnection,
        delivery.slowBodyOver, delivery.slowBodyPieces, delivery.trickleInterval, delivery.generatedBytes,
        delivery.announced };
    // The reply has a status even when the connection is dropped, but the client does not see it,
    // so the log says "dropped".
    QString outcome = wire.dropped ? u"dropped"_s : QString::number(reply.status);
    if (!randomFault.isEmpty())
        outcome += u" (random fault %1)"_s.arg(randomFault);
    qCInfo(lcServer).noquote() << recorded.method << recorded.path << "->" << outcome;
    // The parser still reads from the socket when this returns: even an immediate answer goes out from
    // the event loop.
    QTimer::singleShot(delivery.delay, socket, [socket, wire] { wire.send(socket); });
    return true;
}

std::optional<RouteScript> Server::takeScript(const QString &route)
{
    const auto scripts = m_scripts.find(route);
    if (scripts == m_scripts.end() || scripts->isEmpty())
        return std::nullopt;
    const RouteScript script = scripts->first();
    // A script with times 2 goes to 1 on the first request and is removed on the second. With -1
    // the test fails at once, so it stays in front, and hides those queued after it, until
    // clearScripts().
    if (script.times > 0 && --scripts->first().times == 0)
        scripts->removeFirst();
    return script;
}

Server::Answer Server::scriptedAnswer(const RecordedRequest &request, const RouteScript &script)
{
    if (script.applied) {
        // Runs for its effects even when its answer is replaced below; that is what makes the
        // request applied.
        const Answer handled = answer(request);
        if (script.failsAfterApplying)
            return { script.status, script.body };
        // Garbage goes out with status 200 even if the request itself was refused. Slow, trickled
        // and dropped answers pass through unchanged, as handleRequest() sees to their delivery.
        return script.garbledBody ? Answer { 200, garbageFor(request) } : handled;
    }
    if (script.expireSession) {
        // The session is really expired, so later requests that carry it are refused in answer()
        // with this same body.
        expireSession(QString::fromLocal8Bit(request.header("x-session-id")));
        return { 401, errorBody(u"session_expired"_s, u"Your session has expired"_s) };
    }
    // Nothing is applied here. A dropped connection comes this way too, with a reply that is not
    // sent.
    return { script.status, script.body };
}

void Server::setRandomFaults(double rate, quint32 seed)
{
    // A new generator also starts new counts, so those of the former one are gone.
    m_randomFaults = std::make_unique<RandomFaults>(rate, seed);
}

QMap<QString, int> Server::randomFaultCounts() const
{
    return m_randomFaults ? m_randomFaults->counts() : QMap<QString, int>();
}

bool Server::setRecordsFile(const QString &path)
{
    m_recordsFile = std::make_unique<RecordsFile>(path);
    // Writes at once, so that the file exists before the first request and a path that cannot be
    // written shows here.
    return updateRecordsFile();
}

bool Server::updateRecordsFile()
{
    // Having no file to keep counts as success.
    if (!m_recordsFile)
        return true;
    const QJsonObject records = RecordsFile::records(m_instances, m_tickets, m_polls, randomFaultCounts());
    if (m_recordsFile->update(records))
        return true;
    // handleRequest() answers the client regardless of the result; the next request tries the
    // write again.
    qCWarning(lcServer) << "Cannot write the records file";
    return false;
}

void Server::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    WireAnswer { 404, errorBody(u"not_found"_s, u"Not found"_s), request.method() == QHttpServerRequest::Method::Head }
        .send(socket);
}

Server::Answer Server::violation(const RecordedRequest &request, const QString &text)
{
    // The same text, such as "GET /api/x: unexpected request", goes to the list, the log and the
    // client.
    const QString described = QString::fromLatin1(request.method) + u' ' + request.path + u": "_s + text;
    m_violations.append(described);
    qCWarning(lcServer).noquote() << "Refused" << described;
    return { violationStatus, errorBody(u"unprocessable_entity"_s, described) };
}

// Gives the first problem found, or an empty text when the headers are right.
QString Server::checkHeaders(const RecordedRequest &request) const
{
    if (!request.path.startsWith("/api/"_L1))
        return u"not a path of the interface"_s;
    if (request.header("accept-language").isEmpty())
        return u"no accept-language"_s;
    // Creating a ticket is the one request with a multipart body. Its type is compared by its
    // start only, because a boundary follows. The others need the JSON type, even a GET without a
    // body.
    const bool multipart = request.method == "POST" && request.path == "/api/tickets"_L1;
    if (request.header("accept") != json)
        return u"Accept is not JSON"_s;
    if (multipart ? !request.header("content-type").startsWith("multipart/form-data")
                  : request.header("content-type") != json)
        return u"wrong Content-Type"_s;

    const HeaderRule rule = headerRule(request.method, request.path);
    // An empty version header counts as absent, while for the session below the mere presence of
    // the header counts.
    const bool hasVersion = !request.header("x-app-version").isEmpty();
    // Three groups of digits are needed: "1.2.3" passes, "1.2" and "1.2.3-beta" do not.
    if (rule.appVersion
        && !QRegularExpression(u"^\\d+\\.\\d+\\.\\d+$"_s)
                .match(QString::fromLatin1(request.header("x-app-version")))
                .hasMatch())
        return u"no valid x-app-version"_s;
    if (!rule.appVersion && hasVersion)
        return u"unexpected x-app-version"_s;
    const bool hasSession = request.hasHeader("x-session-id");
    if (rule.session == SessionRule::None && hasSession)
        return u"unexpected x-session-id"_s;
    if (rule.session == SessionRule::Required && !hasSession)
        return u"no x-session-id"_s;
    return {};
}

Server::Answer Server::answer(const RecordedRequest &request)
{
    // Comes before all routing, so a request with a stale session gets 401 whatever its path.
    if (request.hasHeader("x-session-id") && !isSessionValid(QString::fromLocal8Bit(request.header("x-session-id"))))
        return { 401, errorBody(u"session_expired"_s, u"Your session has expired"_s) };

    if (request.hasHeader("x-session-id")) {
        const QString userId = m_sessions.value(QString::fromLocal8Bit(request.header("x-session-id"))).userId;
        const Account *account = findAccount(userId);
        // Each part returns nothing for a request that is not its own, and the next one is asked.
        // The first reply ends the chain.
        std::optional<RouteReply> reply
            = m_catalogue.answer(request, userId, account ? account->publicName : QString());
        if (!reply)
            reply = m_instances.answer(request, userId);
        if (!reply)
            reply = m_polls.answer(request, userId);
        if (!reply)
            reply = m_trainings.answer(request, userId);
        if (!reply)
            reply = m_examTakes.answer(request, userId);
        if (!reply)
            reply = m_tickets.answer(request, userId);
        // The parts only describe a violation; it is recorded and turned into a reply here.
        if (reply && !reply->violation.isEmpty())
            return violation(request, reply->violation);
        if (reply)
            return { reply->status, reply->body };
    }
    // Reached by requests without a session and by those that none of the parts above took, such
    // as POST /api/auth_tokens. The captured segment is the device id.
    static const QRegularExpression devicePath(u"^/api/devices/([^/]+)$"_s);
    static const QRegularExpression byDevicePath(u"^/api/auth_tokens/by_device/([^/]+)$"_s);
    if (request.method == "POST" && request.path == "/api/devices"_L1)
        return createDevice(request);
    if (const QRegularExpressionMatch match = devicePath.match(request.path);
        request.method == "PUT" && match.hasMatch())
        return updateDevice(request, match.captured(1));
    if (request.method == "POST" && request.path == "/api/sessions"_L1)
        return createSession(request);
    if (request.method == "POST" && request.path == "/api/auth_tokens"_L1)
        return createAuthToken(request);
    if (const QRegularExpressionMatch match = byDevicePath.match(request.path);
        request.method == "DELETE" && match.hasMatch())
        return revokeAuthTokens(request, match.captured(1));
    if (request.method == "GET" && request.path == "/api/blog_posts/last"_L1)
        return lastBlogPost();
    if (request.method == "POST" && request.path == "/api/client_log_lines"_L1)
        return addLogLines(request);
    // A known path with the wrong method ends here as well.
    return violation(request, u"unexpected request"_s);
}

Server::Answer Server::createDevice(const RecordedRequest &request)
{
    // A body that is not a JSON object gives an undefined value here, which descriptorProblem()
    // reports as a missing device.
    const QJsonValue descriptor = request.json().value("device"_L1);
    if (const QString problem = descriptorProblem(descriptor); !problem.isEmpty())
        return violation(request, problem);
    const QString deviceId = newId();
    m_devices.insert(deviceId, descriptor.toObject());
    return { 201, jsonBody({ { "device"_L1, QJsonObject { { "id"_L1, deviceId } } } }) };
}

Server::Answer Server::updateDevice(const RecordedRequest &request, const QString &deviceId)
{
    const QJsonValue descriptor = request.json().value("device"_L1);
    // Checked before the lookup: a bad descriptor is a violation even for an unknown device, while
    // a good one for an unknown device is an ordinary 404.
    if (const QString problem = descriptorProblem(descriptor); !problem.isEmpty())
        return violation(request, problem);
    if (!m_devices.contains(deviceId))
        return { 404, errorBody(u"device_not_found"_s, u"This device is not known"_s) };
    // Replaces the old descriptor as a whole; nothing is merged.
    m_devices.insert(deviceId, descriptor.toObject());
    return { 200, jsonBody({ { "device"_L1, QJsonObject { { "id"_L1, deviceId } } } }) };
}

Server::Answer Server::createSession(const RecordedRequest &request)
{
    const QJsonObject body = request.json();
    const QJsonObject credentials = body.value("credentials"_L1).toObject();
    const QJsonValue device = body.value("device"_L1);
    // The checks of form come first and count as violations. The device, token and password checks
    // after them are ordinary refusals, which are not recorded.
    if (const QString problem = descriptorProblem(device); !problem.isEmpty())
        return violation(request, problem);
    const QString executionId = body.value("execution_id"_L1).toString();
    // fromString() also takes a UUID in braces, which has 38 characters, so the length is checked
    // too.
    if (executionId.size() != 36 || QUuid::fromString(executionId).isNull())
        return violation(request, u"no execution_id"_s);
    // When both kinds of credentials are given, the token decides and the password is not looked
    // at.
    const bool byToken = credentials.value("auth_token_id"_L1).isString();
    if (!byToken && (!credentials.value("mail"_L1).isString() || !credentials.value("password"_L1).isString()))
        return violation(request, u"no credentials"_s);

    const QString deviceId = device.toObject().value("id"_L1).toString();
    if (!m_devices.contains(deviceId))
        return { 404, errorBody(u"device_not_found"_s, u"This device is not known"_s) };

    QString userId;
    if (byToken) {
        const auto token = m_authTokens.constFind(credentials.value("auth_token_id"_L1).toString());
        // A token works only from the device it was made for; from another one it gets the same
        // answer as an unknown token.
        if (token == m_authTokens.cend() || token->deviceId != deviceId)
            return { 404,
                errorBody(u"auth_token_not_found"_s, u"Your saved sign-in has expired: type your password"_s) };
        userId = token->userId;
    } else {
        const QString mail = credentials.value("mail"_L1).toString();
        const QString password = credentials.value("password"_L1).toString();
        // The mail is compared without regard to case, the password exactly. The loop runs to the
        // end, so of two accounts that match, the one added last is used.
        for (const Account &account : std::as_const(m_accounts)) {
            if (account.mail.compare(mail, Qt::CaseInsensitive) == 0 && account.password == password)
                userId = account.userId;
        }
        // addAccount() gives each account a new id, so an empty one means that no account matched.
        if (userId.isEmpty())
            return { 401, errorBody(u"invalid_credentials"_s, u"Wrong e-mail or password"_s) };
    }

    const QString sessionId = newId();
    m_sessions.insert(sessionId, { userId, deviceId, false });
    const Account *account = findAccount(userId);
    const QJsonObject user { { "id"_L1, userId }, { "public_name"_L1, account ? account->publicName : QString() } };
    return { 201, jsonBody({ { "session"_L1, QJsonObject { { "id"_L1, sessionId }, { "user"_L1, user } } } }) };
}

Server::Answer Server::createAuthToken(const RecordedRequest &request)
{
    if (!request.body.isEmpty())
        return violation(request, u"a body"_s);
    // The header rule leaves the session optional for this route, so that its absence is answered
    // here with 401 and not as a violation.
    if (!request.hasHeader("x-session-id"))
        return { 401, errorBody(u"unauthorized"_s, u"You need to sign in"_s) };
    // answer() has already turned invalid sessions away, so the lookup finds one.
    const Session session = m_sessions.value(QString::fromLocal8Bit(request.header("x-session-id")));
    // The device can have been removed since the session was created.
    if (!m_devices.contains(session.deviceId))
        return { 404, errorBody(u"device_not_found"_s, u"This device is not known"_s) };
    const QString tokenId = newId();
    m_authTokens.insert(tokenId, { session.userId, session.deviceId });
    return { 201, jsonBody({ { "auth_token"_L1, QJsonObject { { "id"_L1, tokenId } } } }) };
}

Server::Answer Server::revokeAuthTokens(const RecordedRequest &request, const QString &deviceId)
{
    if (!request.body.isEmpty())
        return violation(request, u"a body"_s);
    int count = 0;
    for (auto token = m_authTokens.begin(); token != m_authTokens.end();) {
        if (token->deviceId == deviceId) {
            // erase() returns the entry after the removed one, so the loop steps forward only in
            // the other branch.
            token = m_authTokens.erase(token);
            ++count;
        } else {
            ++token;
        }
    }
    // A device without tokens, or an unknown one, gives 200 with a count of 0.
    return { 200, jsonBody({ { "count"_L1, count } }) };
}

Server::Answer Server::lastBlogPost() const
{
    if (m_lastBlogPost.isEmpty())
        return { 404, errorBody(u"blog_post_not_found"_s, u"No news yet"_s) };
    return { 200, jsonBody({ { "blog_post"_L1, m_lastBlogPost } }) };
}

Server::Answer Server::addLogLines(const RecordedRequest &request)
{
    const QJsonObject body = request.json();
    // The array must be the only member of the body.
    if (body.keys() != QStringList { u"client_log_lines"_s } || !body.value("client_log_lines"_L1).isArray())
        return violation(request, u"no client_log_lines array"_s);
    // In alphabetical order, as keys() returns them.
    static const QStringList keys { u"category"_s, u"device_id"_s, u"execution_id"_s, u"message"_s, u"number"_s,
        u"type"_s };
    // The last entry equals an empty text, so a line with an empty type is accepted.
    static const QStringList types { u"debug"_s, u"info"_s, u"warning"_s, u"critical"_s, u"fatal"_s, QString() };
    const QJsonArray lines = body.value("client_log_lines"_L1).toArray();
    // Starts below 0, so that the first number may be 0. It is local, so the order is checked
    // within one request and not across requests.
    qint64 previous = -1;
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        // An element that is not an object turns into an empty one and fails here.
        if (line.keys() != keys)
            return violation(request, u"a log line without exactly its six members"_s);
        const QString executionId = line.value("execution_id"_L1).toString();
        if (executionId.size() != 36 || QUuid::fromString(executionId).isNull())
            return violation(request, u"a log line without execution_id"_s);
        const QJsonValue number = line.value("number"_L1);
        // toInteger() gives 0 for 2.5, which differs from the number itself, so fractions are
        // refused. Gaps are allowed: 0, 1, 5 passes, while 5, 5 does not.
        if (!number.isDouble() || number.toDouble() != double(number.toInteger()) || number.toInteger() <= previous)
            return violation(request, u"log line numbers that are not ascending integers"_s);
        previous = number.toInteger();
        // isString() is needed for the type as well: a number there reads as an empty text, which
        // the list of types contains.
        if (!line.value("category"_L1).isString() || !line.value("message"_L1).isString()
            || !types.contains(line.value("type"_L1).toString()) || !line.value("type"_L1).isString())
            return violation(request, u"a log line without a category, a message or a known type"_s);
        const QJsonValue deviceId = line.value("device_id"_L1);
        // A line may leave the device empty; an id that is given must be a known one.
        if (!deviceId.isString() || (!deviceId.toString().isEmpty() && !m_devices.contains(deviceId.toString())))
            return violation(request, u"a log line of an unknown device"_s);
    }
    // Stored only after all lines passed, so a refused request leaves no part of its lines behind.
    for (const QJsonValue &line : lines)
        m_logLines.append(line.toObject());
    return { 201, jsonBody({ { "count"_L1, lines.size() } }) };
}

} // namespace DevServer
