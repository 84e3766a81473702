#pragma once

#include <memory>

#include "services/request_decorator.h"

namespace Services {

// Sends the application version as "x-app-version", so that the server can refuse outdated clients.
class AppVersionDecorator final : public RequestDecorator
{
public:
    static std::shared_ptr<AppVersionDecorator> make();

    void apply(NetworkManager::Request &request) override;
};

} // namespace Services
