/*
 * Holds what one HTTP exchange needs and starts its transfer on the access manager it is given. A
 * JSON request is reduced to the raw form, a byte body and callbacks taking bytes, so both kinds
 * are stored and dispatched alike. Callbacks, decorators, the size limit and the flags are only
 * recorded here; NetworkManager, a friend, reaches them directly.
 */
#include "services/network_manager_request.h"

#include <utility>

#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "services/json_headers_decorator.h"
#include "services/network_manager_json_request.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// "fr-FR,en,*": the user's language first, English as the fallback the server always has.
QByteArray acceptLanguage()
{
    const QString name = QLocale().name().replace(u'_', u'-');
    // The C locale names no language, so English stands alone.
    if (name == "C"_L1)
        return QByteArrayLiteral("en,*");
    // English is not listed twice: en_GB gives "en-GB,*", while de_DE goes on to give
    // "de-DE,en,*".
    if (name.startsWith("en-"_L1))
        return (name + ",*"_L1).toLatin1();
    return (name + ",en,*"_L1).toLatin1();
}

NetworkManager::Request::RawCallback parsingJson(NetworkManager::Request::JsonCallback callback)
{
    // An empty callback must stay empty: wrapped in the lambda it would test as set, and calling
    // it would throw std::bad_function_call.
    if (!callback)
        return {};
    return [callback = std::move(callback)](
               int status, const QByteArray &body) { callback(status, QJsonDocument::fromJson(body)); };
}

} // namespace

NetworkManager::Request::Request(Verb verb, const QUrl &url, QByteArray body, RawCallback onSuccess,
    RawCallback onError, OfflineCallback onOffline, QString loadingMessage)
    : m_request(url)
    , m_verb(verb)
    , m_body(std::move(body))
    , m_loadingMessage(std::move(loadingMessage))
    , m_onSuccess(std::move(onSuccess))
    , m_onError(std::move(onError))
    , m_onOffline(std::move(onOffline))
{
    // Read once, at construction: a later change of the default locale does not alter a request
    // already built.
    m_request.setRawHeader(QByteArrayLiteral("accept-language"), acceptLanguage());
}

NetworkManager::Request::~Request() = default;

std::shared_ptr<NetworkManager::JsonRequest> NetworkManager::Request::makeJson(Verb verb, const QUrl &path,
    const QJsonDocument &body, JsonCallback onSuccess, JsonCallback onError, OfflineCallback onOffline,
    const QString &loadingMessage)
{
    auto request
        = std::make_shared<JsonRequest>(verb, path, body.isNull() ? QByteArray() : body.toJson(QJsonDocument::Compact),
            parsingJson(std::move(onSuccess)), parsingJson(std::move(onError)), std::move(onOffline), loadingMessage);
    // Decorators keep the order of adding, so those a caller adds to the returned request come
    // after this one.
    request->addDecorator(std::make_shared<JsonHeadersDecorator>());
    return request;
}

QByteArray NetworkManager::Request::verbText(Verb verb)
{
    switch (verb) {
    case Verb::Head:
        return QByteArrayLiteral("HEAD");
    case Verb::Get:
        return QByteArrayLiteral("GET");
    case Verb::Put:
        return QByteArrayLiteral("PUT");
    case Verb::Post:
        return QByteArrayLiteral("POST");
    case Verb::Delete:
        return QByteArrayLiteral("DELETE");
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new verb is not handled above.
    return {};
}

QNetworkReply *NetworkManager::Request::dispatch(QNetworkAccessManager &accessManager)
{
    // Sent as a custom verb, a HEAD would wait for the body its answer announces and never sends.
    if (m_verb == Verb::Head)
        return accessManager.head(m_request);
    // The body is passed as a byte array that the request keeps, so the same request can be
    // dispatched again, for a retry or after a login.
    return accessManager.sendCustomRequest(m_request, verbText(m_verb), m_body);
}

QNetworkRequest &NetworkManager::Request::networkRequest()
{
    return m_request;
}

const QNetworkRequest &NetworkManager::Request::networkRequest() const
{
    return m_request;
}

NetworkManager::Request::Verb NetworkManager::Request::verb() const
{
    return m_verb;
}

const QString &NetworkManager::Request::loadingMessage() const
{
    return m_loadingMessage;
}

void NetworkManager::Request::cancel()
{
    // Only sets a flag: a transfer already started is not aborted here.
    m_cancelled = true;
}

bool NetworkManager::Request::isCancelled() const
{
    return m_cancelled;
}

void NetworkManager::Request::addDecorator(std::shared_ptr<RequestDecorator> decorator)
{
    m_decorators.append(std::move(decorator));
}

void NetworkManager::Request::setMaxReplySize(qint64 bytes)
{
    m_maxReplySize = bytes;
}

qint64 NetworkManager::Request::maxReplySize() const
{
    return m_maxReplySize;
}

void NetworkManager::Request::setOnTransportFailure(TransportFailureCallback onTransportFailure)
{
    // Replaces the callback set before, so a request has one at most; an empty function clears it.
    m_onTransportFailure = std::move(onTransportFailure);
}

void NetworkManager::Request::setProbe()
{
    m_probe = true;
}

} // namespace Services
