/*
 * Sends a request whose body is a multipart form; the request keeps owning the form after
 * dispatch, because the transfer reads from it until the reply finishes.
 */
#include "services/network_manager_multipart_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Services {

NetworkManager::MultipartRequest::~MultipartRequest() = default;

void NetworkManager::MultipartRequest::setMultiPart(QHttpMultiPart *multiPart)
{
    m_multiPart.reset(multiPart);
}

QNetworkReply *NetworkManager::MultipartRequest::dispatch(QNetworkAccessManager &accessManager)
{
    return accessManager.sendCustomRequest(networkRequest(), verbText(verb()), m_multiPart.get());
}

} // namespace Services
