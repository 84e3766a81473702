/*
 * Turns the "value" of a variant's parameter from JSON into a QVariant once, in the constructor,
 * and keeps it beside the id of its definition. Later edits go through setValue, which signals
 * only when the value differs. Looking up the definition climbs to the parent variant, takes its
 * test and searches that test's parameters by id.
 */
#include "models/test_variant_parameter.h"

#include <limits>

#include <QJsonObject>
#include <QJsonValue>

#include "models/test.h"
#include "models/test_parameter.h"
#include "models/test_variant.h"

namespace Models {

namespace {

QVariant readValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        // No sentinel is safe alone: the lowest value is also a whole number.
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        const qint64 integer = value.toInteger(lowest);
        // 2.5 has no integer form and gives the sentinel, but is not -2^63 itself, so it stays a
        // double; 3.0 becomes the 64-bit integer 3.
        if (integer != lowest || value.toDouble() == static_cast<double>(lowest))
            return QVariant::fromValue(integer);
        return value.toDouble();
    }
    // toVariant would make JSON null a valid variant holding nullptr; this way null and a missing
    // key both read as an invalid one.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    default:
        return value.toVariant();
    }
}

} // namespace

TestVariantParameter::TestVariantParameter(TestVariant *variant, const QJsonObject &json)
    : QObject(variant)
    , m_testParameterId(json.value(QLatin1String("test_parameter_id")).toString())
    , m_value(readValue(json.value(QLatin1String("value"))))
{ }

QString TestVariantParameter::testParameterId() const
{
    return m_testParameterId;
}

TestParameter *TestVariantParameter::parameter() const
{
    const auto *variant = qobject_cast<const TestVariant *>(parent());
    const Test *test = variant ? variant->test() : nullptr;
    if (!test)
        return nullptr;
    for (TestParameter *definition : test->parameters()) {
        if (definition->id() == m_testParameterId)
            return definition;
    }
    return nullptr;
}

QVariant TestVariantParameter::value() const
{
    return m_value;
}

void TestVariantParameter::setValue(const QVariant &value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

} // namespace Models
