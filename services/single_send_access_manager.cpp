#include "services/single_send_access_manager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QNetworkReply>

namespace Services {

namespace {

// A body that can be read once: Qt needs to rewind it before it sends a request again, and cannot.
class SingleReadDevice final : public QIODevice
{
public:
    explicit SingleReadDevice(QByteArray content)
        : m_content(std::move(content))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_content.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = std::min(maxSize, qint64(m_content.size()) - m_read);
        std::memcpy(data, m_content.constData() + m_read, size_t(size));
        m_read += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_content;
    qint64 m_read = 0;
};

} // namespace

SingleSendAccessManager::SingleSendAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{ }

SingleSendAccessManager::~SingleSendAccessManager() = default;

QNetworkReply *SingleSendAccessManager::createRequest(
    Operation operation, const QNetworkRequest &request, QIODevice *outgoingData)
{
    if (!outgoingData)
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // The bodies of this client are small and already in memory (a byte array or a multipart form).
    auto *body = new SingleReadDevice(outgoingData->readAll());
    QNetworkRequest once = request;
    once.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    // Buffered, the body would be rewindable again.
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, once, body);
    body->setParent(reply);
    return reply;
}

} // namespace Services
