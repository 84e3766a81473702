#pragma once

#include <chrono>

#include <QBasicTimer>
#include <QObject>
#include <QString>
#include <QWebSocket>

#include "misc/loggable.h"

class QJsonObject;
class QUrl;

namespace Services {

class NetworkManager;
class SessionHandler;

// The server's push channel while the user is signed in and online: joins the user's own channel,
// heartbeats, and reports every event of that channel; a frame that is none it knows is ignored with the
// reason logged. It is closed on logout and when the session expires, and never reconnects by itself: a
// channel lost or refused is logged, and the next login or change of the offline mode opens it again.
// The scenes read whether it is connected, or on its way, to tell the user that the program is offline.
class Socket final : public QObject, public Misc::Loggable<Socket>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Socket)
    Q_PROPERTY(bool connected READ connected NOTIFY stateChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY stateChanged)

public:
    Socket(NetworkManager *networkManager, SessionHandler *sessionHandler,
        std::chrono::milliseconds heartbeatInterval = std::chrono::seconds(30));
    ~Socket() override;

    // The channel endpoint of the server at `baseUrl`, in ws or wss. It carries the session id: never log it.
    static QUrl channelUrl(const QUrl &baseUrl, const QString &sessionId);

    bool connected() const;
    // The handshake is under way.
    bool connecting() const;

signals:
    void messageReceived(const QString &event, const QJsonObject &payload, const QString &ref);
    void stateChanged();

public slots:
    // Opens the channel when online with a session; an open one is replaced.
    void tryOpen();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void open();
    void close();
    void onConnected();
    void onTextMessageReceived(const QString &message);
    void sendMessage(const QString &topic, const QString &event, const QJsonObject &payload, const QString &ref);
    // "user:" and the signed-in user's id; empty without a user.
    QString userTopic() const;

    NetworkManager *m_networkManager;
    SessionHandler *m_sessionHandler;
    QWebSocket m_webSocket;
    QBasicTimer m_heartbeatTimer;
    const std::chrono::milliseconds m_heartbeatInterval;
    int m_heartbeatCounter = 0;
};

} // namespace Services
