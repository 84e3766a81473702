#pragma once

#include "services/network_manager.h"

namespace Services {

// Adds headers to a request, or cancels it, each time the request is sent: a resent request picks up
// the state of the moment (the current session id).
class RequestDecorator
{
public:
    virtual ~RequestDecorator() = default;
    virtual void apply(NetworkManager::Request &request) = 0;

protected:
    RequestDecorator() = default;
};

} // namespace Services
