#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Network access for the scenes that reaches only local resources (resource files, files, data URLs).
// Scenes come from the resource packs and never need the network themselves, while the texts they show
// may come from the server: an image or a style sheet that such a text names is not fetched. Stateless,
// so the engine's loader threads may share the one instance.
class LocalNetworkAccessManagerFactory final : public QQmlNetworkAccessManagerFactory
{
    Q_DISABLE_COPY_MOVE(LocalNetworkAccessManagerFactory)

public:
    LocalNetworkAccessManagerFactory() = default;
    ~LocalNetworkAccessManagerFactory() override = default;

    static LocalNetworkAccessManagerFactory *instance();

    QNetworkAccessManager *create(QObject *parent) override;
};
