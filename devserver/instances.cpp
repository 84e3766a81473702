#include "devserver/instances.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>
#include <QVersionNumber>

#include "devserver/catalogue.h"
#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

bool isInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// The keys of a record that the client writes back; the server's ranking comes only from here.
const QStringList &recordKeys()
{
    // Keep this list in alphabetical order: resultProblem() compares it as a whole with
    // QJsonObject::keys(), which returns its keys sorted. A key out of place here would make it
    // refuse every record.
    static const QStringList keys { u"app_version"_s, u"exam_id"_s, u"finished"_s, u"id"_s, u"max_score"_s,
        u"rank_percent"_s, u"remaining_time_ms"_s, u"score"_s, u"seed"_s, u"stanine_class"_s, u"submitted_at"_s,
        u"test_variant_id"_s, u"training_test_variant_id"_s };
    return keys;
}

// Why the record is not one the client writes with a result; empty when it is.
QString resultProblem(const QJsonObject &instance)
{
    // A missing key and an extra one are both refused. The types of the keys not tested below,
    // such as "exam_id", are left unchecked.
    if (instance.keys() != recordKeys())
        return u"an instance without exactly the keys of a record"_s;
    if (!instance.value("finished"_L1).isBool())
        return u"no finished"_s;
    for (const char *key : { "score", "max_score", "remaining_time_ms", "seed" }) {
        if (!isInteger(instance.value(QLatin1String(key))))
            return u"no integer %1"_s.arg(QLatin1String(key));
    }
    // Only the seed and the time have a lower bound here. A negative score passes, and rank()
    // clamps its share to 0.
    if (instance.value("seed"_L1).toInteger() < 0)
        return u"a negative seed"_s;
    if (instance.value("remaining_time_ms"_L1).toInteger() < 0)
        return u"a negative remaining time"_s;
    return {};
}

// A rank that rises with the share of the maximum score, for the scenes to show something.
void rank(QJsonObject &instance)
{
    // A maximum of 0 or less gives a share of 0 instead of a division by zero. With a score of 2
    // out of 3 the share is 0.667, the rank round(666.7) / 10 = 66.7 and the class 1 + round(5.33)
    // = 6. The clamp keeps the rank within 0 to 100 and the class within 1 to 9.
    const double maximum = instance.value("max_score"_L1).toDouble();
    const double share = maximum > 0 ? std::clamp(instance.value("score"_L1).toDouble() / maximum, 0.0, 1.0) : 0.0;
    instance.insert("rank_percent"_L1, std::round(share * 1000) / 10);
    instance.insert("stanine_class"_L1, 1 + std::round(share * 8));
    instance.insert("submitted_at"_L1, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
}

// Takes just these four values from the result; the id, seed, variant and other keys stay those of
// the record. The ranking has to follow the copy, since it is computed from the new score and
// maximum.
QJsonObject withResultOf(QJsonObject record, const QJsonObject &result)
{
    for (const char *key : { "score", "max_score", "remaining_time_ms", "finished" })
        record.insert(QLatin1String(key), result.value(QLatin1String(key)));
    rank(record);
    return record;
}

} // namespace

Instances::Instances(const Catalogue &catalogue)
    : m_catalogue(catalogue)
{ }

QList<Instances::Record> Instances::records() const
{
    return m_records;
}

void Instances::setMinimumOfflineVersion(const QString &version)
{
    m_minimumOfflineVersion = version;
}

// An empty optional means that the path belongs to another class, so the caller can go on to the
// next one. A wrong method on a path handled here is answered as a violation instead.
std::optional<Instances::Reply> Instances::answer(const RecordedRequest &request, const QString &userId)
{
    static const QRegularExpression instancePath(u"^/api/instances/([^/]+)$"_s);
    if (request.path == "/api/instances"_L1) {
        if (request.method == "GET") {
            if (request.query.isEmpty())
                return lastInstances(userId);
            const QUrlQuery query(request.query);
            // The one query accepted is a single test_variant_id: a second item, even the same key
            // again, is refused.
            if (!query.hasQueryItem(u"test_variant_id"_s) || query.queryItems().size() != 1)
                return violation(u"an unknown query"_s);
            return lastInstancesOfTestVariant(userId, query.queryItemValue(u"test_variant_id"_s, QUrl::FullyDecoded));
        }
        if (request.method != "POST")
            return violation(u"unexpected request"_s);
        const QJsonObject body = request.json();
        if (body.keys() != QStringList { u"instance"_s } || !body.value("instance"_L1).isObject())
            return violation(u"no instance object"_s);
        const QJsonObject instance = body.value("instance"_L1).toObject();
        // Only a record made offline carries its seed: the server hands out the others'.
        if (instance.contains("seed"_L1))
            return addOfflineResult(instance, userId);
        return create(instance, request, userId);
    }
    const QRegularExpressionMatch match = instancePath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    if (request.method != "PUT")
        return violation(u"unexpected request"_s);
    return setResult(request, match.captured(1), userId);
}

Instances::Reply Instances::create(const QJsonObject &instance, const RecordedRequest &request, const QString &userId)
{
    // All three keys are optional at this point, and a missing one is read as an empty string. An
    // empty test_variant_id then goes through the same lookup as a given one.
    static const QStringList allowed { u"exam_id"_s, u"test_variant_id"_s, u"training_test_variant_id"_s };
    for (const QString &key : instance.keys()) {
        if (!allowed.contains(key) || !instance.value(key).isString())
            return violation(u"an instance creation with %1"_s.arg(key));
    }
    const QString testVariantId = instance.value("test_variant_id"_L1).toString();
    if (!seesTestVariant(userId, testVariantId))
        return { 404, errorBody(u"test_variant_not_found"_s, u"This test variant does not exist"_s), {} };
    // Seeds within the exact integers of a double, so that any JSON reader keeps them.
    const qint64 seed = qint64(QRandomGenerator::global()->generate64() & ((quint64(1) << 53) - 1));
    // The record has exactly the keys of recordKeys(), so that the client can send it back with
    // its result and pass resultProblem(). A key added here must be added there too. The zeros and
    // the null stand until setResult() replaces them.
    const QJsonObject record { { "id"_L1, QUuid::createUuid().toString(QUuid::WithoutBraces) },
        { "exam_id"_L1, instance.value("exam_id"_L1).toString() },
        { "training_test_variant_id"_L1, instance.value("training_test_variant_id"_L1).toString() },
        { "test_variant_id"_L1, testVariantId },
        { "app_version"_L1, QString::fromLatin1(request.header("x-app-version")) }, { "seed"_L1, seed },
        { "remaining_time_ms"_L1, 0 }, { "finished"_L1, false }, { "score"_L1, 0 }, { "max_score"_L1, 0 },
        { "submitted_at"_L1, QJsonValue::Null }, { "rank_percent"_L1, 0 }, { "stanine_class"_L1, 0 } };
    // With a count of 0 the record stays out of both reading routes until a result arrives.
    m_records.append({ userId, record, 0, false });
    return { 201, jsonBody({ { "instance"_L1, record } }), {} };
}

// Refuses in a fixed order: shape, id, version, then variant. A result with several problems
// therefore gets the answer of the first one. Nothing is stored before all four have passed.
Instances::Reply Instances::addOfflineResult(const QJsonObject &instance, const QString &userId)
{
    if (const QString problem = resultProblem(instance); !problem.isEmpty())
        return violation(problem);
    // The "id" key must be there, as resultProblem() asks for it, but without a text: the server
    // assigns the id below.
    if (!instance.value("id"_L1).toString().isEmpty())
        return violation(u"a result with an id posted"_s);
    // Text without a leading number gives a null version and is refused even when no minimum is
    // set. Segments compare as numbers, so 2.9 is older than 2.10, and 1.2 counts as older than
    // 1.2.0.
    const QVersionNumber version = QVersionNumber::fromString(instance.value("app_version"_L1).toString());
    if (version.isNull()
        || (!m_minimumOfflineVersion.isEmpty() && version < QVersionNumber::fromString(m_minimumOfflineVersion)))
        return { 400,
            errorBody(u"incompatible_offline_instance_version"_s,
                u"This result was made by a version of the application that is no longer supported"_s),
            {} };
    const QString testVariantId = instance.value("test_variant_id"_L1).toString();
    if (!seesTestVariant(userId, testVariantId))
        return { 404, errorBody(u"test_variant_not_found"_s, u"This test variant does not exist"_s), {} };
    // The instance serves as both record and result, so the only effect is that its rank, class
    // and submission time are replaced by the server's.
    QJsonObject record = withResultOf(instance, instance);
    record.insert("id"_L1, QUuid::createUuid().toString(QUuid::WithoutBraces));
    m_records.append({ userId, record, 1, true });
    return { 201, jsonBody({ { "instance"_L1, record } }), {} };
}

Instances::Reply Instances::setResult(const RecordedRequest &request, const QString &instanceId, const QString &userId)
{
    const QJsonObject body = request.json();
    const QJsonObject instance = body.value("instance"_L1).toObject();
    if (body.keys() != QStringList { u"instance"_s } || !body.value("instance"_L1).isObject())
        return violation(u"no instance object"_s);
    if (const QString problem = resultProblem(instance); !problem.isEmpty())
        return violation(problem);
    // The id stands in both the path and the body, and the two must agree before the record is
    // looked up.
    if (instance.value("id"_L1).toString() != instanceId)
        return violation(u"a result put to the route of another instance"_s);
    // The user is part of the search, so the instance of another user gets the same 404 as one
    // that does not exist.
    const auto record = std::ranges::find_if(m_records, [&](const Record &candidate) {
        return candidate.userId == userId && candidate.json.value("id"_L1).toString() == instanceId;
    });
    if (record == m_records.end())
        return { 404, errorBody(u"instance_not_found"_s, u"This test instance does not exist"_s), {} };
    if (instance.value("seed"_L1).toInteger() != record->json.value("seed"_L1).toInteger())
        return violation(u"a result with another seed than its instance"_s);
    // Merges into the stored record, so an exam or variant changed in the body has no effect. A
    // repeated PUT is accepted: it overwrites the result, and the count goes from 1 to 2.
    record->json = withResultOf(record->json, instance);
    ++record->resultCount;
    return { 200, jsonBody({ { "instance"_L1, record->json } }), {} };
}

Instances::Reply Instances::lastInstances(const QString &userId) const
{
    // The stanine class of the last result of each variant.
    QJsonObject perTestVariant;
    // insert() replaces the value of an existing key, so among several records of one variant the
    // one created last, of those with a result, decides the class.
    for (const Record &record : m_records) {
        if (record.userId == userId && record.resultCount > 0) {
            perTestVariant.insert(record.json.value("test_variant_id"_L1).toString(),
                QJsonObject { { "stanine_class"_L1, record.json.value("stanine_class"_L1) } });
        }
    }
    const QJsonObject stanineClasses { { "selections"_L1, QJsonObject() }, { "test_variants"_L1, perTestVariant } };
    return { 200, jsonBody({ { "stanine_classes"_L1, stanineClasses } }), {} };
}

Instances::Reply Instances::lastInstancesOfTestVariant(const QString &userId, const QString &testVariantId) const
{
    QJsonArray instances;
    double best = 0;
    // Walks backwards so that the newest record comes first in the answer.
    for (auto record = m_records.crbegin(); record != m_records.crend(); ++record) {
        if (record->userId != userId || record->resultCount == 0
            || record->json.value("test_variant_id"_L1).toString() != testVariantId)
            continue;
        instances.append(record->json);
        best = std::max(best, record->json.value("rank_percent"_L1).toDouble());
    }
    // Both figures cover only this user's records of the variant that have a result; without one
    // the count and the best rank are 0.
    const QJsonObject statistics { { "count"_L1, instances.size() }, { "best_rank_percent"_L1, best } };
    return { 200, jsonBody({ { "instances"_L1, instances }, { "test_variant_statistics"_L1, statistics } }), {} };
}

// Asked by the two routes that add a record. setResult() does not ask again, so an instance
// already created can still get its result.
bool Instances::seesTestVariant(const QString &userId, const QString &testVariantId) const
{
    const QJsonArray variants = m_catalogue.testVariantsOf(userId);
    return std::ranges::any_of(
        variants, [&testVariantId](const QJsonValue &variant) { return variant["id"_L1].toString() == testVariantId; });
}

} // namespace DevServer
