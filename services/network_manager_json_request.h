#pragma once

#include "services/network_manager_request.h"

namespace Services {

// Built by Request::makeJson.
class NetworkManager::JsonRequest final : public NetworkManager::Request
{
public:
    using Request::Request;
};

} // namespace Services
