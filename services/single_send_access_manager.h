#pragma once

#include <QNetworkAccessManager>

namespace Services {

// The access manager of the HTTP client. Qt sends a request again by itself when the connection closes
// after the server read it and before the first byte of the reply: harmless for a read, but a result,
// a ticket or an answer would then be applied twice by a server that has no key to tell them apart.
// Here every request with a body goes out from a device that can be read only once, so that such a
// connection ends the request with an error instead, and the code that owns the request decides.
class SingleSendAccessManager final : public QNetworkAccessManager
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleSendAccessManager)

public:
    explicit SingleSendAccessManager(QObject *parent = nullptr);
    ~SingleSendAccessManager() override;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override;
};

} // namespace Services
