#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QWebSocket;

namespace DevServer {

// The server's push channel at /api/socket/websocket: a client connects with its session id in the
// query, joins the channel of its user ("user:" and the user id, ref "1"), sends heartbeats on
// "phoenix" with the refs 0, 1, 2, ... and gets a reply to each. Frames are compact JSON objects of
// exactly "event", "payload", "ref" and "topic"; anything else is a violation. Tests push events.
class PushChannel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PushChannel)

public:
    // The user of a valid session, empty for an unknown or expired one.
    using SessionUser = std::function<QString(const QString &sessionId)>;
    using ViolationReport = std::function<void(const QString &text)>;

    PushChannel(SessionUser sessionUser, ViolationReport reportViolation);
    ~PushChannel() override;

    void accept(std::unique_ptr<QWebSocket> socket);

    // Per connection accepted so far, in arrival order: the user of the session it came with, empty
    // when the session was refused.
    QStringList connectionUsers() const;
    int openConnectionCount() const;
    // The text frames the clients sent, in arrival order.
    QStringList frames() const;
    void clearFrames();

    // Sends the event on the user's channel to every connection that joined it, with a null ref.
    void push(const QString &userId, const QString &event, const QJsonObject &payload);
    // Sends the text as it is to every open connection.
    void sendText(const QString &text);
    // Aborts every connection, as a server that goes down.
    void dropConnections();

private:
    struct Connection
    {
        std::unique_ptr<QWebSocket> socket;
        QString userId;
        bool joined = false;
        int nextHeartbeat = 0;
    };

    void onFrame(Connection &connection, const QString &text);
    void reply(Connection &connection, const QString &topic, const QString &ref);
    void refuse(Connection &connection, const QString &text);
    Connection *find(const QWebSocket *socket);

    SessionUser m_sessionUser;
    ViolationReport m_reportViolation;
    std::vector<std::unique_ptr<Connection>> m_connections;
    QStringList m_connectionUsers;
    QStringList m_frames;
};

} // namespace DevServer
