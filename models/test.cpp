/*
 * Builds a test from its JSON, creating its abilities and parameters as objects of its own, and
 * writes them back in the same order. Its parent is the selection that read it, and that parent
 * link is also how selection() finds the way up. jsonDefect checks the raw value without building
 * anything, first the test itself and then the elements of its two lists. Abilities are matched by
 * id, so one taken from another test of the selection can be asked about here.
 */
#include "models/test.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>

#include "models/ability.h"
#include "models/json_functions.h"
#include "models/read_only_list.h"
#include "models/selection.h"
#include "models/test_parameter.h"
#include "models/text_map_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

// No key is required here, not even the id: an ability is refused only for a key of the wrong
// type.
QString abilityDefect(const QJsonValue &json)
{
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String }, { "names"_L1, QJsonValue::Object }, { "short_names"_L1, QJsonValue::Object },
            { "client_icon_path"_L1, QJsonValue::String }, { "coefficient"_L1, QJsonValue::Double } });
}

QString parameterDefect(const QJsonValue &json)
{
    // The default value is any JSON value.
    return objectDefect(json,
        { { "id"_L1, QJsonValue::String }, { "name"_L1, QJsonValue::String }, { "type"_L1, QJsonValue::String },
            { "range_set"_L1, QJsonValue::Object }, { "labels"_L1, QJsonValue::Object },
            { "descriptions"_L1, QJsonValue::Object } });
}

} // namespace

// The selection becomes the QObject parent, which ties the test's life to it.
Test::Test(Selection *selection, const QJsonObject &json)
    : QObject(selection)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_names(textsFromJson(json.value(QLatin1String("names"))))
{
    const QJsonArray abilities = json.value(QLatin1String("abilities")).toArray();
    for (const QJsonValue &ability : abilities)
        m_abilities.append(new Ability(this, ability.toObject()));
    const QJsonArray parameters = json.value(QLatin1String("parameters")).toArray();
    for (const QJsonValue &parameter : parameters)
        m_parameters.append(new TestParameter(this, parameter.toObject()));
}

QString Test::jsonDefect(const QJsonValue &json)
{
    // Abilities and parameters are looked into only once both are known to be arrays or absent.
    // The first defect found is returned, and the rest go unchecked.
    if (QString defect = objectDefect(json,
            { { "id"_L1, QJsonValue::String, true }, { "names"_L1, QJsonValue::Object },
                { "abilities"_L1, QJsonValue::Array }, { "parameters"_L1, QJsonValue::Array } });
        !defect.isEmpty())
        return defect;
    const QJsonObject object = json.toObject();
    if (QString defect = elementsDefect(object, "abilities"_L1, &abilityDefect); !defect.isEmpty())
        return defect;
    return elementsDefect(object, "parameters"_L1, &parameterDefect);
}

// Each child writes its own object. The selection is not named, as the test is nested inside it in
// the catalogue.
QJsonObject Test::toJson() const
{
    QJsonArray abilities;
    for (const Ability *ability : m_abilities)
        abilities.append(ability->toJson());
    QJsonArray parameters;
    for (const TestParameter *parameter : m_parameters)
        parameters.append(parameter->toJson());
    return {
        { u"id"_s, m_id },
        { u"names"_s, textsToJson(m_names) },
        { u"abilities"_s, abilities },
        { u"parameters"_s, parameters },
    };
}

QString Test::id() const
{
    return m_id;
}

QVariantMap Test::names() const
{
    return m_names;
}

const QList<Ability *> &Test::abilities() const
{
    return m_abilities;
}

const QList<TestParameter *> &Test::parameters() const
{
    return m_parameters;
}

Selection *Test::selection() const
{
    // Null when the test was made without a selection.
    return qobject_cast<Selection *>(parent());
}

// Each test creates its own Ability objects, and Selection::abilities() keeps just the first of
// each id. A comparison of pointers would therefore miss the tests whose equal ability was dropped
// from that list.
bool Test::hasAbility(Models::Ability *abilityToFind) const
{
    return abilityToFind
        && std::any_of(m_abilities.begin(), m_abilities.end(),
            [abilityToFind](const Ability *ability) { return ability->id() == abilityToFind->id(); });
}

bool Test::hasMainAbility(Models::Ability *abilityToFind) const
{
    return abilityToFind
        && std::any_of(m_abilities.begin(), m_abilities.end(), [abilityToFind](const Ability *ability) {
               // An exact comparison: a coefficient of 0.99 does not count as main. With several
               // abilities of the same id, one at 1.0 is enough.
               return ability->id() == abilityToFind->id() && ability->coefficient() == 1.0;
           });
}

QQmlListProperty<Ability> Test::abilityList()
{
    return readOnlyList(this, m_abilities);
}

QQmlListProperty<TestParameter> Test::parameterList()
{
    return readOnlyList(this, m_parameters);
}

} // namespace Models
