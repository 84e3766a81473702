#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/test.h")

class QJsonObject;

namespace Models {

class Test;

// An ability that a test measures, with its weight in that test. The same ability occurs under several
// tests, as separate objects with the same id.
class Ability final : public QObject, public Misc::Loggable<Ability>, public Misc::RegisteredInQml<Ability>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ability)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(Models::Test *test READ test CONSTANT)
    Q_PROPERTY(QVariantMap names READ names CONSTANT)
    Q_PROPERTY(QVariantMap shortNames READ shortNames CONSTANT)
    Q_PROPERTY(QString clientIconPath READ clientIconPath CONSTANT)
    Q_PROPERTY(double coefficient READ coefficient CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, an empty map or 0.
    Ability(Test *test, const QJsonObject &json);

    QJsonObject toJson() const;

    QString id() const;
    Test *test() const;
    QVariantMap names() const;
    QVariantMap shortNames() const;
    QString clientIconPath() const;
    // 1.0 marks the test's main ability.
    double coefficient() const;

private:
    QString m_id;
    QVariantMap m_names;
    QVariantMap m_shortNames;
    QString m_clientIconPath;
    double m_coefficient;
};

} // namespace Models
