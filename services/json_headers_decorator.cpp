/*
 * Marks a request as sending UTF-8 JSON and as expecting the same back, replacing whatever either
 * header held before.
 */
#include "services/json_headers_decorator.h"

#include <QNetworkRequest>

#include "services/network_manager_request.h"

namespace Services {

void JsonHeadersDecorator::apply(NetworkManager::Request &request)
{
    static const QByteArray json = QByteArrayLiteral("application/json; charset=utf-8");
    request.networkRequest().setHeader(QNetworkRequest::ContentTypeHeader, json);
    request.networkRequest().setRawHeader(QByteArrayLiteral("Accept"), json);
}

} // namespace Services
