#pragma once

#include <functional>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include "misc/loggable.h"

class QDebug;
class QJsonObject;

namespace Models {

class TestVariantParameter;

// One configured variant of a test, read from the server's JSON: the settings every test kind reads
// through the parameter readers.
class TestVariant final : public QObject, public Misc::Loggable<TestVariant>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestVariant)

public:
    // The name of the definition of a parameter of a test, empty when the catalogue has none: a
    // parameter value names its definition by id only, and the readers look parameters up by name.
    using ParameterNameLookup = std::function<QString(const QString &testId, const QString &testParameterId)>;

    // A missing key or a value of another JSON type reads as empty, 0 or an empty list.
    TestVariant(QObject *parent, const QJsonObject &json, ParameterNameLookup parameterNames);

    QString id() const;
    QString testId() const;
    quint32 questionsMaximum() const;
    QMap<QString, QString> names() const;
    const QList<TestVariantParameter *> &parameters() const;

    // The value of the first parameter whose definition bears the name, or an invalid variant after a
    // warning.
    QVariant parameterValue(QLatin1String name) const;
    bool boolParameter(QLatin1String name) const;
    quint32 intParameter(QLatin1String name) const;

private:
    QString m_id;
    QString m_testId;
    quint32 m_questionsMaximum;
    QMap<QString, QString> m_names;
    QList<TestVariantParameter *> m_parameters;
    ParameterNameLookup m_parameterNames;
};

// "Models::TestVariant(<address>, id = "<id>", name = QMap(...))", or "nullptr".
QDebug operator<<(QDebug debug, const TestVariant *variant);

} // namespace Models
