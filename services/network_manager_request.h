#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QString>

#include "services/network_manager.h"

class QJsonDocument;

namespace Services {

class RequestDecorator;

// One HTTP exchange, always held by shared pointer: the building service, the connection to its
// reply, the waiting list and the last-failed slot may all hold it.
class NetworkManager::Request
{
    Q_DISABLE_COPY_MOVE(Request)

public:
    enum class Verb { Head, Get, Put, Post, Delete };

    using RawCallback = std::function<void(int status, const QByteArray &body)>;
    using JsonCallback = std::function<void(int status, const QJsonDocument &reply)>;
    using OfflineCallback = std::function<void()>;
    using TransportFailureCallback = std::function<void(const QString &errorString)>;

    // `url` holds the path and the query ("/api/polls") or a whole URL. An empty onError drops HTTP
    // errors; an empty loading message means the user does not wait for the request.
    Request(Verb verb, const QUrl &url, QByteArray body, RawCallback onSuccess, RawCallback onError = {},
        OfflineCallback onOffline = {}, QString loadingMessage = {});
    virtual ~Request();

    // A JSON request: the body is the compact document (empty for a null one), the replies reach the
    // callbacks parsed (a null document when the body is not JSON), the JSON headers come first.
    static std::shared_ptr<JsonRequest> makeJson(Verb verb, const QUrl &path, const QJsonDocument &body,
        JsonCallback onSuccess, JsonCallback onError = {}, OfflineCallback onOffline = {},
        const QString &loadingMessage = {});

    static QByteArray verbText(Verb verb);

    // Starts the transfer; the reply belongs to the access manager.
    virtual QNetworkReply *dispatch(QNetworkAccessManager &accessManager);

    QNetworkRequest &networkRequest();
    const QNetworkRequest &networkRequest() const;
    Verb verb() const;
    const QString &loadingMessage() const;

    // Stops the sending under way: nothing is sent and no callback runs.
    void cancel();
    bool isCancelled() const;

    void addDecorator(std::shared_ptr<RequestDecorator> decorator);

    // The largest answer read, an error's included: one that announces or sends more is cut off
    // where it stands and fails as an answer that never came. 16 MiB unless set, ample for JSON.
    void setMaxReplySize(qint64 bytes);
    qint64 maxReplySize() const;

    // Runs when no HTTP answer came (no connection, unknown host, TLS failure, an answer too large),
    // with or without a loading message: for owners that must know that their request got nowhere.
    void setOnTransportFailure(TransportFailureCallback onTransportFailure);

    // A probe goes to the server in offline mode too: it finds out whether the server answers again.
    void setProbe();

private:
    friend class NetworkManager;

    QNetworkRequest m_request;
    bool m_cancelled = false;
    Verb m_verb;
    QByteArray m_body;
    QList<std::shared_ptr<RequestDecorator>> m_decorators;
    QString m_loadingMessage;
    qint64 m_maxReplySize = 16 * 1024 * 1024;
    bool m_probe = false;
    RawCallback m_onSuccess;
    RawCallback m_onError;
    OfflineCallback m_onOffline;
    TransportFailureCallback m_onTransportFailure;
};

} // namespace Services
