/*
 * Reads a training plan and its steps from JSON and answers how far the user has got. The
 * constructor filters the steps and sorts them by rank, and the search for the next step relies on
 * that order. Progress is computed from the steps at each call, while the state of the plan as a
 * whole comes from its own date-times. Scenes reach the steps through a list property backed by
 * two free functions.
 */
#include "models/training.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>

#include "models/json_functions.h"
#include "models/training_test_variant.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

using Steps = QList<TrainingTestVariant *>;

// The data pointer is the address of the training's own step list, set in trainingTestVariantList,
// so the property must not be used after the training is deleted.
qsizetype stepCount(QQmlListProperty<TrainingTestVariant> *list)
{
    return static_cast<const Steps *>(list->data)->size();
}

TrainingTestVariant *stepAt(QQmlListProperty<TrainingTestVariant> *list, qsizetype index)
{
    return static_cast<const Steps *>(list->data)->at(index);
}

} // namespace

// No parent is passed to QObject, so whoever creates the training must delete it or give it a
// parent.
Training::Training(const QJsonObject &json)
    : m_id(json.value(QLatin1String("id")).toString())
    , m_selectionId(json.value(QLatin1String("selection_id")).toString())
    , m_allottedTimeMs(int64FromJson(json.value(QLatin1String("allotted_time_ms"))))
    , m_plannedTimeMs(int64FromJson(json.value(QLatin1String("planned_time_ms"))))
    , m_algorithmVersion(json.value(QLatin1String("algorithm_version")).toInt())
    , m_appVersion(json.value(QLatin1String("app_version")).toString())
    , m_startedAt(dateTimeFromJson(json.value(QLatin1String("started_at"))))
    , m_completedAt(dateTimeFromJson(json.value(QLatin1String("completed_at"))))
    , m_abandonedAt(dateTimeFromJson(json.value(QLatin1String("abandoned_at"))))
{
    const QJsonArray steps = readableElements(
        json.value(QLatin1String("training_test_variants")).toArray(), &TrainingTestVariant::jsonDefect, lc());
    for (const QJsonValue &step : steps)
        m_trainingTestVariants.append(new TrainingTestVariant(this, step.toObject()));
    // Stable, so that steps of equal rank keep one order from run to run.
    std::stable_sort(m_trainingTestVariants.begin(), m_trainingTestVariants.end(),
        [](const TrainingTestVariant *left, const TrainingTestVariant *right) { return left->rank() < right->rank(); });
}

QString Training::jsonDefect(const QJsonValue &json)
{
    // Just these three keys are checked: a plan with an unusable time or version number is still
    // accepted, and that field reads as 0.
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String, true }, { "selection_id"_L1, QJsonValue::String },
            { "training_test_variants"_L1, QJsonValue::Array } });
}

QString Training::id() const
{
    return m_id;
}

QString Training::selectionId() const
{
    return m_selectionId;
}

QString Training::appVersion() const
{
    return m_appVersion;
}

qint64 Training::allottedTimeMs() const
{
    return m_allottedTimeMs;
}

qint64 Training::plannedTimeMs() const
{
    return m_plannedTimeMs;
}

qint32 Training::algorithmVersion() const
{
    return m_algorithmVersion;
}

QDateTime Training::startedAt() const
{
    return m_startedAt;
}

QDateTime Training::completedAt() const
{
    return m_completedAt;
}

QDateTime Training::abandonedAt() const
{
    return m_abandonedAt;
}

const QList<TrainingTestVariant *> &Training::trainingTestVariants() const
{
    return m_trainingTestVariants;
}

TrainingTestVariant *Training::nextTestVariant() const
{
    // The list is in rank order, so the first hit is the open step of lowest rank: with ranks 1
    // and 3 completed and 2 open, this gives 2. An empty plan gives null as well.
    const auto next = std::find_if(m_trainingTestVariants.begin(), m_trainingTestVariants.end(),
        [](const TrainingTestVariant *step) { return !step->completed(); });
    return next == m_trainingTestVariants.end() ? nullptr : *next;
}

int Training::completedTestVariantCount() const
{
    return int(std::count_if(m_trainingTestVariants.begin(), m_trainingTestVariants.end(),
        [](const TrainingTestVariant *step) { return step->completed(); }));
}

bool Training::active() const
{
    // The steps and the start time play no part: a plan not yet started is active, and one whose
    // steps are all completed stays active until it has a completion or abandonment time.
    return !completed() && !abandoned();
}

bool Training::completed() const
{
    // A missing "completed_at" was read as an invalid date-time, which is what marks the plan as
    // not completed.
    return m_completedAt.isValid();
}

bool Training::abandoned() const
{
    return m_abandonedAt.isValid();
}

QQmlListProperty<TrainingTestVariant> Training::trainingTestVariantList()
{
    // Read only: count and element access, nothing that would let a scene change the plan.
    return { this, &m_trainingTestVariants, &stepCount, &stepAt };
}

} // namespace Models
