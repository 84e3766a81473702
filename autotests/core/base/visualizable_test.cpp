/*
 * Checks the two steps that turn an object into an item on screen: deriving the URL of a QML
 * component from the class name, and creating that component's item under a visual parent.
 * Creation is tried from C++, through the meta-object and from QML, and each time the item gets a
 * context in which the object is known as "visualizable". The remaining tests cover each way
 * creation can fail, where the caller gets null and critical messages name the component. The
 * engine is shared by all tests, while the root item is made anew for each.
 */
#include "core/base/visualizable.h"

#include <memory>
#include <utility>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "core/questions/composite_question.h"
#include "core/questions/statements_answers_question.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"

// Classes that only lend their names to the component URL rule.
class Foo : public QObject
{
    Q_OBJECT
};

namespace Fixtures::ABTest {
// Begins with a small letter to show that the class name is used for the file name unchanged,
// while the namespaces are rewritten.
class lowerCase : public QObject
{
    Q_OBJECT
};
} // namespace Fixtures::ABTest

namespace Fixtures::Space::CubeUnfolding {
class PuzzleAnswer : public QObject
{
    Q_OBJECT
};
} // namespace Fixtures::Space::CubeUnfolding

namespace {

using namespace Qt::StringLiterals;
using Core::Base::Visualizable;

// Shows the component given at construction, with "visualizable" set before the caller's function.
class Shown final : public Visualizable
{
public:
    explicit Shown(QUrl url)
        : m_url(std::move(url))
    { }

    QUrl qmlUrl() const override { return m_url; }

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override
    {
        ++calls;
        // Context properties take a non-const QObject, but this method is const. The cast is valid
        // because no Shown in these tests is declared const.
        auto *self = const_cast<Shown *>(this);
        // The set-up function is captured by reference, so the lambda may be called only until
        // this method returns.
        return createItemFromComponent(visualParent, qmlUrl(), [self, &setupContextFn](QQmlContext *context) {
            context->setContextProperty(u"visualizable"_s, self);
            // The function is empty when the caller gave none, as the one-argument call does. It
            // runs after the property above is set, so that the caller has the last word.
            if (setupContextFn)
                setupContextFn(context);
        });
    }

    // Mutable because the counting happens in a const method. It shows that both ways of calling
    // through the meta-object arrive here.
    mutable int calls = 0;

private:
    const QUrl m_url;
};

// The path must start with a slash: "/core/questions/Question.qml" becomes
// "qrc:/core/questions/Question.qml".
QUrl qrc(const QString &path)
{
    return QUrl(u"qrc:"_s + path);
}

} // namespace

class VisualizableTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // The root is created from QML text rather than with new, because an item made in C++ has
        // no QML context and creation under it is refused, as refusesAParentWithoutEngine shows.
        // The component may go out of scope afterwards; the item it made stays.
        QQmlComponent rootComponent(&m_engine);
        rootComponent.setData("import QtQuick\nItem {}\n", QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(rootComponent.create()));
        QVERIFY(m_root);
    }

    void cleanup()
    {
        // The root goes first, so that the items shown under it have no visual parent left when
        // the garbage is collected.
        m_root.reset();
        // Items owned by JavaScript go with the collected garbage.
        m_engine.collectGarbage();
    }

    void mapsClassNamesToComponentUrls_data()
    {
        QTest::addColumn<const QMetaObject *>("metaObject");
        QTest::addColumn<QString>("url");
        QTest::newRow("no namespace") << &Foo::staticMetaObject << u"qrc:/Foo.qml"_s;
        // Each namespace becomes a directory in small letters, with an underscore before each
        // capital but the first: ABTest gives a_b_test and CubeUnfolding gives cube_unfolding.
        QTest::newRow("consecutive capitals, class name keeps its case")
            << &Fixtures::ABTest::lowerCase::staticMetaObject << u"qrc:/fixtures/a_b_test/lowerCase.qml"_s;
        QTest::newRow("test kind") << &Fixtures::Space::CubeUnfolding::PuzzleAnswer::staticMetaObject
                                   << u"qrc:/fixtures/space/cube_unfolding/PuzzleAnswer.qml"_s;
        // The static meta-object carries the full class name, so no question has to be constructed
        // for these rows.
        QTest::newRow("question") << &Core::Questions::Question::staticMetaObject
                                  << u"qrc:/core/questions/Question.qml"_s;
        QTest::newRow("statements and answers") << &Core::Questions::StatementsAnswersQuestion::staticMetaObject
                                                << u"qrc:/core/questions/StatementsAnswersQuestion.qml"_s;
        QTest::newRow("composite") << &Core::Questions::CompositeQuestion::staticMetaObject
                                   << u"qrc:/core/questions/CompositeQuestion.qml"_s;
        QTest::newRow("base") << &Core::Base::TimeableVisualizable::staticMetaObject
                              << u"qrc:/core/base/TimeableVisualizable.qml"_s;
    }

    void mapsClassNamesToComponentUrls()
    {
        QFETCH(const QMetaObject *, metaObject);
        QFETCH(QString, url);
        const QUrl mapped = Visualizable::qmlUrlOf(metaObject);
        QCOMPARE(mapped.toString(), url);
        QCOMPARE(mapped.scheme(), u"qrc"_s);
    }

    void createsTheItemInAContextOfItsOwn()
    {
        Shown shown(qrc(u"/core/questions/Question.qml"_s));
        QObject marker;
        // Still valid after the call, because the context belongs to the visual parent and not to
        // the call that created it.
        QQmlContext *seen = nullptr;
        QQuickItem *item = shown.createVisualItem(m_root.get(), [&](QQmlContext *context) {
            seen = context;
            // The owner's property is already there, and the caller may overwrite it.
            QCOMPARE(context->contextProperty(u"visualizable"_s).value<QObject *>(), &shown);
            context->setContextProperty(u"visualizable"_s, &marker);
            context->setContextProperty(u"extra"_s, 42);
        });
        QVERIFY(item);
        QVERIFY(seen);
        QCOMPARE(item->parentItem(), m_root.get());
        QCOMPARE(seen->parent(), m_root.get());
        // As a child of the parent's context, the new one still finds the names known there, while
        // names added to it do not leak into the parent's.
        QCOMPARE(seen->parentContext(), qmlContext(m_root.get()));
        QCOMPARE(QQmlEngine::objectOwnership(item), QQmlEngine::JavaScriptOwnership);
        QCOMPARE(TestSupport::evaluateQml(item, u"visualizable"_s).value<QObject *>(), &marker);
        QCOMPARE(TestSupport::evaluateQml(item, u"extra"_s).toInt(), 42);
    }

    // The one-argument slot is the same call with an empty set-up function, reached through the
    // meta-object as a scene reaches it.
    void isCreatedThroughTheMetaObject()
    {
        Shown shown(qrc(u"/core/questions/Question.qml"_s));
        QQuickItem *item = nullptr;
        // The method is looked up by name and argument types at run time, so a change of the
        // signature shows up here as a failed call and not as a compile error.
        QVERIFY(QMetaObject::invokeMethod(
            &shown, "createVisualItem", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(QQuickItem *, m_root.get())));
        QVERIFY(item);
        QCOMPARE(TestSupport::evaluateQml(item, u"visualizable"_s).value<QObject *>(), &shown);

        bool called = false;
        const Visualizable::SetupContextFunction setup = [&](QQmlContext *) { called = true; };
        QQuickItem *second = nullptr;
        // The type of the function is written with its full namespace because the overload is
        // found by comparing type names as text.
        QVERIFY(QMetaObject::invokeMethod(&shown, "createVisualItem", Q_RETURN_ARG(QQuickItem *, second),
            Q_ARG(QQuickItem *, m_root.get()), Q_ARG(Core::Base::Visualizable::SetupContextFunction, setup)));
        QVERIFY(second);
        QVERIFY(called);
        QCOMPARE(shown.calls, 2);
    }

    void isCreatedFromQml()
    {
        Shown shown(qrc(u"/core/questions/Question.qml"_s));
        // Must be set before the scene is created, since Component.onCompleted already uses the
        // name.
        m_engine.rootContext()->setContextProperty(u"shown"_s, &shown);
        std::unique_ptr<QObject> scene = TestSupport::createFromQml(m_engine,
            "import QtQuick\nItem {\n"
            "    property Item created\n"
            "    Component.onCompleted: created = shown.createVisualItem(this)\n"
            "}\n");
        QVERIFY(scene);
        auto *created = scene->property("created").value<QQuickItem *>();
        QVERIFY(created);
        QCOMPARE(created->parentItem(), scene.get());
        // The engine serves the later tests too, while shown is local to this one, so the name is
        // cleared again once the scene that used it is gone.
        scene.reset();
        m_engine.rootContext()->setContextProperty(u"shown"_s, nullptr);
    }

    void logsAComponentThatIsNotReady_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << u"/nowhere/Missing.qml"_s << u"No such file"_s;
        QTest::newRow("syntax error") << u"/fixtures/Broken.qml"_s << u"Expected token"_s;
    }

    void logsAComponentThatIsNotReady()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        const QUrl url = qrc(path);
        // Expected messages have to be announced before the call that logs them. Each announcement
        // covers one message, and one that never comes fails the test.
        QTest::ignoreMessage(
            QtCriticalMsg, qPrintable(u"The component of QUrl(\"%1\") is not ready"_s.arg(url.toString())));
        QTest::ignoreMessage(QtCriticalMsg, "Component status is Error");
        // A pattern is used because the error stands inside a longer line with the URL; escaping
        // makes the text from the table match literally.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(error)));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
    }

    void logsAnObjectThatCannotBeCreated()
    {
        // This component loads without error and fails only when its object is created, so the
        // message differs from that of a component that is not ready.
        const QUrl url = qrc(u"/fixtures/FailsToCreate.qml"_s);
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(u"Error when creating an object for the component of QUrl(\"%1\")"_s.arg(url.toString())));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"neverSet"_s));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
    }

    void refusesARootThatIsNotAnItem()
    {
        const QUrl url = qrc(u"/fixtures/NotAnItem.qml"_s);
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(u"The root object of the component of QUrl(\"%1\") is not an item"_s.arg(url.toString())));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
        // The refused object must leave nothing behind under the parent.
        QVERIFY(m_root->childItems().isEmpty());
    }

    void refusesAParentWithoutEngine()
    {
        const QUrl url = qrc(u"/core/questions/Question.qml"_s);
        // Kept in a named array because the pointer to its bytes is needed for both announcements,
        // one for each refused parent: an item without a context and none at all.
        const QByteArray message
            = u"The visual parent of the component of QUrl(\"%1\") has no QML engine"_s.arg(url.toString()).toUtf8();
        QQuickItem orphan;
        QTest::ignoreMessage(QtCriticalMsg, message.constData());
        QVERIFY(!Shown(url).createVisualItem(&orphan));
        QTest::ignoreMessage(QtCriticalMsg, message.constData());
        QVERIFY(!Shown(url).createVisualItem(nullptr));
    }

private:
    // Declared before the root item and therefore destroyed after it, so that the root never
    // outlives the engine that created it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

QTEST_MAIN(VisualizableTest)

#include "visualizable_test.moc"
