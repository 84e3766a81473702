/*
 * Puts the running application's version into a request's headers; since setRawHeader replaces an
 * earlier value, applying it twice to one request still leaves a single header.
 */
#include "services/app_version_decorator.h"

#include <QCoreApplication>
#include <QNetworkRequest>

#include "services/network_manager_request.h"

namespace Services {

std::shared_ptr<AppVersionDecorator> AppVersionDecorator::make()
{
    return std::make_shared<AppVersionDecorator>();
}

void AppVersionDecorator::apply(NetworkManager::Request &request)
{
    request.networkRequest().setRawHeader(
        QByteArrayLiteral("x-app-version"), QCoreApplication::applicationVersion().toLatin1());
}

} // namespace Services
