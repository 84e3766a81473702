/*
 * Declares the request decorator that sets the JSON content and accept headers.
 */
#pragma once

#include "services/request_decorator.h"

namespace Services {

class JsonHeadersDecorator final : public RequestDecorator
{
public:
    void apply(NetworkManager::Request &request) override;
};

} // namespace Services
