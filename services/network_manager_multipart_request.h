#pragma once

#include <memory>

#include <QHttpMultiPart>

#include "services/network_manager_request.h"

namespace Services {

// A request whose body is a multipart form; the framework chooses its Content-Type.
class NetworkManager::MultipartRequest final : public NetworkManager::Request
{
public:
    using Request::Request;
    ~MultipartRequest() override;

    // Takes ownership.
    void setMultiPart(QHttpMultiPart *multiPart);

    QNetworkReply *dispatch(QNetworkAccessManager &accessManager) override;

private:
    std::unique_ptr<QHttpMultiPart> m_multiPart;
};

} // namespace Services
