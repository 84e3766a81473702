#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/test_parameter.h")

class QJsonObject;

namespace Models {

class TestParameter;
class TestVariant;

// The value of one parameter of a variant. It names its definition by id and resolves it through the
// catalogue at each use, so that it never holds a definition that a refetch deleted.
class TestVariantParameter final : public QObject,
                                   public Misc::Loggable<TestVariantParameter>,
                                   public Misc::RegisteredInQml<TestVariantParameter>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestVariantParameter)
    Q_PROPERTY(Models::TestParameter *parameter READ parameter CONSTANT)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    // "value" keeps its JSON type: a string, a 64-bit integer for an integral number, else a double,
    // a boolean, a list, a map, or a null variant.
    TestVariantParameter(TestVariant *variant, const QJsonObject &json);

    QString testParameterId() const;
    // The definition of that id among the parameters of the variant's test; null when the catalogue has
    // no such test or the test no such parameter.
    TestParameter *parameter() const;
    QVariant value() const;
    void setValue(const QVariant &value);

signals:
    void valueChanged(QVariant newValue);

private:
    QString m_testParameterId;
    QVariant m_value;
};

} // namespace Models
