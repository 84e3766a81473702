/*
 * Builds the pieces that instance requests have in common: the target URL, the session and version
 * decorators, and the text for a refused reply.
 */
#include "services/instance_requests.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include "services/app_version_decorator.h"
#include "services/network_manager_request.h"
#include "services/session_id_decorator.h"

using namespace Qt::StringLiterals;

namespace Services::InstanceRequests {

QUrl url(const QString &id)
{
    // Without an id the route has no trailing slash; with one, the prefix and the id go to
    // routeUrl separately.
    return id.isEmpty() ? QUrl(u"/api/instances"_s) : NetworkManager::routeUrl(u"/api/instances/", id);
}

void addSessionDecorators(NetworkManager::Request &request, const SessionHandler *sessionHandler)
{
    request.addDecorator(SessionIdDecorator::make(sessionHandler));
    request.addDecorator(AppVersionDecorator::make());
}

// Status 500 alone gets the translated text, without reading the reply.
QString errorText(int status, const QJsonDocument &reply)
{
    // The texts of the results keep the instance handler's context, where the catalogues hold them.
    return status == 500 ? QCoreApplication::translate("Services::InstanceHandler", "Server error")
                         : NetworkManager::errorMessage(reply);
}

} // namespace Services::InstanceRequests
