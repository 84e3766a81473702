/*
 * Builds an exam from JSON as a child of its selection, and works out the allotted time on request
 * instead of storing it. The parent selection gives the tests and the installed lookups give the
 * variants, so this sum can change while the parsed fields stay fixed. That is why the constructor
 * ties the lookups' signal to the exam's own.
 */
#include "models/exam.h"

#include <QJsonArray>
#include <QJsonObject>

#include "models/exam_take.h"
#include "models/json_functions.h"
#include "models/lookups.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/text_map_functions.h"
#include "models/user.h"

using namespace Qt::StringLiterals;

namespace Models {

Exam::Exam(Selection *selection, const QJsonObject &json)
    : QObject(selection)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_names(textsFromJson(json.value(QLatin1String("names"))))
    , m_descriptions(textsFromJson(json.value(QLatin1String("descriptions"))))
    , m_seed(int64FromJson(json.value(QLatin1String("seed"))))
    , m_startAt(dateTimeFromJson(json.value(QLatin1String("start_at"))))
    , m_endAt(dateTimeFromJson(json.value(QLatin1String("end_at"))))
    , m_mailAt(dateTimeFromJson(json.value(QLatin1String("mail_at"))))
{
    const QJsonArray takes = json.value(QLatin1String("takes")).toArray();
    // Without an element the take stays null, which is how callers see that there is none. A first
    // element that is not an object still makes a take, with an empty exam id.
    if (!takes.isEmpty())
        m_take = new ExamTake(this, takes.first().toObject());
    if (const QJsonValue user = json.value(QLatin1String("user")); user.isObject())
        m_user = new User(this, user.toObject());
    // Lookups must be installed before the exam is made for their signal to be connected, whereas
    // allottedTimeMs() asks for the installed ones at each call.
    if (const Lookups *lookups = Lookups::installed())
        connect(lookups, &Lookups::testVariantsFetched, this, &Exam::allottedTimeMsChanged);
}

QJsonObject Exam::toJson() const
{
    // The seed goes in as a 64-bit integer, not as a double, which would round values above 2^53.
    return {
        { u"id"_s, m_id },
        { u"names"_s, textsToJson(m_names) },
        { u"descriptions"_s, textsToJson(m_descriptions) },
        { u"seed"_s, QJsonValue(m_seed) },
        { u"start_at"_s, dateTimeToJson(m_startAt) },
        { u"end_at"_s, dateTimeToJson(m_endAt) },
        { u"mail_at"_s, dateTimeToJson(m_mailAt) },
    };
}

QString Exam::id() const
{
    return m_id;
}

QVariantMap Exam::names() const
{
    return m_names;
}

QVariantMap Exam::descriptions() const
{
    return m_descriptions;
}

qint64 Exam::seed() const
{
    return m_seed;
}

QDateTime Exam::startAt() const
{
    return m_startAt;
}

QDateTime Exam::endAt() const
{
    return m_endAt;
}

QDateTime Exam::mailAt() const
{
    return m_mailAt;
}

qint64 Exam::allottedTimeMs() const
{
    const Selection *selection = qobject_cast<const Selection *>(parent());
    const Lookups *lookups = Lookups::installed();
    if (!selection || !lookups)
        return 0;
    const QList<TestVariant *> variants = lookups->testVariants();
    qint64 total = 0;
    for (const Test *test : selection->tests()) {
        // A variant counts only if it names both this test and this selection. With variants of
        // 60000 and 90000 ms for two tests, the exam gets 150000 ms; two matching variants of one
        // test both count.
        for (const TestVariant *variant : variants) {
            if (variant && variant->testId() == test->id() && variant->selectionIds().contains(selection->id()))
                total += variant->effectiveAllottedTimeMs();
        }
    }
    return total;
}

ExamTake *Exam::take() const
{
    return m_take;
}

User *Exam::user() const
{
    return m_user;
}

} // namespace Models
