#pragma once

#include <optional>
#include <utility>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

Q_MOC_INCLUDE("models/selection.h")
Q_MOC_INCLUDE("models/test.h")
Q_MOC_INCLUDE("models/test_variant_parameter.h")
Q_MOC_INCLUDE("models/user.h")

class QDebug;
class QJsonObject;
class QJsonValue;

namespace Models {

class Selection;
class Test;
class TestVariantParameter;
class User;

// One configured variant of a test: the values of the test's parameters, the allotted time, the number
// of questions, texts per language and the owning user. Every test kind reads its settings through the
// parameter readers. The catalogue, the test bank and the signed-in user are reached through the
// installed Models::Lookups at each use; nothing found there is kept.
class TestVariant final : public QObject, public Misc::Loggable<TestVariant>, public Misc::RegisteredInQml<TestVariant>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestVariant)
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString testId READ testId CONSTANT)
    Q_PROPERTY(Models::Test *test READ test CONSTANT)
    Q_PROPERTY(Models::User *user READ user NOTIFY userChanged)
    Q_PROPERTY(
        qlonglong allottedTimeMs READ effectiveAllottedTimeMs WRITE setAllottedTimeMs NOTIFY allottedTimeMsChanged)
    Q_PROPERTY(uint questionsMaximum READ questionsMaximum WRITE setQuestionsMaximum NOTIFY questionsMaximumChanged)
    Q_PROPERTY(QVariantMap names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(QVariantMap briefings READ briefings CONSTANT)
    Q_PROPERTY(QVariantMap detailedInstructions READ detailedInstructions CONSTANT)
    Q_PROPERTY(bool scrapPaperAllowed READ scrapPaperAllowed CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QQmlListProperty<Models::TestVariantParameter> parameters READ parameterList CONSTANT)
    Q_PROPERTY(bool copy READ isCopy NOTIFY idChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY userChanged)
    Q_PROPERTY(bool durationDerived READ durationDerived CONSTANT)

public:
    // A missing key or a value of another JSON type reads as empty text, 0, false, an empty map or list;
    // an allotted time with a fraction or outside 64 bits, or a questions maximum with a fraction or
    // outside 32 bits, reads 0. Clean after
    // reading; any later edit makes the variant dirty.
    TestVariant(QObject *parent, const QJsonObject &json);
    // Why the constructor would misread the value, down to its parameters and user; empty when it reads as
    // sent. A variant without a test id could never run.
    static QString jsonDefect(const QJsonValue &json);

    // What the reader reads, with the effective allotted time, every parameter value as text and each
    // parameter's "test_variant_id".
    QJsonObject toJson() const;

    // Empty until the server has saved the variant.
    QString id() const;
    // Set from the server's reply to a save.
    void setId(const QString &id);
    QString testId() const;
    // The catalogue's test of testId, or null.
    Test *test() const;
    QStringList selectionIds() const;
    // Null when the variant has no owner.
    User *user() const;
    // The duration that the test kind derives for the variant, else the stored allotted time.
    qint64 effectiveAllottedTimeMs() const;
    // Ignored while the duration is derived.
    void setAllottedTimeMs(qint64 allottedTimeMs);
    bool durationDerived() const;
    quint32 questionsMaximum() const;
    void setQuestionsMaximum(quint32 questionsMaximum);
    QVariantMap names() const;
    void setNames(const QVariantMap &names);
    QVariantMap briefings() const;
    QVariantMap detailedInstructions() const;
    bool scrapPaperAllowed() const;
    // The test's localized name, followed by the variant's own in parentheses unless that is empty or
    // the default variant's name.
    QString title() const;
    // Owned, in JSON order.
    const QList<TestVariantParameter *> &parameters() const;
    bool isCopy() const;
    bool dirty() const;
    void setDirty(bool isDirty);
    // Whether the variant belongs to the signed-in user, who may then edit and save it.
    bool editable() const;

    // Parameter readers, by the name of the parameter's definition. A missing parameter is reported
    // once per call and reads as an invalid variant, false, 0 or empty texts; a value that does not
    // convert is reported and reads as false or 0.
    QVariant parameterValue(QLatin1String name) const;
    bool boolParameter(QLatin1String name) const;
    quint32 intParameter(QLatin1String name) const;
    qint64 longParameter(QLatin1String name) const;
    // "3;7" -> (3, 7); a value that is not two texts around one ";" is reported and reads as its first
    // part twice, so that "4" is the range 4..4.
    std::pair<QString, QString> parameterStringPair(QLatin1String name) const;
    std::pair<quint32, quint32> parameterUIntPair(QLatin1String name) const;
    std::pair<qint32, qint32> parameterIntPair(QLatin1String name) const;
    // "[2;4;8]" -> 2, 4, 8, empty items dropped; text without its closing "]" reads as no item.
    static QStringList splitStringIntoList(const QString &text);
    // "[[1;2]; [3]]" -> (1, 2), (3); the outer brackets are required.
    static QList<QStringList> splitStringIntoLists(const QString &text);

    Q_INVOKABLE bool belongsToSelection(Models::Selection *selection) const;
    // A dirty, unsaved copy owned by the signed-in user, beside this variant under the same parent; the
    // caller decides whether it is kept.
    Q_INVOKABLE Models::TestVariant *makeCopy() const;
    // Among the variant's own methods: a copy that is never saved is the scenes' to delete.
    Q_INVOKABLE void deleteLater();
    // The list codec of the scenes: items that are not 32-bit integers read 0 and are reported.
    Q_INVOKABLE static QVariantList splitStringIntoListOfInt(const QString &arrayStringWithBrackets);
    Q_INVOKABLE static QVariantList splitStringIntoListOfIntsList(const QString &arrayOfArrayStringWithBrackets);
    // "[1; 2; 3]" and "[ [1; 2]; [3] ]", which the two splitters read back.
    Q_INVOKABLE static QString joinListOfIntIntoString(const QVariantList &variantList);
    Q_INVOKABLE static QString joinListOfIntsListIntoString(const QVariantList &variantListList);

signals:
    void dirtyChanged(bool isDirty);
    void idChanged(QString newId);
    void userChanged(Models::User *newUser);
    void allottedTimeMsChanged(qlonglong allottedTimeMs);
    void questionsMaximumChanged(uint questionsMaximum);
    void namesChanged();

private:
    std::optional<qint64> derivedDuration() const;
    void setUser(User *user);
    // The first parameter whose definition bears the name, or null after a warning.
    const TestVariantParameter *findParameter(QLatin1String name) const;
    std::pair<QString, QString> splitPair(QLatin1String name, const QString &text) const;
    QQmlListProperty<TestVariantParameter> parameterList();

    QString m_id;
    QString m_testId;
    QStringList m_selectionIds;
    // Either read from JSON and owned, or the signed-in user's, which its session may delete.
    QPointer<User> m_user;
    qint64 m_allottedTimeMs;
    quint32 m_questionsMaximum;
    QVariantMap m_names;
    QVariantMap m_briefings;
    QVariantMap m_detailedInstructions;
    QList<TestVariantParameter *> m_parameters;
    bool m_scrapPaperAllowed;
    bool m_dirty = false;
};

// "Models::TestVariant(<address>, id = "<id>", name = QMap(("en", "<name>")))", or "nullptr".
QDebug operator<<(QDebug debug, const TestVariant *variant);

} // namespace Models
