#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/instance.h")

class QJsonObject;
class QJsonValue;

namespace Models {

class Instance;
class Training;

// One step of a training plan: the variant to run, why the server chose it, and the instance it produced.
class TrainingTestVariant final : public QObject,
                                  public Misc::Loggable<TrainingTestVariant>,
                                  public Misc::RegisteredInQml<TrainingTestVariant>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingTestVariant)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(int rank READ rank CONSTANT)
    Q_PROPERTY(double priorityScore READ priorityScore CONSTANT)
    Q_PROPERTY(QString reasonCode READ reasonCode CONSTANT)
    Q_PROPERTY(QVariantMap reasonDetails READ reasonDetails CONSTANT)
    Q_PROPERTY(QDateTime startedAt READ startedAt CONSTANT)
    Q_PROPERTY(QDateTime completedAt READ completedAt CONSTANT)
    Q_PROPERTY(QString testVariantId READ testVariantId CONSTANT)
    Q_PROPERTY(QString testId READ testId CONSTANT)
    Q_PROPERTY(qlonglong allottedTimeMs READ allottedTimeMs CONSTANT)
    Q_PROPERTY(Models::Instance *instance READ instance CONSTANT)
    Q_PROPERTY(bool started READ started CONSTANT)
    Q_PROPERTY(bool completed READ completed CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, 0, an invalid date-time or an empty
    // map; only an object under "instance" gives an instance, owned by the step.
    TrainingTestVariant(Training *training, const QJsonObject &json);

    // Why an element of a training's steps is no step as sent: not an object, or an id, the rank, the
    // instance or the reason's details of another type; empty when it is one. A step without an id is
    // kept: the instance service refuses to start it, with a message to the user.
    static QString jsonDefect(const QJsonValue &json);

    QString id() const;
    qint32 rank() const;
    double priorityScore() const;
    QString reasonCode() const;
    QVariantMap reasonDetails() const;
    QDateTime startedAt() const;
    QDateTime completedAt() const;
    QString testVariantId() const;
    QString testId() const;
    qint64 allottedTimeMs() const;
    // Null before the step was run.
    Instance *instance() const;
    bool started() const;
    bool completed() const;

private:
    QString m_id;
    qint32 m_rank;
    double m_priorityScore;
    QString m_reasonCode;
    QVariantMap m_reasonDetails;
    QDateTime m_startedAt;
    QDateTime m_completedAt;
    QString m_testVariantId;
    QString m_testId;
    qint64 m_allottedTimeMs;
    Instance *m_instance = nullptr;
};

} // namespace Models
