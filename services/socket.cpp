#include "services/socket.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimerEvent>
#include <QUrlQuery>

#include "models/user.h"
#include "services/push_frame.h"
#include "services/network_manager.h"
#include "services/session_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

constexpr quint64 maxMessageSize = 1024 * 1024;

} // namespace

Socket::Socket(
    NetworkManager *networkManager, SessionHandler *sessionHandler, std::chrono::milliseconds heartbeatInterval)
    : m_networkManager(networkManager)
    , m_sessionHandler(sessionHandler)
    , m_webSocket(QString(), QWebSocketProtocol::VersionLatest)
    , m_heartbeatInterval(heartbeatInterval)
{
    // Qt would gather a message of gigabytes before handing it over: past a megabyte, the channel closes
    // instead (and is logged as closed); below it, a frame too large for the reader is ignored.
    m_webSocket.setMaxAllowedIncomingFrameSize(maxMessageSize);
    m_webSocket.setMaxAllowedIncomingMessageSize(maxMessageSize);
    // A channel that failed or closed waits for the next login or change of the offline mode; it is
    // only told, so that a server that refuses it shows in the log.
    connect(&m_webSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        [this] { qCInfo(lc()).noquote() << "The push channel failed:" << m_webSocket.errorString(); });
    connect(&m_webSocket, &QWebSocket::disconnected, this, [this] {
        qCInfo(lc()).noquote() << "The push channel closed:" << m_webSocket.closeCode() << m_webSocket.closeReason();
    });
    connect(&m_webSocket, &QWebSocket::stateChanged, this, &Socket::stateChanged);
    connect(&m_webSocket, &QWebSocket::connected, this, &Socket::onConnected);
    connect(&m_webSocket, &QWebSocket::textMessageReceived, this, &Socket::onTextMessageReceived);
    // The channel belongs to the session: another user may sign in next.
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &Socket::close);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &Socket::close);
}

// The heartbeat timer stops before the web socket goes, which closes the connection.
Socket::~Socket() = default;

QUrl Socket::channelUrl(const QUrl &baseUrl, const QString &sessionId)
{
    QUrl url(baseUrl.toString() + u"/api/socket/websocket"_s);
    if (url.scheme() == "http"_L1)
        url.setScheme(u"ws"_s);
    else if (url.scheme() == "https"_L1)
        url.setScheme(u"wss"_s);
    else
        qCWarning(lc()) << "Unhandled url scheme" << url.scheme();
    QUrlQuery query(url);
    query.addQueryItem(u"session_id"_s, sessionId);
    url.setQuery(query);
    return url;
}

bool Socket::connected() const
{
    return m_webSocket.state() == QAbstractSocket::ConnectedState;
}

bool Socket::connecting() const
{
    const QAbstractSocket::SocketState state = m_webSocket.state();
    return state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState;
}

void Socket::tryOpen()
{
    if (!m_networkManager->offline() && !m_sessionHandler->sessionId().isEmpty())
        open();
}

void Socket::open()
{
    m_webSocket.open(channelUrl(m_networkManager->baseUrl(), m_sessionHandler->sessionId()));
}

void Socket::close()
{
    m_heartbeatTimer.stop();
    if (m_webSocket.state() == QAbstractSocket::ConnectedState)
        m_webSocket.close();
    else
        m_webSocket.abort();
}

void Socket::onConnected()
{
    if (const QString topic = userTopic(); !topic.isEmpty())
        sendMessage(topic, u"phx_join"_s, {}, u"1"_s);
    m_heartbeatCounter = 0;
    m_heartbeatTimer.start(int(m_heartbeatInterval.count()), Qt::CoarseTimer, this);
}

void Socket::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_heartbeatTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const QString ref = QString::number(m_heartbeatCounter++);
    sendMessage(PushFrame::heartbeatTopic(), u"heartbeat"_s, {}, ref);
}

void Socket::sendMessage(const QString &topic, const QString &event, const QJsonObject &payload, const QString &ref)
{
    if (m_webSocket.state() != QAbstractSocket::ConnectedState)
        return;
    const QJsonObject frame {
        { "topic"_L1, topic },
        { "event"_L1, event },
        { "payload"_L1, payload },
        { "ref"_L1, ref },
    };
    m_webSocket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void Socket::onTextMessageReceived(const QString &message)
{
    PushFrame frame;
    if (const QString problem = PushFrame::read(message.toUtf8(), userTopic(), frame); !problem.isEmpty()) {
        qCWarning(lc()).noquote() << problem;
        return;
    }
    emit messageReceived(frame.event, frame.payload, frame.ref);
}

QString Socket::userTopic() const
{
    const Models::User *user = m_sessionHandler->user();
    return user ? u"user:"_s + user->id() : QString();
}

} // namespace Services
