/*
 * Sends requests to the configured server and routes each outcome to the request's callbacks. The
 * path runs through send(), which applies the decorators, completes the URL, dispatches and
 * attaches the size and time limits; the reply then ends in handleReply, or in abandonReply when a
 * limit is broken. Failures of the transport meet in failAtTransport. A request the user waited
 * for, or one rejected for an expired session, is kept until a retry method passes it through
 * send() again, decorators included.
 */
#include "services/network_manager.h"

#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QHttpPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSslSocket>
#include <QStringList>
#include <QUrlQuery>

#include "misc/alarm.h"
#include "misc/clock.h"
#include "misc/settings.h"
#include "services/network_manager_request.h"
#include "services/request_decorator.h"
#include "services/server_config.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

bool isLoopback(const QString &host)
{
    if (host.compare("localhost"_L1, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The server's address without a trailing "/", or an empty URL when `text` is not acceptable: an
// absolute http or https URL with a host and no user information, http only towards this machine.
QUrl acceptedServerUrl(const QString &text, const char *origin)
{
    if (text.isEmpty())
        return {};
    // Strict mode makes a malformed address invalid instead of repairing it silently.
    QUrl url(text, QUrl::StrictMode);
    const bool secure = url.scheme() == "https"_L1;
    const char *refusal = nullptr;
    if (!url.isValid() || url.host().isEmpty() || (!secure && url.scheme() != "http"_L1))
        refusal = "is not an http or https address";
    else if (!url.userInfo().isEmpty())
        refusal = "must not hold a user name or password";
    else if (!secure && !isLoopback(url.host()))
        refusal = "must use https: plain http is accepted for loopback addresses only";
    if (refusal) {
        // The user information is left out so that a password typed into the address does not
        // reach the log.
        qCWarning(NetworkManager::lc()).noquote()
            << "The server address of" << origin << url.toDisplayString(QUrl::RemoveUserInfo) << refusal;
        return {};
    }
    // completedUrl joins this path and a route by plain concatenation: "/api/" becomes "/api", and
    // a lone "/" becomes empty, so a route's leading "/" is not doubled.
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

// Nested maps become bracketed names by recursion: {"user": {"name": "x"}} reaches the inner entry
// with the path user, name and yields a part called "user[name]". An empty nested map adds no
// part.
void appendFormDataParts(QList<QHttpPart> &parts, const QVariantMap &map, const QList<QByteArray> &path)
{
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        QList<QByteArray> entryPath = path;
        entryPath.append(entry.key().toUtf8());
        if (entry.value().typeId() == QMetaType::QVariantMap) {
            appendFormDataParts(parts, entry.value().toMap(), entryPath);
            continue;
        }
        QByteArray name = entryPath.constFirst();
        for (qsizetype i = 1; i < entryPath.size(); ++i)
            name += '[' + entryPath.at(i) + ']';
        QHttpPart part;
        part.setRawHeader(QByteArrayLiteral("Content-Disposition"), "form-data; name=\"" + name + '"');
        const QVariant &value = entry.value();
        // A value that is neither a boolean nor convertible to bytes still gets its part, with an
        // empty body.
        if (value.typeId() == QMetaType::Bool)
            part.setBody(value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
        else if (value.canConvert<QByteArray>())
            part.setBody(value.toByteArray());
        parts.append(part);
    }
}

// Qt's own texts for these two say little to a user.
QString transportErrorText(const QNetworkReply *reply)
{
    switch (reply->error()) {
    // The transfer timeout aborts a reply with this error. The aborts of abandonReply do not
    // arrive here, since it disconnects the reply first.
    case QNetworkReply::OperationCanceledError:
        return NetworkManager::tr("The server did not answer in time.");
    case QNetworkReply::ContentReSendError:
        return NetworkManager::tr("The connection to the server closed before its answer.");
    default:
        return reply->errorString();
    }
}

} // namespace

NetworkManager::NetworkManager()
    : m_baseUrl(configuredBaseUrl())
    , m_answerDeadline(std::chrono::seconds(30))
{
    m_accessManager.setTransferTimeout(QNetworkRequest::DefaultTransferTimeoutConstant);
    // Only a warning, since plain http to a loopback server works without TLS.
    if (!QSslSocket::supportsSsl())
        qCWarning(lc()) << "SSL IS UNSUPPORTED";
}

NetworkManager::~NetworkManager()
{
    // The access manager aborts the transfers still running when it goes: their replies must not
    // reach a manager being destroyed.
    for (QNetworkReply *reply : m_accessManager.findChildren<QNetworkReply *>())
        reply->disconnect(this);
}

// The first acceptable address wins: environment, then setting, then build. A refused one is
// logged and the next is tried; when none is acceptable the URL is empty.
QUrl NetworkManager::configuredBaseUrl()
{
    QUrl url = acceptedServerUrl(qEnvironmentVariable("TRIVOLA_SERVER_URL"), "TRIVOLA_SERVER_URL");
    if (url.isEmpty())
        url = acceptedServerUrl(Misc::Settings().value(u"serverUrl"_s).toString(), "the setting serverUrl");
    if (url.isEmpty())
        url = acceptedServerUrl(QString::fromUtf8(TRIVOLA_DEFAULT_SERVER_URL), "the build");
    return url;
}

QUrl NetworkManager::baseUrl() const
{
    return m_baseUrl;
}

void NetworkManager::setTransferTimeout(std::chrono::milliseconds timeout)
{
    // Zero switches this timeout off; the answer deadline still applies.
    m_accessManager.setTransferTimeout(int(timeout.count()));
}

void NetworkManager::setAnswerDeadline(std::chrono::milliseconds deadline)
{
    // Read by limitAnswerTime as each request is sent, so replies already awaited keep their
    // earlier deadline.
    m_answerDeadline = deadline;
}

QUrl NetworkManager::routeUrl(QStringView before, const QString &id, QStringView after)
{
    // Encoding the id keeps it a single path segment: "a/b" becomes "a%2Fb". The result has no
    // scheme or host; completedUrl adds them on sending.
    const QByteArray segment = QUrl::toPercentEncoding(id);
    QUrl url;
    url.setPath(QString::fromLatin1(segment).prepend(before).append(after), QUrl::TolerantMode);
    return url;
}

bool NetworkManager::offline() const
{
    return m_offline;
}

void NetworkManager::setOffline(bool yes)
{
    if (m_offline == yes)
        return;
    m_offline = yes;
    emit offlineChanged(yes);
}

QUrl NetworkManager::completedUrl(const QUrl &url) const
{
    if (!url.scheme().isEmpty() && !url.host().isEmpty())
        return url;
    QUrl completed = url;
    completed.setScheme(m_baseUrl.scheme());
    completed.setHost(m_baseUrl.host());
    completed.setPort(m_baseUrl.port());
    // Encoded as it is, so that an id's encoded "/" stays inside its segment.
    completed.setPath(m_baseUrl.path(QUrl::FullyEncoded) + url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    return completed;
}

void NetworkManager::send(const std::shared_ptr<Request> &request)
{
    for (const std::shared_ptr<RequestDecorator> &decorator : std::as_const(request->m_decorators)) {
        // Runs on every sending, retries included, and before the URL is completed. If a decorator
        // cancels the request, it ends here without a callback.
        decorator->apply(*request);
        if (request->isCancelled())
            return;
    }
    request->m_request.setUrl(completedUrl(request->m_request.url()));

    // While offline, a request that is not a probe ends here: it is not kept for a retry, and
    // neither a loading nor an error signal is sent.
    if (m_offline && !request->m_probe) {
        if (request->m_onOffline)
            request->m_onOffline();
        return;
    }

    QNetworkReply *reply = request->dispatch(m_accessManager);
    // The matching requestFinishedLoading comes from handleReply or abandonReply.
    if (!request->loadingMessage().isEmpty())
        emit requestLoading(request->loadingMessage());
    limitReplySize(request, reply);
    // Must precede the connection to handleReply: slots run in the order of connection, so the
    // alarm is stopped before any callback of the request runs.
    limitAnswerTime(request, reply);
    // The connection holds the request until its reply is handled.
    connect(reply, &QNetworkReply::finished, this, [this, request, reply] { handleReply(request, reply); });
}

void NetworkManager::limitReplySize(const std::shared_ptr<Request> &request, QNetworkReply *reply)
{
    // The body is read when the reply finishes: until then, what is available is all that came.
    const auto refuseBeyond = [this, request, reply](qint64 size, QLatin1StringView how) {
        // The limit itself is still allowed; only a larger size is refused.
        const qint64 limit = request->maxReplySize();
        if (size <= limit)
            return;
        qCWarning(lc()).noquote() << "The answer to" << Request::verbText(request->verb())
                                  << request->m_request.url().path()
                                  << u"is larger than %1 bytes (%2 %3): refused"_s.arg(limit).arg(how).arg(size);
        abandonReply(request, reply, tr("The server's answer is too large."));
    };
    // A HEAD answer announces a body that it never sends.
    if (request->verb() != Request::Verb::Head) {
        // An announced length is refused before the body is downloaded. An answer without that
        // header is caught by the check on the bytes received.
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply, refuseBeyond] {
            if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader); length.isValid())
                refuseBeyond(length.toLongLong(), "announced"_L1);
        });
    }
    connect(reply, &QNetworkReply::readyRead, this,
        [reply, refuseBeyond] { refuseBeyond(reply->bytesAvailable(), "received"_L1); });
}

void NetworkManager::limitAnswerTime(const std::shared_ptr<Request> &request, QNetworkReply *reply)
{
    // The transfer timeout alone ends only a silent transfer: a server that trickles a byte now and
    // then would hold the request, and the user waiting for it, for ever.
    std::shared_ptr<Misc::Alarm> deadline
        = Misc::Clock::instance().createAlarm(Qt::CoarseTimer, false, [this, request, reply, limit = m_answerDeadline] {
              qCWarning(lc()).noquote() << "The answer to" << Request::verbText(request->verb())
                                        << request->m_request.url().path()
                                        << u"has not come whole within %1 ms: given up"_s.arg(limit.count());
              abandonReply(request, reply, tr("The server did not answer in time."));
          });
    deadline->start(m_answerDeadline);
    // Held by the reply, which goes only later: the alarm is never destroyed while it rings.
    connect(reply, &QNetworkReply::finished, reply, [deadline] { deadline->stop(); });
}

void NetworkManager::abandonReply(
    const std::shared_ptr<Request> &request, QNetworkReply *reply, const QString &errorString)
{
    // Its finished signal, sent by the abort, must not reach handleReply with half a body.
    reply->disconnect(this);
    // The abort still stops the deadline's alarm, because that connection has the reply as its
    // receiver and outlives the disconnection above.
    reply->abort();
    // Deferred because the caller may be running inside one of the reply's own signals.
    reply->deleteLater();
    if (!request->loadingMessage().isEmpty())
        emit requestFinishedLoading();
    failAtTransport(request, errorString);
}

void NetworkManager::handleReply(const std::shared_ptr<Request> &request, QNetworkReply *reply)
{
    reply->deleteLater();
    const bool userWaits = !request->loadingMessage().isEmpty();
    // Sent before the callbacks, so that a callback which sends the next request starts its
    // loading message after this one has ended.
    if (userWaits)
        emit requestFinishedLoading();

    // A missing attribute converts to 0, which below means that no HTTP answer came.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply aborted by its transfer timeout is closed.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();

    if (reply->error() == QNetworkReply::NoError) {
        // Called unchecked, unlike the other callbacks, so a request must have it set before it is
        // sent.
        request->m_onSuccess(status, body);
        return;
    }

    if (status != 0) {
        // A body that is not JSON gives a null document, whose error code reads as "unknown_code";
        // such an answer goes to m_onError.
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (status == 401 && errorCode(document) == "session_expired"_L1) {
            // Taken before the header is cleared, as the signal below reports which session was
            // rejected.
            const QString rejectedSessionId
                = QString::fromLocal8Bit(request->m_request.rawHeader(QByteArrayLiteral("x-session-id")));
            // The expired id goes; the decorators give the request the current one when it is resent.
            request->m_request.setRawHeader(QByteArrayLiteral("x-session-id"), QByteArray());
            // Queued before the signal, so that a slot which retries at once finds the request in
            // the list. Neither callback runs for this answer.
            m_requestsWaitingForAuthentication.append(request);
            emit sessionExpired(errorMessage(document), rejectedSessionId);
            return;
        }
        if (request->m_onError)
            request->m_onError(status, body);
        return;
    }

    const QString errorString = transportErrorText(reply);
    // A failure the user waits for is announced by networkError; the others would otherwise leave
    // no trace here.
    if (!userWaits) {
        qCWarning(lc()) << "No answer to" << Request::verbText(request->verb()) << request->m_request.url().path()
                        << ":" << errorString;
    }
    failAtTransport(request, errorString);
}

void NetworkManager::failAtTransport(const std::shared_ptr<Request> &request, const QString &errorString)
{
    if (!request->loadingMessage().isEmpty()) {
        // Stored before the signal, so that a slot may retry at once. There is one place only: a
        // later failure replaces an earlier one.
        m_lastFailedRequest = request;
        emit networkError(errorString);
    }
    if (request->m_onTransportFailure)
        request->m_onTransportFailure(errorString);
}

void NetworkManager::retryLastFailedRequest()
{
    if (!m_lastFailedRequest) {
        qCWarning(lc()) << "No last failed request to retry";
        return;
    }
    // The place is emptied before sending, so a second call does not send the request twice, and a
    // new failure can be stored again.
    send(std::exchange(m_lastFailedRequest, nullptr));
}

void NetworkManager::retryRequestsWaitingForAuthentication()
{
    // The list is taken out whole, so a request queued again starts a new list and does not alter
    // the one being walked.
    const QList<std::shared_ptr<Request>> waiting = std::exchange(m_requestsWaitingForAuthentication, {});
    for (const std::shared_ptr<Request> &request : waiting)
        send(request);
}

// Reduces two shapes of "errors" to one object. A list gives its first element; an object from
// fields to messages gives the first field's messages joined, so {"email": ["is taken", "is
// short"]} becomes {"message": "is taken, is short"}, without a code. Anything else gives an empty
// object.
QJsonObject NetworkManager::firstError(const QJsonDocument &reply)
{
    if (!reply.isObject())
        return {};
    const QJsonValue errors = reply.object().value("errors"_L1);
    if (errors.isArray()) {
        const QJsonArray list = errors.toArray();
        return list.isEmpty() ? QJsonObject() : list.at(0).toObject();
    }
    if (errors.isObject()) {
        const QJsonObject fields = errors.toObject();
        if (fields.isEmpty())
            return {};
        const QJsonValue messages = *fields.constBegin();
        QStringList texts;
        if (messages.isArray()) {
            for (const QJsonValue &message : messages.toArray())
                texts.append(message.toString());
        } else {
            texts.append(messages.toString());
        }
        return QJsonObject { { "message"_L1, texts.join(", "_L1) } };
    }
    return {};
}

QString NetworkManager::errorCode(const QJsonDocument &reply)
{
    const QJsonValue code = firstError(reply).value("code"_L1);
    // A code that is absent or not a string, such as a number, reads as unknown, so callers always
    // get a text to compare.
    return code.isString() ? code.toString() : u"unknown_code"_s;
}

QString NetworkManager::errorMessage(const QJsonDocument &reply)
{
    const QJsonValue message = firstError(reply).value("message"_L1);
    return message.isString() ? message.toString() : tr("Unknown error");
}

QList<QHttpPart> NetworkManager::formDataParts(const QVariantMap &map, const QList<QByteArray> &path)
{
    QList<QHttpPart> parts;
    // A path given by the caller prefixes every name: with the path "user", the key "name" gives
    // "user[name]".
    appendFormDataParts(parts, map, path);
    return parts;
}

void NetworkManager::openWebsiteLink(const QString &path, bool embedded)
{
    Q_UNUSED(embedded)
    openWebsiteLink(path);
}

void NetworkManager::openWebsiteLink(const QString &path)
{
    // A text starting with "https" is taken as a whole address. Anything else is appended to the
    // base, which has no trailing "/", so it must bring its own.
    QUrl url(path.startsWith("https"_L1) ? path : m_baseUrl.toString() + path);
    // Starts from the link's own query, so its items are kept and the ones below are added after
    // them.
    QUrlQuery query(url);
    query.addQueryItem(u"utm_source"_s,
        QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + " linux"_L1);
    query.addQueryItem(u"utm_medium"_s, u"application"_s);
    query.addQueryItem(u"utm_campaign"_s, u"In-app links"_s);
    query.addQueryItem(u"utm_content"_s, u"button"_s);
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

} // namespace Services
