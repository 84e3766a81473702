/*
 * Checks that a user takes its id and public name from JSON and that QML can read both through a
 * property of another object. The user is created with a parent that owns it, and this ownership
 * has to survive the reading from QML. Fields that are absent or not text become empty strings,
 * without a warning.
 */
#include "models/user.h"

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Models::User;

namespace {

// What the session service and the variants show the scenes: a property of the pointer type.
class UserHolder final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Models::User *user READ user CONSTANT)

public:
    // The holder is passed as the parent, so it deletes the user as its child and needs no
    // destructor of its own.
    explicit UserHolder(const QJsonObject &json)
        : m_user(new User(this, json))
    { }

    User *user() const { return m_user; }

private:
    User *m_user;
};

} // namespace

class UserTest final : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("publicName");

        QTest::newRow("both") << QByteArray(R"({"id": "u1", "public_name": "Camille"})") << u"u1"_s << u"Camille"_s;
        QTest::newRow("no public name") << QByteArray(R"({"id": "u1"})") << u"u1"_s << QString();
        // Only text is accepted: the number 7 is not converted to "7", and null reads like an
        // absent field.
        QTest::newRow("other types") << QByteArray(R"({"id": 7, "public_name": null})") << QString() << QString();
        QTest::newRow("nothing") << QByteArray("{}") << QString() << QString();
    }

    void reads()
    {
        QFETCH(QByteArray, json);
        // The owner is on the stack and deletes the user when the function ends, also when a
        // failed comparison returns early.
        QObject owner;
        const User *user = new User(&owner, QJsonDocument::fromJson(json).object());
        QCOMPARE(user->parent(), &owner);
        QTEST(user->id(), "id");
        QTEST(user->publicName(), "publicName");
    }

    void isReadFromQmlThroughAPointerProperty()
    {
        QQmlEngine engine;
        UserHolder holder(QJsonDocument::fromJson(R"({"id": "u1", "public_name": "Camille"})").object());
        engine.rootContext()->setContextProperty(u"holder"_s, &holder);
        // The snippet imports only QtQml, so the user's properties have to be readable through the
        // pointer without an import of its module.
        const std::unique_ptr<QObject> object = TestSupport::createFromQml(
            engine, "import QtQml\nQtObject { property var names: [holder.user.id, holder.user.publicName] }\n");
        QVERIFY(object);
        QCOMPARE(object->property("names").toStringList(), QStringList({ u"u1"_s, u"Camille"_s }));
        // The holder keeps its user: QML never takes it over.
        QCOMPARE(QQmlEngine::objectOwnership(holder.user()), QQmlEngine::CppOwnership);
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "user_test.moc"
