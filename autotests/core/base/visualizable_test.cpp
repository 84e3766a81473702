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
        auto *self = const_cast<Shown *>(this);
        return createItemFromComponent(visualParent, qmlUrl(), [self, &setupContextFn](QQmlContext *context) {
            context->setContextProperty(QStringLiteral("visualizable"), self);
            if (setupContextFn)
                setupContextFn(context);
        });
    }

    mutable int calls = 0;

private:
    const QUrl m_url;
};

QUrl qrc(const QString &path)
{
    return QUrl(QStringLiteral("qrc:") + path);
}

} // namespace

class VisualizableTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        QQmlComponent rootComponent(&m_engine);
        rootComponent.setData("import QtQuick\nItem {}\n", QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(rootComponent.create()));
        QVERIFY(m_root);
    }

    void cleanup()
    {
        m_root.reset();
        // Items owned by JavaScript go with the collected garbage.
        m_engine.collectGarbage();
    }

    void mapsClassNamesToComponentUrls_data()
    {
        QTest::addColumn<const QMetaObject *>("metaObject");
        QTest::addColumn<QString>("url");
        QTest::newRow("no namespace") << &Foo::staticMetaObject << QStringLiteral("qrc:/Foo.qml");
        QTest::newRow("consecutive capitals, class name keeps its case")
            << &Fixtures::ABTest::lowerCase::staticMetaObject << QStringLiteral("qrc:/fixtures/a_b_test/lowerCase.qml");
        QTest::newRow("test kind") << &Fixtures::Space::CubeUnfolding::PuzzleAnswer::staticMetaObject
                                   << QStringLiteral("qrc:/fixtures/space/cube_unfolding/PuzzleAnswer.qml");
        QTest::newRow("question") << &Core::Questions::Question::staticMetaObject
                                  << QStringLiteral("qrc:/core/questions/Question.qml");
        QTest::newRow("statements and answers") << &Core::Questions::StatementsAnswersQuestion::staticMetaObject
                                                << QStringLiteral("qrc:/core/questions/StatementsAnswersQuestion.qml");
        QTest::newRow("composite") << &Core::Questions::CompositeQuestion::staticMetaObject
                                   << QStringLiteral("qrc:/core/questions/CompositeQuestion.qml");
        QTest::newRow("base") << &Core::Base::TimeableVisualizable::staticMetaObject
                              << QStringLiteral("qrc:/core/base/TimeableVisualizable.qml");
    }

    void mapsClassNamesToComponentUrls()
    {
        QFETCH(const QMetaObject *, metaObject);
        QFETCH(QString, url);
        const QUrl mapped = Visualizable::qmlUrlOf(metaObject);
        QCOMPARE(mapped.toString(), url);
        QCOMPARE(mapped.scheme(), QStringLiteral("qrc"));
    }

    void createsTheItemInAContextOfItsOwn()
    {
        Shown shown(qrc(QStringLiteral("/core/questions/Question.qml")));
        QObject marker;
        QQmlContext *seen = nullptr;
        QQuickItem *item = shown.createVisualItem(m_root.get(), [&](QQmlContext *context) {
            seen = context;
            // The owner's property is already there, and the caller may overwrite it.
            QCOMPARE(context->contextProperty(QStringLiteral("visualizable")).value<QObject *>(), &shown);
            context->setContextProperty(QStringLiteral("visualizable"), &marker);
            context->setContextProperty(QStringLiteral("extra"), 42);
        });
        QVERIFY(item);
        QVERIFY(seen);
        QCOMPARE(item->parentItem(), m_root.get());
        QCOMPARE(seen->parent(), m_root.get());
        QCOMPARE(seen->parentContext(), qmlContext(m_root.get()));
        QCOMPARE(QQmlEngine::objectOwnership(item), QQmlEngine::JavaScriptOwnership);
        QCOMPARE(TestSupport::evaluateQml(item, QStringLiteral("visualizable")).value<QObject *>(), &marker);
        QCOMPARE(TestSupport::evaluateQml(item, QStringLiteral("extra")).toInt(), 42);
    }

    // The one-argument slot is the same call with an empty set-up function, reached through the
    // meta-object as a scene reaches it.
    void isCreatedThroughTheMetaObject()
    {
        Shown shown(qrc(QStringLiteral("/core/questions/Question.qml")));
        QQuickItem *item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(
            &shown, "createVisualItem", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(QQuickItem *, m_root.get())));
        QVERIFY(item);
        QCOMPARE(TestSupport::evaluateQml(item, QStringLiteral("visualizable")).value<QObject *>(), &shown);

        bool called = false;
        const Visualizable::SetupContextFunction setup = [&](QQmlContext *) { called = true; };
        QQuickItem *second = nullptr;
        QVERIFY(QMetaObject::invokeMethod(&shown, "createVisualItem", Q_RETURN_ARG(QQuickItem *, second),
            Q_ARG(QQuickItem *, m_root.get()), Q_ARG(Core::Base::Visualizable::SetupContextFunction, setup)));
        QVERIFY(second);
        QVERIFY(called);
        QCOMPARE(shown.calls, 2);
    }

    void isCreatedFromQml()
    {
        Shown shown(qrc(QStringLiteral("/core/questions/Question.qml")));
        m_engine.rootContext()->setContextProperty(QStringLiteral("shown"), &shown);
        std::unique_ptr<QObject> scene = TestSupport::createFromQml(m_engine,
            "import QtQuick\nItem {\n"
            "    property Item created\n"
            "    Component.onCompleted: created = shown.createVisualItem(this)\n"
            "}\n");
        QVERIFY(scene);
        auto *created = scene->property("created").value<QQuickItem *>();
        QVERIFY(created);
        QCOMPARE(created->parentItem(), scene.get());
        scene.reset();
        m_engine.rootContext()->setContextProperty(QStringLiteral("shown"), nullptr);
    }

    void logsAComponentThatIsNotReady_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QStringLiteral("/nowhere/Missing.qml") << QStringLiteral("No such file");
        QTest::newRow("syntax error") << QStringLiteral("/fixtures/Broken.qml") << QStringLiteral("Expected token");
    }

    void logsAComponentThatIsNotReady()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        const QUrl url = qrc(path);
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(QStringLiteral("The component of QUrl(\"%1\") is not ready").arg(url.toString())));
        QTest::ignoreMessage(QtCriticalMsg, "Component status is Error");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(error)));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
    }

    void logsAnObjectThatCannotBeCreated()
    {
        const QUrl url = qrc(QStringLiteral("/fixtures/FailsToCreate.qml"));
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(
                QStringLiteral("Error when creating an object for the component of QUrl(\"%1\")").arg(url.toString())));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("neverSet")));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
    }

    void refusesARootThatIsNotAnItem()
    {
        const QUrl url = qrc(QStringLiteral("/fixtures/NotAnItem.qml"));
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(
                QStringLiteral("The root object of the component of QUrl(\"%1\") is not an item").arg(url.toString())));
        QVERIFY(!Shown(url).createVisualItem(m_root.get()));
        QVERIFY(m_root->childItems().isEmpty());
    }

    void refusesAParentWithoutEngine()
    {
        const QUrl url = qrc(QStringLiteral("/core/questions/Question.qml"));
        const QByteArray message
            = QStringLiteral("The visual parent of the component of QUrl(\"%1\") has no QML engine")
                  .arg(url.toString())
                  .toUtf8();
        QQuickItem orphan;
        QTest::ignoreMessage(QtCriticalMsg, message.constData());
        QVERIFY(!Shown(url).createVisualItem(&orphan));
        QTest::ignoreMessage(QtCriticalMsg, message.constData());
        QVERIFY(!Shown(url).createVisualItem(nullptr));
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

QTEST_MAIN(VisualizableTest)

#include "visualizable_test.moc"
