/*
 * Puts the current session id into a request's header, or cancels the request when an id is
 * required and there is none.
 */
#include "services/session_id_decorator.h"

#include <QNetworkRequest>

#include "services/network_manager_request.h"
#include "services/session_handler.h"

namespace Services {

SessionIdDecorator::SessionIdDecorator(const SessionHandler *sessionHandler, bool required)
    : m_sessionHandler(sessionHandler)
    , m_required(required)
{ }

std::shared_ptr<SessionIdDecorator> SessionIdDecorator::make(const SessionHandler *sessionHandler)
{
    return std::make_shared<SessionIdDecorator>(sessionHandler, true);
}

void SessionIdDecorator::apply(NetworkManager::Request &request)
{
    // Read at each call, so later logins count. An offline login's null UUID is not empty and is
    // sent.
    const QString &sessionId = m_sessionHandler->sessionId();
    if (!sessionId.isEmpty())
        request.networkRequest().setRawHeader(QByteArrayLiteral("x-session-id"), sessionId.toLocal8Bit());
    else if (m_required)
        request.cancel();
}

} // namespace Services
