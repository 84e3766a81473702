/*
 * Parses an ability once in the constructor and writes it back under the same five keys; no setter
 * exists, so the getters return what was read.
 */
#include "models/ability.h"

#include <QJsonObject>

#include "models/test.h"
#include "models/text_map_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

Ability::Ability(Test *test, const QJsonObject &json)
    : QObject(test)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_names(textsFromJson(json.value(QLatin1String("names"))))
    , m_shortNames(textsFromJson(json.value(QLatin1String("short_names"))))
    , m_clientIconPath(json.value(QLatin1String("client_icon_path")).toString())
    , m_coefficient(json.value(QLatin1String("coefficient")).toDouble())
{ }

QJsonObject Ability::toJson() const
{
    return {
        { u"id"_s, m_id },
        { u"names"_s, textsToJson(m_names) },
        { u"short_names"_s, textsToJson(m_shortNames) },
        { u"client_icon_path"_s, m_clientIconPath },
        { u"coefficient"_s, m_coefficient },
    };
}

QString Ability::id() const
{
    return m_id;
}

Test *Ability::test() const
{
    // The owning test is not stored in a field of its own: it is the QObject parent given at
    // construction, and the cast gives null when there is no parent or it is not a Test.
    return qobject_cast<Test *>(parent());
}

QVariantMap Ability::names() const
{
    return m_names;
}

QVariantMap Ability::shortNames() const
{
    return m_shortNames;
}

QString Ability::clientIconPath() const
{
    return m_clientIconPath;
}

double Ability::coefficient() const
{
    return m_coefficient;
}

} // namespace Models
