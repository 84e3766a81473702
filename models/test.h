#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/ability.h")
Q_MOC_INCLUDE("models/selection.h")
Q_MOC_INCLUDE("models/test_parameter.h")

class QJsonObject;
class QJsonValue;

namespace Models {

class Ability;
class Selection;
class TestParameter;

// A test of the catalogue: its id is the UUID of its test kind as text, which also keys the test bank
// and names the test's folder in the test pack.
class Test final : public QObject, public Misc::Loggable<Test>, public Misc::RegisteredInQml<Test>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Test)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QVariantMap names READ names CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::Ability> abilities READ abilityList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::TestParameter> parameters READ parameterList CONSTANT)
    Q_PROPERTY(Models::Selection *selection READ selection CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, an empty map or no element.
    Test(Selection *selection, const QJsonObject &json);
    // Why the constructor would misread the value, down to its abilities and parameters; empty when it
    // reads as sent. A test without an id could never be found.
    static QString jsonDefect(const QJsonValue &json);

    QJsonObject toJson() const;

    QString id() const;
    QVariantMap names() const;
    // Owned, in JSON order.
    const QList<Ability *> &abilities() const;
    const QList<TestParameter *> &parameters() const;
    Selection *selection() const;

    // Whether one of the test's abilities has the id of the given one; false for null.
    Q_INVOKABLE bool hasAbility(Models::Ability *abilityToFind) const;
    // The same, with a coefficient of exactly 1.0.
    Q_INVOKABLE bool hasMainAbility(Models::Ability *abilityToFind) const;

private:
    QQmlListProperty<Ability> abilityList();
    QQmlListProperty<TestParameter> parameterList();

    QString m_id;
    QVariantMap m_names;
    QList<Ability *> m_abilities;
    QList<TestParameter *> m_parameters;
};

} // namespace Models
