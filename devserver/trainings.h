#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

class Catalogue;
class Instances;

// The stand-in's coach: training plans drawn up from the variants of a selection that the account sees,
// one active plan per account. An exercise holds the last instance created for it, and is completed once
// that instance has a result; the plan is completed with its last exercise.
class Trainings final
{
public:
    using Reply = RouteReply;

    Trainings(const Catalogue &catalogue, const Instances &instances);

    // An active plan of the selection for the account, of every variant that it offers.
    void addDemoData(const QString &userId, const QString &selectionId);

    // The training as the routes answer it now; empty when there is none of that id.
    QJsonObject training(const QString &trainingId);
    // The ids of the account's trainings, in creation order.
    QStringList trainingIds(const QString &userId) const;
    // Stores the training as given (its exercises without instances): a test's own plan.
    void addTraining(const QString &userId, const QJsonObject &training);
    void clear();

    // The answer to the routes of the trainings for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId);

private:
    struct Plan
    {
        QString userId;
        // As last answered: each answer first brings the exercises up to date with the instances.
        QJsonObject json;
    };

    Reply create(const RecordedRequest &request, const QString &userId);
    Reply abandon(const RecordedRequest &request, const QString &trainingId, const QString &userId);
    Plan *find(const QString &trainingId, const QString &userId);
    Plan *active(const QString &userId);
    // Draws up a plan; the exercises are empty when no variant fits.
    QJsonObject plan(const QString &userId, const QString &selectionId, qint64 allottedTimeMs,
        const std::optional<QStringList> &availableTestIds, const QStringList &required, const QStringList &excluded,
        const QString &appVersion) const;
    // Brings the exercises and the completion up to date with the instances.
    QJsonObject current(Plan &plan);

    const Catalogue &m_catalogue;
    const Instances &m_instances;
    QList<Plan> m_plans;
};

} // namespace DevServer
