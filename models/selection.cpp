/*
 * Builds a selection from the catalogue's JSON, creating its exams and tests as children, then
 * gathers from the tests one sorted list of distinct abilities for display. The check in
 * jsonDefect walks the same tree without building anything, handing each test on to
 * Test::jsonDefect. The way back, toJson, asks each exam and test for its own JSON; the ability
 * list is left out because the constructor works it out again.
 */
#include "models/selection.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>

#include "models/ability.h"
#include "models/exam.h"
#include "models/json_functions.h"
#include "models/read_only_list.h"
#include "models/test.h"
#include "models/text_map_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

// Only the id must be there; the other keys may be missing but, when sent, must have the type
// named.
QString examDefect(const QJsonValue &json)
{
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String, true }, { "names"_L1, QJsonValue::Object },
            { "descriptions"_L1, QJsonValue::Object }, { "start_at"_L1, QJsonValue::String },
            { "end_at"_L1, QJsonValue::String }, { "mail_at"_L1, QJsonValue::String },
            { "takes"_L1, QJsonValue::Array }, { "user"_L1, QJsonValue::Object } });
}

} // namespace

Selection::Selection(const QJsonObject &json)
    : m_id(json.value(QLatin1String("id")).toString())
    , m_names(textsFromJson(json.value(QLatin1String("names"))))
    , m_descriptions(textsFromJson(json.value(QLatin1String("descriptions"))))
    , m_clientIconPath(json.value(QLatin1String("client_icon_path")).toString())
    , m_rank(json.value(QLatin1String("rank")).toInt())
    , m_classifyTestsByAbility(json.value(QLatin1String("classify_tests_by_ability")).toBool())
{
    const QJsonArray exams = json.value(QLatin1String("exams")).toArray();
    // An element that is not an object still gives an exam, read from an empty object. The tests
    // below are read the same way.
    for (const QJsonValue &exam : exams)
        m_exams.append(new Exam(this, exam.toObject()));
    const QJsonArray tests = json.value(QLatin1String("tests")).toArray();
    for (const QJsonValue &test : tests)
        m_tests.append(new Test(this, test.toObject()));

    // Runs after the tests are read, since it borrows their abilities. Tests that share an ability
    // hold separate objects for it, so the ids are compared, not the pointers: abilities A and B
    // in one test, B and C in the next, give A, B of the first test, and C.
    for (const Test *test : std::as_const(m_tests)) {
        for (Ability *ability : test->abilities()) {
            const bool known = std::any_of(m_abilities.begin(), m_abilities.end(),
                [ability](const Ability *other) { return other->id() == ability->id(); });
            if (!known)
                m_abilities.append(ability);
        }
    }
    // Stable, so abilities with equal localized names keep the order in which the tests brought
    // them.
    std::stable_sort(m_abilities.begin(), m_abilities.end(), [](const Ability *left, const Ability *right) {
        return QString::localeAwareCompare(localizedText(left->names()), localizedText(right->names())) < 0;
    });
}

QString Selection::jsonDefect(const QJsonValue &json)
{
    // The outer shape comes first: the element checks below rely on a value that is an object and
    // on lists that are arrays.
    if (QString defect = objectDefect(json,
            { { "id"_L1, QJsonValue::String, true }, { "names"_L1, QJsonValue::Object },
                { "descriptions"_L1, QJsonValue::Object }, { "client_icon_path"_L1, QJsonValue::String },
                { "rank"_L1, QJsonValue::Double }, { "classify_tests_by_ability"_L1, QJsonValue::Bool },
                { "exams"_L1, QJsonValue::Array }, { "tests"_L1, QJsonValue::Array } });
        !defect.isEmpty())
        return defect;
    const QJsonObject object = json.toObject();
    if (QString defect = elementsDefect(object, "exams"_L1, &examDefect); !defect.isEmpty())
        return defect;
    return elementsDefect(object, "tests"_L1, &Test::jsonDefect);
}

// Exams and tests are written in list order, so reading the result back gives them in the same
// order.
QJsonObject Selection::toJson() const
{
    QJsonArray exams;
    for (const Exam *exam : m_exams)
        exams.append(exam->toJson());
    QJsonArray tests;
    for (const Test *test : m_tests)
        tests.append(test->toJson());
    return {
        { u"id"_s, m_id },
        { u"rank"_s, m_rank },
        { u"names"_s, textsToJson(m_names) },
        { u"descriptions"_s, textsToJson(m_descriptions) },
        { u"client_icon_path"_s, m_clientIconPath },
        { u"classify_tests_by_ability"_s, m_classifyTestsByAbility },
        { u"exams"_s, exams },
        { u"tests"_s, tests },
    };
}

QString Selection::id() const
{
    return m_id;
}

qint32 Selection::rank() const
{
    return m_rank;
}

int Selection::rankThousand() const
{
    // Integer division: 2999 gives 2, 999 gives 0 and -1500 gives -1.
    return m_rank / 1000;
}

QVariantMap Selection::names() const
{
    return m_names;
}

QVariantMap Selection::descriptions() const
{
    return m_descriptions;
}

QString Selection::clientIconPath() const
{
    return m_clientIconPath;
}

bool Selection::classifyTestsByAbility() const
{
    return m_classifyTestsByAbility;
}

// The pointers belong to the tests and live only as long as this selection does.
const QList<Ability *> &Selection::abilities() const
{
    return m_abilities;
}

const QList<Exam *> &Selection::exams() const
{
    return m_exams;
}

const QList<Test *> &Selection::tests() const
{
    return m_tests;
}

QQmlListProperty<Ability> Selection::abilityList()
{
    // The property keeps the address of the member list, not a copy, so it must not outlive this
    // object.
    return readOnlyList(this, m_abilities);
}

QQmlListProperty<Exam> Selection::examList()
{
    return readOnlyList(this, m_exams);
}

QQmlListProperty<Test> Selection::testList()
{
    return readOnlyList(this, m_tests);
}

} // namespace Models
