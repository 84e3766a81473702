/*
 * Makes network access managers that serve qrc, file and data URLs through Qt's own code and turn
 * other requests into ones that fail. The choice is made in createRequest, which get, post and the
 * like go through.
 */
#include "app/local_network_access_manager_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include "misc/loggable.h"

using namespace Qt::StringLiterals;

namespace {

class LocalNetworkAccessManager final : public QNetworkAccessManager, public Misc::Loggable<LocalNetworkAccessManager>
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        // QUrl keeps schemes in lower case, so "FILE:" matches too; a URL without a scheme is
        // refused.
        const QString scheme = request.url().scheme();
        if (scheme == u"qrc" || scheme == u"file" || scheme == u"data")
            return QNetworkAccessManager::createRequest(operation, request, data);
        qCWarning(lc()) << "Refused to fetch" << request.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << "for a scene";
        // A scheme that no backend serves gives a reply that fails at once.
        QNetworkRequest refused(request);
        // The caller still gets a reply object and learns of the refusal through its error, so it
        // needs no null check.
        refused.setUrl(QUrl(u"refused:"_s));
        return QNetworkAccessManager::createRequest(operation, refused, data);
    }
};

} // namespace

LocalNetworkAccessManagerFactory *LocalNetworkAccessManagerFactory::instance()
{
    static LocalNetworkAccessManagerFactory factory;
    return &factory;
}

QNetworkAccessManager *LocalNetworkAccessManagerFactory::create(QObject *parent)
{
    return new LocalNetworkAccessManager(parent);
}
