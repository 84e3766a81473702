#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "misc/loggable.h"

class QJsonObject;

namespace Models {

class TestVariant;

// The value of one parameter of a variant; it names its definition by id.
class TestVariantParameter final : public QObject, public Misc::Loggable<TestVariantParameter>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestVariantParameter)

public:
    // "value" keeps its JSON type: a string, a 64-bit integer for an integral number, else a double,
    // a boolean, a list, a map, or a null variant.
    TestVariantParameter(TestVariant *variant, const QJsonObject &json);

    QString testParameterId() const;
    QVariant value() const;

private:
    QString m_testParameterId;
    QVariant m_value;
};

} // namespace Models
