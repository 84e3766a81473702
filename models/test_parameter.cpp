/*
 * Reads the definition of a test parameter from JSON and writes it back. The type travels as
 * snake_case text and is held as an enum; two helpers convert it through the keys of the
 * meta-enum, so a key added to Type is understood in both directions without a table here. The
 * other fields pass through as maps and texts, except that the default value is written as text.
 */
#include "models/test_parameter.h"

#include <QJsonObject>
#include <QMetaEnum>

#include "models/test.h"
#include "models/text_map_functions.h"

using namespace Qt::StringLiterals;

namespace Models {

namespace {

// "integer_array_array" -> IntegerArrayArray; a text that gives no key, exactly, gives Undefined.
TestParameter::Type typeFromText(const QString &text)
{
    // Only the first letter of each part is raised and the rest is kept: "integer_range" gives
    // "Integer" + "Range", a key, while "INTEGER" stays as it is and matches none. Skipping empty
    // parts matters, as first(1) needs at least one character.
    QString key;
    const QStringList parts = text.split(u'_', Qt::SkipEmptyParts);
    for (const QString &part : parts)
        key += part.first(1).toUpper() + part.sliced(1);
    // Compared key by key: the meta-enum's own lookup would also take a qualified name.
    const QMetaEnum metaEnum = QMetaEnum::fromType<TestParameter::Type>();
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        if (key == QLatin1String(metaEnum.key(i)))
            return static_cast<TestParameter::Type>(metaEnum.value(i));
    }
    return TestParameter::Undefined;
}

// IntegerRange -> "integer_range".
QString typeToText(const QString &key)
{
    QString text;
    for (const QChar character : key) {
        // Each capital starts a new word. The first one gets no underscore, as the text is still
        // empty: "I" gives "i", the later "R" gives "_r".
        if (character.isUpper()) {
            if (!text.isEmpty())
                text += u'_';
            text += character.toLower();
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace

TestParameter::TestParameter(Test *test, const QJsonObject &json)
    : QObject(test)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_name(json.value(QLatin1String("name")).toString())
    , m_type(typeFromText(json.value(QLatin1String("type")).toString()))
    , m_rangeSet(json.value(QLatin1String("range_set")).toObject().toVariantMap())
    , m_defaultValue(json.value(QLatin1String("default_value")).toVariant())
    , m_labels(json.value(QLatin1String("labels")).toObject().toVariantMap())
    , m_descriptions(textsFromJson(json.value(QLatin1String("descriptions"))))
{ }

// After a round trip the default value is a string: a 5 sent by the server comes back as "5". Code
// that reads it has to accept both forms.
QJsonObject TestParameter::toJson() const
{
    return {
        { u"id"_s, m_id },
        { u"name"_s, m_name },
        { u"type"_s, typeToText(typeName()) },
        { u"range_set"_s, QJsonObject::fromVariantMap(m_rangeSet) },
        // A number or a boolean keeps its value as text ("5", "true"); arrays, objects and null have no
        // text form.
        { u"default_value"_s, m_defaultValue.toString() },
        { u"labels"_s, QJsonObject::fromVariantMap(m_labels) },
        { u"descriptions"_s, textsToJson(m_descriptions) },
    };
}

QString TestParameter::id() const
{
    return m_id;
}

QString TestParameter::name() const
{
    return m_name;
}

TestParameter::Type TestParameter::type() const
{
    return m_type;
}

// The stored type comes from the enum's own keys or is Undefined, which is a key too, so there is
// a name for it. An unknown type is thus written as "undefined" and read back as Undefined.
QString TestParameter::typeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(m_type));
}

QVariantMap TestParameter::rangeSet() const
{
    return m_rangeSet;
}

QVariant TestParameter::defaultValue() const
{
    return m_defaultValue;
}

QVariantMap TestParameter::labels() const
{
    return m_labels;
}

QVariantMap TestParameter::descriptions() const
{
    return m_descriptions;
}

} // namespace Models
