#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/ability.h")
Q_MOC_INCLUDE("models/exam.h")
Q_MOC_INCLUDE("models/test.h")

class QJsonObject;
class QJsonValue;

namespace Models {

class Ability;
class Exam;
class Test;

// A selection (a test battery) of the catalogue with its exams and tests. Built in one go from the
// server's JSON and never changed afterwards.
class Selection final : public QObject, public Misc::Loggable<Selection>, public Misc::RegisteredInQml<Selection>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Selection)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(int rankThousand READ rankThousand CONSTANT)
    Q_PROPERTY(QVariantMap names READ names CONSTANT)
    Q_PROPERTY(QVariantMap descriptions READ descriptions CONSTANT)
    Q_PROPERTY(QString clientIconPath READ clientIconPath CONSTANT)
    Q_PROPERTY(bool classifyTestsByAbility READ classifyTestsByAbility CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::Ability> abilities READ abilityList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::Exam> exams READ examList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::Test> tests READ testList CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, an empty map, 0, false or no
    // element; a number with a fraction or outside 32 bits reads 0.
    explicit Selection(const QJsonObject &json);
    // Why the constructor would misread the value (see Models::objectDefect), down to its exams and tests;
    // empty when it reads as sent.
    static QString jsonDefect(const QJsonValue &json);

    // The offline copy: what the reader reads, less each exam's take and user.
    QJsonObject toJson() const;

    QString id() const;
    qint32 rank() const;
    // Truncated toward zero.
    int rankThousand() const;
    QVariantMap names() const;
    QVariantMap descriptions() const;
    QString clientIconPath() const;
    bool classifyTestsByAbility() const;
    // The first ability of each id among the tests' abilities, owned by its test, sorted by localized
    // name in the language current when the selection was read.
    const QList<Ability *> &abilities() const;
    // Owned, in JSON order.
    const QList<Exam *> &exams() const;
    const QList<Test *> &tests() const;

private:
    QQmlListProperty<Ability> abilityList();
    QQmlListProperty<Exam> examList();
    QQmlListProperty<Test> testList();

    QString m_id;
    QVariantMap m_names;
    QVariantMap m_descriptions;
    QString m_clientIconPath;
    qint32 m_rank;
    bool m_classifyTestsByAbility;
    QList<Ability *> m_abilities;
    QList<Exam *> m_exams;
    QList<Test *> m_tests;
};

} // namespace Models
