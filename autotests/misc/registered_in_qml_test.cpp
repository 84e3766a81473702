/*
 * Registers four small classes in QML and checks that each behaves there as its policy says:
 * creatable, uncreatable, singleton, or refused for its name. The registration hooks are queued by
 * the two static initialisers, before main(), and initTestCase() then runs them in one go. The
 * tests depend on that order, as they ask the classes and QML engines for the result. The answers
 * 42, 7 and 9 differ so that a value read in QML shows which class gave it.
 */
#include "misc/registered_in_qml.h"

#include <QQmlEngine>
#include <QTest>

#include "misc/startup_hooks.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace Fixtures::Shapes {

class Uncreatable final : public QObject, public Misc::RegisteredInQml<Uncreatable>
{
    Q_OBJECT
    Q_PROPERTY(int answer READ answer CONSTANT)

public:
    int answer() const { return 42; }
};

// Not final, unlike its neighbours: Qt creates the QML objects of a creatable type through a class
// derived from it.
class Creatable : public QObject, public Misc::RegisteredInQml<Creatable, Misc::AsCreatable>
{
    Q_OBJECT
    Q_PROPERTY(int answer READ answer CONSTANT)

public:
    int answer() const { return 7; }
};

class Service final : public QObject, public Misc::Singleton<Service>, public Misc::RegisteredInQml<Service>
{
    Q_OBJECT
    Q_PROPERTY(int answer READ answer CONSTANT)

public:
    int answer() const { return 9; }
};

// QML element names must start with a capital: this registration fails.
class lowercase final : public QObject, public Misc::RegisteredInQml<lowercase>
{
    Q_OBJECT
};

} // namespace Fixtures::Shapes

// Constructing each class once is what queues its registration hook.
[[maybe_unused]] static const bool constructed = [] {
    Fixtures::Shapes::Uncreatable u;
    Fixtures::Shapes::Creatable c;
    Fixtures::Shapes::lowercase l;
    return true;
}();
// Service is not constructed for this. Naming the static member `queued` is enough to have it
// initialised, and creating the object is left to instance().
[[maybe_unused]] static const bool serviceHookQueued
    = Misc::QueuedStartupHook<&Misc::RegisteredInQml<Fixtures::Shapes::Service>::registerInQml>::queued;

class RegisteredInQmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt refuses the name, then the registration says what it could not register.
        QTest::ignoreMessage(
            QtWarningMsg, R"(Invalid QML element name "lowercase"; type names must begin with an uppercase letter)");
        // Both messages have to be announced before the hooks run, and the test fails if one of
        // them does not come.
        QTest::ignoreMessage(QtWarningMsg, "Fixtures::Shapes::lowercase (uncreatable) could not be registered in QML");
        Misc::runQmlRegistrations();
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void derivesNames_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("nested") << QByteArray("Core::Statements::Shapes::Circle")
                                << QByteArray("Core.Statements.Shapes") << QByteArray("Circle");
        QTest::newRow("one namespace") << QByteArray("Core::Instance") << QByteArray("Core") << QByteArray("Instance");
        // Without a namespace the class name serves as the module and the element name.
        QTest::newRow("no namespace") << QByteArray("ScreenshotTour") << QByteArray("ScreenshotTour")
                                      << QByteArray("ScreenshotTour");
    }

    void derivesNames()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, element);
        QCOMPARE(Misc::qmlModuleUri(className), uri);
        QCOMPARE(Misc::qmlElementName(className), element);
    }

    void registersByPolicy()
    {
        QVERIFY(Fixtures::Shapes::Uncreatable::isRegisteredInQml());
        QVERIFY(Fixtures::Shapes::Creatable::isRegisteredInQml());
        QVERIFY(Fixtures::Shapes::Service::isRegisteredInQml());
        QVERIFY(!Fixtures::Shapes::lowercase::isRegisteredInQml());

        QQmlEngine engine;
        const std::unique_ptr<QObject> created
            = TestSupport::createFromQml(engine, "import Fixtures.Shapes 1.0\nCreatable {}");
        QVERIFY(created);
        QCOMPARE(created->property("answer").toInt(), 7);

        // The type has to be known to QML and still refuse, with its full C++ name in the message.
        QVERIFY(TestSupport::refusesToCreate(engine, "import Fixtures.Shapes 1.0\nUncreatable {}",
            u"Fixtures::Shapes::Uncreatable cannot be created in QML"_s));

        // A singleton is used by its type name, without creating an element.
        const std::unique_ptr<QObject> reader = TestSupport::createFromQml(
            engine, "import QtQml\nimport Fixtures.Shapes 1.0\nQtObject { property int answer: Service.answer }");
        QVERIFY(reader);
        QCOMPARE(reader->property("answer").toInt(), 9);
    }

    // An engine deletes the objects it owns when it goes. The QPointer turns null if that happens
    // to the service, which a plain pointer could not show.
    void singletonStaysOwnedByCpp()
    {
        QPointer<Fixtures::Shapes::Service> service = Fixtures::Shapes::Service::instance();
        {
            QQmlEngine engine;
            QVERIFY(TestSupport::createFromQml(
                engine, "import QtQml\nimport Fixtures.Shapes 1.0\nQtObject { property int answer: Service.answer }"));
        }
        QVERIFY(service);
        QCOMPARE(Fixtures::Shapes::Service::instance(), service.data());
        delete service.data();
        // After the deletion instance() has to make a new object instead of returning the old
        // address; the last line deletes that one as well.
        QVERIFY(Fixtures::Shapes::Service::instance() != nullptr);
        delete Fixtures::Shapes::Service::instance();
    }
};

QTEST_GUILESS_MAIN(RegisteredInQmlTest)
#include "registered_in_qml_test.moc"
