#pragma once

#include <memory>

#include "services/request_decorator.h"

namespace Services {

class SessionHandler;

// Sends the current session id as "x-session-id". A required session id that does not exist cancels
// the request: the server would only refuse it.
class SessionIdDecorator final : public RequestDecorator
{
public:
    SessionIdDecorator(const SessionHandler *sessionHandler, bool required);

    // Required.
    static std::shared_ptr<SessionIdDecorator> make(const SessionHandler *sessionHandler);

    void apply(NetworkManager::Request &request) override;

private:
    const SessionHandler *m_sessionHandler;
    bool m_required;
};

} // namespace Services
