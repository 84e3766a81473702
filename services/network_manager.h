#pragma once

#include <chrono>
#include <memory>

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include "misc/loggable.h"
#include "services/single_send_access_manager.h"

class QHttpPart;
class QJsonDocument;
class QJsonObject;
class QNetworkReply;

namespace Services {

// The one HTTP client of the program: completes each request's URL from the server's base URL, sends
// it and routes the reply to the request's callbacks. Requests refused because their session expired
// are parked until the next login resends them; the last request that failed at the transport level
// and that the user waits for (it has a loading message) is kept until the scenes ask to retry it.
// Offline, nothing leaves the machine but the probes of the server: each other request's offline
// callback runs instead. A request
// with a body goes on the wire once per send, and every request fails when the server stays silent
// for the transfer timeout, has not answered whole by the answer deadline, or answers more than the
// request accepts.
class NetworkManager final : public QObject, public Misc::Loggable<NetworkManager>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkManager)
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)

public:
    class Request;
    class JsonRequest;
    class MultipartRequest;

    NetworkManager();
    ~NetworkManager() override;

    // The server address: the environment variable TRIVOLA_SERVER_URL, else the setting "serverUrl",
    // else the build's default. Plain http is accepted for loopback addresses only; a value refused is
    // reported and the next source is tried.
    static QUrl configuredBaseUrl();

    QUrl baseUrl() const;

    // 30 s unless set: how long a transfer may go without a byte either way.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // 30 s unless set: how long a request may take from its sending to the last byte of its answer,
    // however slowly the bytes come. Timed on the clock of Misc::Clock.
    void setAnswerDeadline(std::chrono::milliseconds deadline);

    // The path of a route holding a server-supplied id as one segment ("/api/polls/" + id + "/answer"):
    // whatever the id holds, it cannot add a segment, a query or a fragment. (URLs never keep a dot
    // percent-encoded: the ids "." and ".." stay dot segments, which server ids never are.)
    static QUrl routeUrl(QStringView before, const QString &id, QStringView after = {});

    bool offline() const;
    void setOffline(bool yes);

    void send(const std::shared_ptr<Request> &request);

    // Readers of the server's error body: {"errors": [{"code": ..., "message": ...}]} or, per field,
    // {"errors": {"field": "message" or ["message", ...]}}, which carries no code.
    static QJsonObject firstError(const QJsonDocument &reply);
    static QString errorCode(const QJsonDocument &reply);
    static QString errorMessage(const QJsonDocument &reply);

    // One form-data part per leaf of a nested map, named "first[second][third]".
    static QList<QHttpPart> formDataParts(const QVariantMap &map, const QList<QByteArray> &path = {});

signals:
    void requestLoading(const QString &loadingMessage);
    void requestFinishedLoading();
    void networkError(const QString &errorString);
    void sessionExpired(const QString &errorString, const QString &rejectedSessionId);
    void offlineChanged(bool yes);

public slots:
    // `embedded` has no effect on this platform: the page opens in the system browser.
    void openWebsiteLink(const QString &path, bool embedded);
    void openWebsiteLink(const QString &path);
    void retryLastFailedRequest();
    void retryRequestsWaitingForAuthentication();

private:
    QUrl completedUrl(const QUrl &url) const;
    void handleReply(const std::shared_ptr<Request> &request, QNetworkReply *reply);
    // Stops the reply as soon as it announces or has sent more than its request accepts.
    void limitReplySize(const std::shared_ptr<Request> &request, QNetworkReply *reply);
    // Stops the reply when it has not finished by the answer deadline.
    void limitAnswerTime(const std::shared_ptr<Request> &request, QNetworkReply *reply);
    // Ends a reply that is still coming as a transport failure.
    void abandonReply(const std::shared_ptr<Request> &request, QNetworkReply *reply, const QString &errorString);
    void failAtTransport(const std::shared_ptr<Request> &request, const QString &errorString);

    QUrl m_baseUrl;
    SingleSendAccessManager m_accessManager;
    std::chrono::milliseconds m_answerDeadline;
    std::shared_ptr<Request> m_lastFailedRequest;
    QList<std::shared_ptr<Request>> m_requestsWaitingForAuthentication;
    bool m_offline = false;
};

} // namespace Services
