#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

class QJsonObject;

namespace Models {

class Test;

// The definition of one parameter of a test. Test kinds read a variant's values by the definition's
// name; the variants refer to it by id.
class TestParameter final : public QObject,
                            public Misc::Loggable<TestParameter>,
                            public Misc::RegisteredInQml<TestParameter>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestParameter)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ typeName CONSTANT)
    Q_PROPERTY(QVariantMap rangeSet READ rangeSet CONSTANT)
    Q_PROPERTY(QVariant defaultValue READ defaultValue CONSTANT)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)
    Q_PROPERTY(QVariantMap descriptions READ descriptions CONSTANT)

public:
    enum Type {
        Undefined = 0,
        Boolean = 1,
        Choice = 2,
        Integer = 3,
        IntegerRange = 4,
        IntegerArray = 5,
        IntegerArrayArray = 6,
        String = 7,
    };
    Q_ENUM(Type)

    // A missing key or a value of another JSON type reads as empty text or an empty map; a type that is
    // not the snake_case of a Type key reads Undefined. The default value keeps its JSON type.
    TestParameter(Test *test, const QJsonObject &json);

    // The type in snake_case and the default value as text.
    QJsonObject toJson() const;

    QString id() const;
    QString name() const;
    Type type() const;
    // The key of the type, "IntegerRange" say.
    QString typeName() const;
    QVariantMap rangeSet() const;
    // The JSON value itself: a string, number, boolean, array, object or null.
    QVariant defaultValue() const;
    QVariantMap labels() const;
    QVariantMap descriptions() const;

private:
    QString m_id;
    QString m_name;
    Type m_type;
    QVariantMap m_rangeSet;
    QVariant m_defaultValue;
    QVariantMap m_labels;
    QVariantMap m_descriptions;
};

} // namespace Models
