#pragma once

#include <QString>
#include <QUrl>

#include "services/network_manager.h"

class QJsonDocument;

namespace Services {

class SessionHandler;

// What the requests of the instances share, whether they create one or carry its result.
namespace InstanceRequests {

// The route of the instances, or of the one of that id.
QUrl url(const QString &id = {});
void addSessionDecorators(NetworkManager::Request &request, const SessionHandler *sessionHandler);
// What the candidate reads of a refused request: the server's own message, but for a server error.
QString errorText(int status, const QJsonDocument &reply);

} // namespace InstanceRequests

} // namespace Services
