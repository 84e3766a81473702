/*
 * Converts a run's record between JSON and typed fields, using the same keys both ways. The
 * constructor never fails: it puts defaults where a value cannot be read, so jsonDefect() exists
 * to tell a usable server record from one that would be filled with defaults. Identity, seed and
 * ranking are fixed at construction, while the four setters change the result fields, which the
 * next toJson() then writes.
 */
#include "models/instance.h"

#include <QJsonObject>

#include "models/json_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

QString text(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key)).toString();
}

// A fraction or a value outside the 32-bit range reads 0.
qint32 int32(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key)).toInt();
}

} // namespace

// The maximum score is read as a signed 32-bit number and its bits are then taken as unsigned, the
// reverse of what toJson() writes: -1294967296 becomes 3000000000 again.
Instance::Instance(const QJsonObject &json, QObject *parent)
    : QObject(parent)
    , m_id(text(json, "id"))
    , m_examId(text(json, "exam_id"))
    , m_trainingTestVariantId(text(json, "training_test_variant_id"))
    , m_testVariantId(text(json, "test_variant_id"))
    , m_appVersion(text(json, "app_version"))
    , m_seed(int64FromJson(json.value(QLatin1String("seed"))))
    , m_remainingTimeMs(int32(json, "remaining_time_ms"))
    , m_finished(json.value(QLatin1String("finished")).toBool())
    , m_score(int32(json, "score"))
    , m_maxScore(static_cast<quint32>(int32(json, "max_score")))
    , m_submittedAt(dateTimeFromJson(json.value(QLatin1String("submitted_at"))))
    , m_rankPercent(json.value(QLatin1String("rank_percent")).toDouble())
    , m_stanineClass(json.value(QLatin1String("stanine_class")).toDouble())
{ }

QString Instance::jsonDefect(const QJsonValue &json)
{
    // The seed must be a JSON number here, although int64FromJson() would also accept text.
    // Scores, remaining time and ranking are not checked and fall back to 0 in the constructor. A
    // date is checked only for being text, so an unparseable one passes and reads as invalid. A
    // record made offline is refused because its id is empty.
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String, true }, { "seed"_L1, QJsonValue::Double, true },
            { "exam_id"_L1, QJsonValue::String }, { "training_test_variant_id"_L1, QJsonValue::String },
            { "test_variant_id"_L1, QJsonValue::String }, { "app_version"_L1, QJsonValue::String },
            { "finished"_L1, QJsonValue::Bool }, { "submitted_at"_L1, QJsonValue::String } });
}

QJsonObject Instance::toJson() const
{
    return {
        { u"id"_s, m_id },
        { u"exam_id"_s, m_examId },
        { u"training_test_variant_id"_s, m_trainingTestVariantId },
        { u"test_variant_id"_s, m_testVariantId },
        { u"app_version"_s, m_appVersion },
        { u"seed"_s, QJsonValue(m_seed) },
        { u"remaining_time_ms"_s, static_cast<qint32>(m_remainingTimeMs) },
        { u"finished"_s, m_finished },
        { u"score"_s, m_score },
        { u"max_score"_s, static_cast<qint32>(m_maxScore) },
        { u"submitted_at"_s, dateTimeToJson(m_submittedAt) },
        { u"rank_percent"_s, m_rankPercent },
        { u"stanine_class"_s, m_stanineClass },
    };
}

QString Instance::id() const
{
    return m_id;
}

QString Instance::examId() const
{
    return m_examId;
}

QString Instance::trainingTestVariantId() const
{
    return m_trainingTestVariantId;
}

QString Instance::testVariantId() const
{
    return m_testVariantId;
}

QString Instance::appVersion() const
{
    return m_appVersion;
}

qint64 Instance::seed() const
{
    return m_seed;
}

qint64 Instance::remainingTimeMs() const
{
    return m_remainingTimeMs;
}

bool Instance::finished() const
{
    return m_finished;
}

qint32 Instance::score() const
{
    return m_score;
}

quint32 Instance::maxScore() const
{
    return m_maxScore;
}

QDateTime Instance::submittedAt() const
{
    return m_submittedAt;
}

double Instance::rankPercent() const
{
    return m_rankPercent;
}

double Instance::stanineClass() const
{
    return m_stanineClass;
}

bool Instance::offline() const
{
    // Derived from the id, so a record whose id was missing or not text also counts as offline.
    return m_id.isEmpty();
}

void Instance::setRemainingTimeMs(qint64 remainingTimeMs)
{
    // Held in full 64 bits and narrowed only by toJson(); values up to 2147483647 ms, just under
    // 25 days, come back unchanged.
    m_remainingTimeMs = remainingTimeMs;
}

void Instance::setFinished(bool finished)
{
    m_finished = finished;
}

void Instance::setScore(qint32 score)
{
    m_score = score;
}

void Instance::setMaxScore(quint32 maxScore)
{
    m_maxScore = maxScore;
}

} // namespace Models
