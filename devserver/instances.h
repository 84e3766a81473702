#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

class Catalogue;

// The stand-in's test instances and their results: created for a variant that the account sees,
// given a result by a PUT of their id, or posted whole with their result when they were made offline.
// Each record counts the results it was given, so that a test sees a result sent twice.
class Instances final
{
public:
    using Reply = RouteReply;

    struct Record
    {
        QString userId;
        // As the routes answer it.
        QJsonObject json;
        // The results accepted for it: 1 for a result posted whole.
        int resultCount = 0;
        bool madeOffline = false;
    };

    explicit Instances(const Catalogue &catalogue);

    // In creation order.
    QList<Record> records() const;
    // An offline result whose "app_version" is older than this (compared number by number) is refused
    // as "incompatible_offline_instance_version"; none is by default.
    void setMinimumOfflineVersion(const QString &version);

    // The answer to the routes of the instances for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId);

private:
    Reply create(const QJsonObject &instance, const RecordedRequest &request, const QString &userId);
    Reply addOfflineResult(const QJsonObject &instance, const QString &userId);
    Reply setResult(const RecordedRequest &request, const QString &instanceId, const QString &userId);
    Reply lastInstances(const QString &userId) const;
    Reply lastInstancesOfTestVariant(const QString &userId, const QString &testVariantId) const;
    bool seesTestVariant(const QString &userId, const QString &testVariantId) const;

    const Catalogue &m_catalogue;
    QList<Record> m_records;
    QString m_minimumOfflineVersion;
};

} // namespace DevServer
