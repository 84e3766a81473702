#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/training_test_variant.h")

class QJsonObject;
class QJsonValue;

namespace Models {

class TrainingTestVariant;

// An adaptive training plan that the server drew up for the user: its steps in rank order. Read only:
// the training service replaces the whole object when the plan changes.
class Training final : public QObject, public Misc::Loggable<Training>, public Misc::RegisteredInQml<Training>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Training)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString selectionId READ selectionId CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(qlonglong allottedTimeMs READ allottedTimeMs CONSTANT)
    Q_PROPERTY(qlonglong plannedTimeMs READ plannedTimeMs CONSTANT)
    Q_PROPERTY(int algorithmVersion READ algorithmVersion CONSTANT)
    Q_PROPERTY(QDateTime startedAt READ startedAt CONSTANT)
    Q_PROPERTY(QDateTime completedAt READ completedAt CONSTANT)
    Q_PROPERTY(QDateTime abandonedAt READ abandonedAt CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::TrainingTestVariant> trainingTestVariants READ trainingTestVariantList CONSTANT)
    Q_PROPERTY(Models::TrainingTestVariant *nextTestVariant READ nextTestVariant CONSTANT)
    Q_PROPERTY(int completedTestVariantCount READ completedTestVariantCount CONSTANT)
    Q_PROPERTY(bool active READ active CONSTANT)
    Q_PROPERTY(bool completed READ completed CONSTANT)
    Q_PROPERTY(bool abandoned READ abandoned CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, 0, an invalid date-time or no steps;
    // a step with a defect is left out with a warning.
    explicit Training(const QJsonObject &json);

    // Why the server's "training" is no plan that could be refreshed or followed: not an object, no id, or
    // a selection id or steps of another type; empty when it is one.
    static QString jsonDefect(const QJsonValue &json);

    QString id() const;
    QString selectionId() const;
    QString appVersion() const;
    qint64 allottedTimeMs() const;
    qint64 plannedTimeMs() const;
    qint32 algorithmVersion() const;
    QDateTime startedAt() const;
    QDateTime completedAt() const;
    QDateTime abandonedAt() const;
    // By rank, ascending; steps of equal rank in the server's order.
    const QList<TrainingTestVariant *> &trainingTestVariants() const;
    // The first step not completed, or null when every step is.
    TrainingTestVariant *nextTestVariant() const;
    int completedTestVariantCount() const;
    bool active() const;
    bool completed() const;
    bool abandoned() const;

private:
    QQmlListProperty<TrainingTestVariant> trainingTestVariantList();

    QString m_id;
    QString m_selectionId;
    qint64 m_allottedTimeMs;
    qint64 m_plannedTimeMs;
    qint32 m_algorithmVersion;
    QString m_appVersion;
    QDateTime m_startedAt;
    QDateTime m_completedAt;
    QDateTime m_abandonedAt;
    QList<TrainingTestVariant *> m_trainingTestVariants;
};

} // namespace Models
