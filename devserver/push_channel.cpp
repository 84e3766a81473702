/*
 * Serves web sockets whose handshake is already done. accept() takes over a socket, finds its user
 * from the session id in the URL and wires its signals. Each text message then goes through
 * onFrame(), which records it, has frameProblem() check its form, and ends in either reply() or
 * refuse(). Join state and the next heartbeat number are kept per connection, and push() reaches
 * only those that joined. The handlers look a connection up by its socket pointer, since its entry
 * can leave the list while the socket still emits.
 */
#include "devserver/push_channel.h"

#include <algorithm>

#include <QJsonDocument>
#include <QUrlQuery>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

const QString path = u"/api/socket/websocket"_s;
const QString heartbeatTopic = u"phoenix"_s;

// QJsonObject holds its keys sorted, so equal objects give equal text. frameProblem() relies on
// that when it compares a frame with its own serialisation.
QString compact(const QJsonObject &frame)
{
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

// Why the text is not a frame as the client must send it; empty when it is one.
QString frameProblem(const QString &text, QJsonObject &frame)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return u"a frame that is not a JSON object"_s;
    frame = document.object();
    // keys() returns the names in sorted order, so this list must stay alphabetical for the
    // comparison to hold.
    const QStringList keys { u"event"_s, u"payload"_s, u"ref"_s, u"topic"_s };
    if (frame.keys() != keys || !frame.value("event"_L1).isString() || !frame.value("payload"_L1).isObject()
        || !frame.value("ref"_L1).isString() || !frame.value("topic"_L1).isString())
        return u"a frame without exactly a text event, an object payload, a text ref and a text topic"_s;
    // Parsing forgets spacing and key order, so the object is written again and compared with what
    // came in: {"event": "heartbeat", ...} fails for the space after the colon.
    if (compact(frame) != text)
        return u"a frame that is not compact JSON in key order"_s;
    if (!frame.value("payload"_L1).toObject().isEmpty())
        return u"a frame with a payload"_s;
    return {};
}

} // namespace

PushChannel::PushChannel(SessionUser sessionUser, ViolationReport reportViolation)
    : m_sessionUser(std::move(sessionUser))
    , m_reportViolation(std::move(reportViolation))
{ }

PushChannel::~PushChannel()
{
    // Closing emits disconnected, which must find nothing half destroyed.
    for (const std::unique_ptr<Connection> &connection : m_connections)
        connection->socket->disconnect(this);
}

// Takes ownership of the socket. A refused connection is listed too, with an empty user, so that
// connectionUsers() has one entry per accepted socket.
void PushChannel::accept(std::unique_ptr<QWebSocket> socket)
{
    auto connection = std::make_unique<Connection>();
    connection->socket = std::move(socket);
    // The raw pointer is taken before the owner moves into the list. The handlers below use it as
    // the key of the connection.
    QWebSocket *const webSocket = connection->socket.get();
    const QUrl url = webSocket->requestUrl();
    const QString sessionId = QUrlQuery(url).queryItemValue(u"session_id"_s, QUrl::FullyDecoded);
    connection->userId = url.path() == path ? m_sessionUser(sessionId) : QString();
    m_connectionUsers.append(connection->userId);

    connect(webSocket, &QWebSocket::textMessageReceived, this, [this, webSocket](const QString &text) {
        if (Connection *const found = find(webSocket))
            onFrame(*found, text);
    });
    connect(webSocket, &QWebSocket::disconnected, this, [this, webSocket] {
        const auto gone = std::find_if(
            m_connections.begin(), m_connections.end(), [webSocket](const std::unique_ptr<Connection> &connection) {
                return connection->socket.get() == webSocket;
            });
        // An entry that is already gone has given up its socket, so there is nothing left to
        // release.
        if (gone == m_connections.end())
            return;
        // The socket is still emitting.
        (*gone)->socket.release()->deleteLater();
        // The entry's pointer was emptied by release(), so erasing it does not delete the socket
        // in the middle of its own signal.
        m_connections.erase(gone);
    });

    // The reference is to the heap object, so it stays good when the pointer moves into the
    // vector.
    Connection &accepted = *connection;
    // The entry must be listed before a close below, so that the disconnected handler finds it and
    // disposes of the socket.
    m_connections.push_back(std::move(connection));
    // A wrong path is reported as a violation. An unknown or expired session is a normal case: the
    // socket is closed with another code and nothing is reported.
    if (url.path() != path)
        refuse(accepted, u"a push channel at %1"_s.arg(url.path()));
    else if (accepted.userId.isEmpty())
        accepted.socket->close(QWebSocketProtocol::CloseCodePolicyViolated, u"session_expired"_s);
}

void PushChannel::dropConnections()
{
    // An abort takes its connection off the list, and leaves the socket to be deleted later.
    std::vector<QWebSocket *> sockets;
    for (const std::unique_ptr<Connection> &connection : m_connections)
        sockets.push_back(connection->socket.get());
    // The loop runs over a copy because the disconnected handler erases from m_connections, which
    // would invalidate an iterator into it.
    for (QWebSocket *socket : sockets)
        socket->abort();
}

QStringList PushChannel::connectionUsers() const
{
    return m_connectionUsers;
}

int PushChannel::openConnectionCount() const
{
    // A connection that is still closing stays in the list until it disconnects, so the state is
    // counted and not the list's size.
    return int(
        std::count_if(m_connections.begin(), m_connections.end(), [](const std::unique_ptr<Connection> &connection) {
            return connection->socket->state() == QAbstractSocket::ConnectedState;
        }));
}

QStringList PushChannel::frames() const
{
    return m_frames;
}

void PushChannel::clearFrames()
{
    m_frames.clear();
}

void PushChannel::push(const QString &userId, const QString &event, const QJsonObject &payload)
{
    const QJsonObject frame { { "topic"_L1, u"user:"_s + userId }, { "event"_L1, event }, { "payload"_L1, payload },
        { "ref"_L1, QJsonValue::Null } };
    for (const std::unique_ptr<Connection> &connection : m_connections) {
        if (connection->joined && connection->userId == userId)
            connection->socket->sendTextMessage(compact(frame));
    }
}

void PushChannel::sendText(const QString &text)
{
    // Neither the joined flag nor the form of the text is checked, so a malformed frame can be
    // sent as well.
    for (const std::unique_ptr<Connection> &connection : m_connections)
        connection->socket->sendTextMessage(text);
}

void PushChannel::onFrame(Connection &connection, const QString &text)
{
    // Recorded before the checks, so frames() holds the refused frames too.
    m_frames.append(text);
    QJsonObject frame;
    if (const QString problem = frameProblem(text, frame); !problem.isEmpty()) {
        refuse(connection, problem);
        return;
    }
    const QString event = frame.value("event"_L1).toString();
    const QString topic = frame.value("topic"_L1).toString();
    const QString ref = frame.value("ref"_L1).toString();
    if (event == "phx_join"_L1) {
        // For the user 42 the one join that passes has the topic "user:42" and the ref "1", and it
        // passes once per connection.
        if (connection.joined || topic != u"user:"_s + connection.userId || ref != "1"_L1) {
            refuse(connection, u"a join of another channel, again, or with a ref other than 1"_s);
            return;
        }
        connection.joined = true;
        reply(connection, topic, ref);
    } else if (event == "heartbeat"_L1) {
        // The counter starts at 0 and moves only on an accepted heartbeat: after the refs "0" and
        // "1" it is 2, so "1" again or "3" is refused. Joining first is not required.
        if (topic != heartbeatTopic || ref != QString::number(connection.nextHeartbeat)) {
            refuse(connection, u"a heartbeat out of order"_s);
            return;
        }
        ++connection.nextHeartbeat;
        reply(connection, topic, ref);
    } else {
        refuse(connection, u"an unexpected event"_s);
    }
}

void PushChannel::reply(Connection &connection, const QString &topic, const QString &ref)
{
    const QJsonObject payload { { "status"_L1, u"ok"_s }, { "response"_L1, QJsonObject() } };
    // The topic and ref of the request go back unchanged, so that the client can match the reply
    // to it.
    connection.socket->sendTextMessage(compact(
        { { "topic"_L1, topic }, { "event"_L1, u"phx_reply"_s }, { "payload"_L1, payload }, { "ref"_L1, ref } }));
}

void PushChannel::refuse(Connection &connection, const QString &text)
{
    m_reportViolation(text);
    // Closing can lead to the disconnected handler, which erases the entry, so callers must not
    // touch the connection afterwards.
    connection.socket->close(QWebSocketProtocol::CloseCodeProtocolError, text);
}

PushChannel::Connection *PushChannel::find(const QWebSocket *socket)
{
    for (const std::unique_ptr<Connection> &connection : m_connections) {
        if (connection->socket.get() == socket)
            return connection.get();
    }
    return nullptr;
}

} // namespace DevServer
