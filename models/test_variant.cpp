#include "models/test_variant.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include "models/test_variant_parameter.h"

namespace Models {

namespace {

QMap<QString, QString> readTexts(const QJsonValue &value)
{
    QMap<QString, QString> texts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

} // namespace

TestVariant::TestVariant(QObject *parent, const QJsonObject &json, ParameterNameLookup parameterNames)
    : QObject(parent)
    , m_id(json.value(QLatin1String("id")).toString())
    , m_testId(json.value(QLatin1String("test_id")).toString())
    , m_questionsMaximum(static_cast<quint32>(json.value(QLatin1String("questions_maximum")).toInt()))
    , m_names(readTexts(json.value(QLatin1String("names"))))
    , m_parameterNames(std::move(parameterNames))
{
    const QJsonArray parameters = json.value(QLatin1String("test_variant_parameters")).toArray();
    for (const QJsonValue &parameter : parameters)
        m_parameters.append(new TestVariantParameter(this, parameter.toObject()));
}

QString TestVariant::id() const
{
    return m_id;
}

QString TestVariant::testId() const
{
    return m_testId;
}

quint32 TestVariant::questionsMaximum() const
{
    return m_questionsMaximum;
}

QMap<QString, QString> TestVariant::names() const
{
    return m_names;
}

const QList<TestVariantParameter *> &TestVariant::parameters() const
{
    return m_parameters;
}

QVariant TestVariant::parameterValue(QLatin1String name) const
{
    if (m_parameterNames) {
        for (const TestVariantParameter *parameter : m_parameters) {
            const QString definitionName = m_parameterNames(m_testId, parameter->testParameterId());
            if (!definitionName.isEmpty() && definitionName == name)
                return parameter->value();
        }
    }
    qCWarning(lc()) << "The parameter" << name << "was not found for the" << this;
    return {};
}

bool TestVariant::boolParameter(QLatin1String name) const
{
    return parameterValue(name).toBool();
}

quint32 TestVariant::intParameter(QLatin1String name) const
{
    return parameterValue(name).toUInt();
}

QDebug operator<<(QDebug debug, const TestVariant *variant)
{
    const QDebugStateSaver saver(debug);
    if (!variant)
        return debug << "nullptr";
    debug.nospace() << TestVariant::staticMetaObject.className() << '(' << static_cast<const void *>(variant)
                    << ", id = " << variant->id() << ", name = " << variant->names() << ')';
    return debug;
}

} // namespace Models
