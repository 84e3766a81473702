/*
 * Answers the /api/trainings routes from plans kept in memory as the JSON that goes out. A
 * creation body is checked member by member, plan() turns it into exercises drawn from the
 * catalogue, and the result joins m_plans. Reads and abandonment look a plan up, then pass it
 * through current(), which merges the instances' records into the stored JSON: even a GET can
 * change a plan. A plan is in progress while its abandoned_at and completed_at are both null; no
 * other field holds that state. Pointers got from find() and active() point into m_plans, so they
 * hold only until the list is appended to or cleared.
 */
#include "devserver/trainings.h"

#include <algorithm>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>
#include <QUuid>

#include "devserver/catalogue.h"
#include "devserver/instances.h"
#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

namespace {

Trainings::Reply trainingReply(int status, const QJsonObject &training)
{
    return { status, jsonBody({ { "training"_L1, training } }), {} };
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// JSON has one number type. toInteger() gives 0 for a number that is not whole, so 1.5 compares
// unequal and fails, while 3.0 passes as 3. Zero and negative numbers pass too; the caller checks
// the sign.
bool isInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// The texts of an array of strings; none when an element is not a string.
std::optional<QStringList> textsOf(const QJsonValue &value)
{
    // An empty array gives an empty list, which is not the same as no list: plan() treats the two
    // differently for the available tests.
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

// Why the creation body is not one the client writes; empty when it is.
QString creationProblem(const QJsonObject &body)
{
    // QJsonObject::keys() returns the names sorted, so this list must stay in alphabetical order
    // for the comparison below to hold. Equality refuses a missing member as well as an extra one.
    static const QStringList keys { u"allotted_time_ms"_s, u"available_test_ids"_s, u"excluded_test_variant_ids"_s,
        u"required_test_variant_ids"_s, u"selection_id"_s };
    if (body.keys() != QStringList { u"training"_s } || !body.value("training"_L1).isObject())
        return u"no training object alone"_s;
    const QJsonObject training = body.value("training"_L1).toObject();
    if (training.keys() != keys)
        return u"a training without exactly its five members"_s;
    if (!training.value("selection_id"_L1).isString())
        return u"no selection_id text"_s;
    if (!isInteger(training.value("allotted_time_ms"_L1)) || training.value("allotted_time_ms"_L1).toInteger() <= 0)
        return u"no positive integer allotted_time_ms"_s;
    // Only the shape is checked here. An id that no variant bears is accepted and later matches
    // nothing in plan().
    for (const QLatin1String key : { "required_test_variant_ids"_L1, "excluded_test_variant_ids"_L1 }) {
        if (!textsOf(training.value(key)))
            return u"no array of texts %1"_s.arg(key);
    }
    const std::optional<QStringList> testIds = textsOf(training.value("available_test_ids"_L1));
    if (!testIds)
        return u"no array of texts available_test_ids"_s;
    for (const QString &testId : *testIds) {
        // The length rules out the form with braces, which has 38 characters and which
        // fromString() would accept. Writing the parsed id back gives lower case, so an id with
        // capitals differs from its own round trip.
        if (testId.size() != 36 || QUuid::fromString(testId).isNull()
            || QUuid::fromString(testId).toString(QUuid::WithoutBraces) != testId)
            return u"an available test id that is not a lower-case UUID without braces"_s;
    }
    // Looks for a neighbouring pair whose left id is greater than or equal to the right one, so a
    // duplicate is refused like a wrong order: a, c, c fails at the second pair. A list of no id
    // or one id passes.
    if (std::adjacent_find(testIds->cbegin(), testIds->cend(), std::greater_equal<QString>()) != testIds->cend())
        return u"available test ids that are not in strictly ascending order"_s;
    return {};
}

bool offersTest(const QJsonObject &selection, const QString &testId)
{
    // A selection without tests, or the empty object that plan() holds when no selection matched,
    // offers nothing.
    const QJsonArray tests = selection.value("tests"_L1).toArray();
    return std::ranges::any_of(tests, [&testId](const QJsonValue &test) { return test["id"_L1] == testId; });
}

} // namespace

Trainings::Trainings(const Catalogue &catalogue, const Instances &instances)
    : m_catalogue(catalogue)
    , m_instances(instances)
{ }

void Trainings::addDemoData(const QString &userId, const QString &selectionId)
{
    // One hour, without a list of available tests: nullopt leaves the tests unfiltered, whereas an
    // empty list would let none through. Variants that no longer fit in the hour are left out.
    addTraining(userId, plan(userId, selectionId, 3600000, std::nullopt, {}, {}, u"26.9.814"_s));
}

QJsonObject Trainings::training(const QString &trainingId)
{
    // Searches the plans of all accounts, unlike find(). As the result comes from current(),
    // asking for a training can stamp its times.
    for (Plan &plan : m_plans) {
        if (plan.json.value("id"_L1).toString() == trainingId)
            return current(plan);
    }
    return {};
}

QStringList Trainings::trainingIds(const QString &userId) const
{
    QStringList ids;
    for (const Plan &plan : m_plans) {
        if (plan.userId == userId)
            ids.append(plan.json.value("id"_L1).toString());
    }
    return ids;
}

// Leaves an earlier plan of the account in progress; create() ends that one itself before it calls
// this. With two in progress, active() returns the one stored first.
void Trainings::addTraining(const QString &userId, const QJsonObject &training)
{
    m_plans.append({ userId, training });
}

void Trainings::clear()
{
    m_plans.clear();
}

std::optional<Trainings::Reply> Trainings::answer(const RecordedRequest &request, const QString &userId)
{
    // The id is whatever stands between the slashes, without a check of its form.
    // "/api/trainings/abc/abandon" captures "abc" and "/abandon"; "/api/trainings/abc/def" does
    // not match, so the caller gets no answer for it.
    static const QRegularExpression trainingPath(u"^/api/trainings/([^/]+)(/abandon)?$"_s);
    if (request.path == "/api/trainings"_L1) {
        if (request.method != "POST")
            return violation(u"unexpected request"_s);
        return create(request, userId);
    }
    const QRegularExpressionMatch match = trainingPath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const QString trainingId = match.captured(1);
    if (match.hasCaptured(2)) {
        if (request.method != "POST")
            return violation(u"unexpected request"_s);
        return abandon(request, trainingId, userId);
    }
    if (request.method != "GET")
        return violation(u"unexpected request"_s);
    if (!request.body.isEmpty())
        return violation(u"a body"_s);
    // This word stands in the place of an id, so it has to be tested before the lookup by id.
    if (trainingId == "active"_L1) {
        if (Plan *plan = active(userId))
            return trainingReply(200, current(*plan));
        return Reply { 404, errorBody(u"active_training_not_found"_s, u"You have no training in progress"_s), {} };
    }
    if (Plan *plan = find(trainingId, userId))
        return trainingReply(200, current(*plan));
    return Reply { 404, errorBody(u"training_not_found"_s, u"This training does not exist"_s), {} };
}

Trainings::Reply Trainings::create(const RecordedRequest &request, const QString &userId)
{
    const QJsonObject body = request.json();
    // This must come first: the lists dereferenced further down hold a value only because their
    // shape was checked here.
    if (const QString problem = creationProblem(body); !problem.isEmpty())
        return violation(problem);
    const QJsonObject wanted = body.value("training"_L1).toObject();
    const QString selectionId = wanted.value("selection_id"_L1).toString();
    // Without this check an unknown selection would give a plan without exercises, and so a 422
    // instead of the 404.
    const QJsonArray selections = m_catalogue.selections();
    if (std::ranges::none_of(
            selections, [&](const QJsonValue &selection) { return selection["id"_L1] == selectionId; }))
        return { 404, errorBody(u"selection_not_found"_s, u"This selection is not offered to you"_s), {} };

    const QJsonObject training = plan(userId, selectionId, wanted.value("allotted_time_ms"_L1).toInteger(),
        textsOf(wanted.value("available_test_ids"_L1)), *textsOf(wanted.value("required_test_variant_ids"_L1)),
        *textsOf(wanted.value("excluded_test_variant_ids"_L1)), QString::fromLatin1(request.header("x-app-version")));
    // Tested before the plan in progress is ended, so that a refused request leaves that plan as
    // it was.
    if (training.value("training_test_variants"_L1).toArray().isEmpty())
        return { 422, errorBody(u"no_exercise_available"_s, u"No exercise of this selection fits in this time"_s), {} };
    // One plan at a time: a new one ends the plan in progress.
    if (Plan *previous = active(userId))
        previous->json.insert("abandoned_at"_L1, now());
    // Appending can move the stored plans, so the pointer to the previous one must not be used
    // from here on.
    addTraining(userId, training);
    return trainingReply(201, current(m_plans.last()));
}

Trainings::Reply Trainings::abandon(const RecordedRequest &request, const QString &trainingId, const QString &userId)
{
    if (!request.body.isEmpty())
        return violation(u"a body"_s);
    Plan *plan = find(trainingId, userId);
    if (!plan)
        return { 404, errorBody(u"training_not_found"_s, u"This training does not exist"_s), {} };
    // Brought up to date before the test: a result that arrived since the last answer may have
    // completed the plan, which then can no longer be abandoned.
    const QJsonObject training = current(*plan);
    if (!training.value("abandoned_at"_L1).isNull() || !training.value("completed_at"_L1).isNull())
        return { 422, errorBody(u"training_not_active"_s, u"This training is over"_s), {} };
    // Written to the stored plan, since the object tested above is a copy.
    plan->json.insert("abandoned_at"_L1, now());
    return trainingReply(200, current(*plan));
}

// The account is part of the match, so another account's training gets the same 404 as an unknown
// id.
Trainings::Plan *Trainings::find(const QString &trainingId, const QString &userId)
{
    for (Plan &plan : m_plans) {
        if (plan.userId == userId && plan.json.value("id"_L1).toString() == trainingId)
            return &plan;
    }
    return nullptr;
}

Trainings::Plan *Trainings::active(const QString &userId)
{
    for (Plan &plan : m_plans) {
        if (plan.userId != userId)
            continue;
        // Refreshed before it is judged, so a plan whose last exercise has just got its result is
        // stamped as completed here and passed over. In create() this keeps such a plan from being
        // marked as abandoned.
        const QJsonObject training = current(plan);
        if (training.value("abandoned_at"_L1).isNull() && training.value("completed_at"_L1).isNull())
            return &plan;
    }
    return nullptr;
}

QJsonObject Trainings::plan(const QString &userId, const QString &selectionId, qint64 allottedTimeMs,
    const std::optional<QStringList> &availableTestIds, const QStringList &required, const QStringList &excluded,
    const QString &appVersion) const
{
    // Stays empty when no selection has this id; offersTest() then refuses each variant and the
    // plan has no exercises.
    QJsonObject selection;
    const QJsonArray selections = m_catalogue.selections();
    for (const QJsonValue &candidate : selections) {
        if (candidate["id"_L1] == selectionId)
            selection = candidate.toObject();
    }
    const QJsonArray variants = m_catalogue.testVariantsOf(userId);
    QList<QJsonObject> fitting;
    for (const QJsonValue &value : variants) {
        const QJsonObject variant = value.toObject();
        const QString testId = variant.value("test_id"_L1).toString();
        // The variant must name the selection, and the selection must list the variant's test.
        // Exclusion is applied before the required ids are looked at, so an id in both lists is
        // left out.
        if (variant.value("selection_ids"_L1).toArray().contains(QJsonValue(selectionId))
            && offersTest(selection, testId) && (!availableTestIds || availableTestIds->contains(testId))
            && !excluded.contains(variant.value("id"_L1).toString()))
            fitting.append(variant);
    }
    // The required variants first, in the order asked for; then the others while time is left.
    std::ranges::stable_sort(fitting, [&required](const QJsonObject &left, const QJsonObject &right) {
        // A variant that is not required ranks after all the required ones, and the stable sort
        // keeps the catalogue's order among equals. With b, a required, the variants a, c, b rank
        // 1, 2, 0 and become b, a, c.
        const auto rank = [&required](const QJsonObject &variant) {
            const qsizetype index = required.indexOf(variant.value("id"_L1).toString());
            return index < 0 ? required.size() : index;
        };
        return rank(left) < rank(right);
    });
    QJsonArray exercises;
    qint64 plannedTimeMs = 0;
    for (const QJsonObject &variant : std::as_const(fitting)) {
        const bool isRequired = required.contains(variant.value("id"_L1).toString());
        const qint64 time = variant.value("allotted_time_ms"_L1).toInteger();
        // Skips rather than stops, as a shorter variant further on may still fit: with 600000 ms
        // allotted, optional variants of 400000, 300000 and 200000 ms give the first and the
        // third. Required ones go in whatever their time, so the planned time can exceed the
        // allotted one.
        if (!isRequired && plannedTimeMs + time > allottedTimeMs)
            continue;
        plannedTimeMs += time;
        // The size is read before the append, so ranks run from 1 and scores go 1.0, 0.875, 0.75,
        // reaching 0 at the ninth exercise and going negative after it. The new id is what
        // current() looks for in the instances' records.
        exercises.append(QJsonObject { { "id"_L1, QUuid::createUuid().toString(QUuid::WithoutBraces) },
            { "rank"_L1, exercises.size() + 1 }, { "priority_score"_L1, 1.0 - 0.125 * double(exercises.size()) },
            { "reason_code"_L1, isRequired ? u"required"_s : u"practice"_s },
            { "reason_details"_L1, QJsonObject { { "test_variant_id"_L1, variant.value("id"_L1) } } },
            { "started_at"_L1, QJsonValue::Null }, { "completed_at"_L1, QJsonValue::Null },
            { "test_variant_id"_L1, variant.value("id"_L1) }, { "test_id"_L1, variant.value("test_id"_L1) },
            { "allotted_time_ms"_L1, time }, { "instance"_L1, QJsonValue::Null } });
    }
    // Nothing is stored yet: the caller decides whether this plan joins the list.
    return { { "id"_L1, QUuid::createUuid().toString(QUuid::WithoutBraces) }, { "selection_id"_L1, selectionId },
        { "allotted_time_ms"_L1, allottedTimeMs }, { "planned_time_ms"_L1, plannedTimeMs },
        { "algorithm_version"_L1, 1 }, { "app_version"_L1, appVersion }, { "started_at"_L1, now() },
        { "completed_at"_L1, QJsonValue::Null }, { "abandoned_at"_L1, QJsonValue::Null },
        { "training_test_variants"_L1, exercises } };
}

QJsonObject Trainings::current(Plan &plan)
{
    const QList<Instances::Record> records = m_instances.records();
    QJsonArray exercises = plan.json.value("training_test_variants"_L1).toArray();
    // Starts false for a plan without exercises, which would otherwise count as completed at once.
    bool allCompleted = !exercises.isEmpty();
    for (qsizetype index = 0; index < exercises.size(); ++index) {
        QJsonObject exercise = exercises.at(index).toObject();
        const QString exerciseId = exercise.value("id"_L1).toString();
        // Searched from the end, so that the latest of several records for the same exercise wins.
        const auto record = std::find_if(records.crbegin(), records.crend(), [&](const Instances::Record &candidate) {
            return candidate.userId == plan.userId
                && candidate.json.value("training_test_variant_id"_L1).toString() == exerciseId;
        });
        // The times are those of the first answer that notices the change, not of the change
        // itself, and both can be stamped in one call. The instance is replaced on each call, but
        // a completion once stamped stays, even when a newer instance has no result yet.
        if (record != records.crend()) {
            exercise.insert("instance"_L1, record->json);
            if (exercise.value("started_at"_L1).isNull())
                exercise.insert("started_at"_L1, now());
            if (record->resultCount > 0 && exercise.value("completed_at"_L1).isNull())
                exercise.insert("completed_at"_L1, now());
        }
        allCompleted = allCompleted && !exercise.value("completed_at"_L1).isNull();
        exercises.replace(index, exercise);
    }
    plan.json.insert("training_test_variants"_L1, exercises);
    // An abandoned plan still gets its exercises updated above, but is not completed any more, so
    // at most one of the two end times is set here.
    if (allCompleted && plan.json.value("completed_at"_L1).isNull() && plan.json.value("abandoned_at"_L1).isNull())
        plan.json.insert("completed_at"_L1, now());
    return plan.json;
}

} // namespace DevServer
