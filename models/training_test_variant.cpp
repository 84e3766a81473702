/*
 * Turns one JSON object into a model of a training step that does not change afterwards. The
 * constructor copies each key into a member once and the getters hand out those copies, which is
 * why the properties can be constant and need no change signal. The static jsonDefect checks a raw
 * value on its own: the constructor does not call it and reads whatever object it is given.
 */
#include "models/training_test_variant.h"

#include <QJsonObject>

#include "models/instance.h"
#include "models/json_functions.h"
#include "models/training.h"

using namespace Qt::StringLiterals;

namespace Models {

// A rank that is not a whole number, such as 2.5, also reads as 0, since toInt does not round.
TrainingTestVariant::TrainingTestVariant(Training *training, const QJsonObject &json)
    : QObject(training)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_rank(json.value(QLatin1String("rank")).toInt())
    , m_priorityScore(json.value(QLatin1String("priority_score")).toDouble())
    , m_reasonCode(json.value(QLatin1String("reason_code")).toString())
    , m_reasonDetails(json.value(QLatin1String("reason_details")).toObject().toVariantMap())
    , m_startedAt(dateTimeFromJson(json.value(QLatin1String("started_at"))))
    , m_completedAt(dateTimeFromJson(json.value(QLatin1String("completed_at"))))
    , m_testVariantId(json.value(QLatin1String("test_variant_id")).toString())
    , m_testId(json.value(QLatin1String("test_id")).toString())
    , m_allottedTimeMs(int64FromJson(json.value(QLatin1String("allotted_time_ms"))))
{
    // A null or absent "instance" is no object, so m_instance keeps its default null.
    const QJsonValue instance = json.value(QLatin1String("instance"));
    if (instance.isObject())
        m_instance = new Instance(instance.toObject(), this);
}

QString TrainingTestVariant::jsonDefect(const QJsonValue &json)
{
    // Double is the type of every JSON number, so it covers the whole-number rank. Keys not listed
    // here, such as the dates or the priority score, are not reported when their type is wrong.
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String }, { "test_variant_id"_L1, QJsonValue::String },
            { "test_id"_L1, QJsonValue::String }, { "rank"_L1, QJsonValue::Double },
            { "instance"_L1, QJsonValue::Object }, { "reason_details"_L1, QJsonValue::Object } });
}

QString TrainingTestVariant::id() const
{
    return m_id;
}

qint32 TrainingTestVariant::rank() const
{
    return m_rank;
}

double TrainingTestVariant::priorityScore() const
{
    return m_priorityScore;
}

QString TrainingTestVariant::reasonCode() const
{
    return m_reasonCode;
}

QVariantMap TrainingTestVariant::reasonDetails() const
{
    return m_reasonDetails;
}

QDateTime TrainingTestVariant::startedAt() const
{
    return m_startedAt;
}

QDateTime TrainingTestVariant::completedAt() const
{
    return m_completedAt;
}

QString TrainingTestVariant::testVariantId() const
{
    return m_testVariantId;
}

QString TrainingTestVariant::testId() const
{
    return m_testId;
}

qint64 TrainingTestVariant::allottedTimeMs() const
{
    return m_allottedTimeMs;
}

Instance *TrainingTestVariant::instance() const
{
    return m_instance;
}

bool TrainingTestVariant::started() const
{
    return m_startedAt.isValid();
}

bool TrainingTestVariant::completed() const
{
    // Judged by completed_at alone, so a step sent without started_at can be completed and yet not
    // started.
    return m_completedAt.isValid();
}

} // namespace Models
