// The main scene (packs/main/main.qml) against the stand-in server: the demo account's catalogue and test
// variants are shown, and a newcomer copies a variant, changes a parameter and saves the copy.
#include <memory>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/application_engine.h"
#include "support/scene_click.h"
#include "devserver/server.h"
#include "misc/startup_hooks.h"
#include "services/catalogue_fixture.h"
#include "services/design.h"
#include "services/dialog_spawner.h"
#include "services/localization.h"
#include "services/server_fixture.h"
#include "support/find_item.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class CatalogueSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        ServerFixture::clearSettings();
        m_server = ServerFixture::startServer();
        m_client = std::make_unique<CatalogueFixture::Client>();
        // The start-up hooks queue the test kinds in the bank: the catalogue waits for their load.
        Misc::runQmlRegistrations();
        // Without the test pack the text bank kind has no questions, which does not matter here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open .*questions.txt"_s));
        QSignalSpy loaded(&m_client->bank, &Services::TestBank::loaded);
        m_client->bank.load();
        QVERIFY(loaded.wait());
        m_design = std::make_unique<Services::Design>();
        m_localization = std::make_unique<Services::Localization>();
        qmlRegisterSingletonInstance("Services", 1, 0, "Design", m_design.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "DeviceHandler", &m_client->device);
        qmlRegisterSingletonInstance("Services", 1, 0, "Localization", m_localization.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "NetworkManager", &m_client->network);
        qmlRegisterSingletonInstance("Services", 1, 0, "SelectionFetcher", &m_client->catalogue);
        qmlRegisterSingletonInstance("Services", 1, 0, "SessionHandler", &m_client->session);
        qmlRegisterSingletonInstance("Services", 1, 0, "TestBank", &m_client->bank);
        qmlRegisterSingletonInstance("Services", 1, 0, "TestVariantHandler", &m_client->variants);
        m_engine = std::make_unique<ApplicationEngine>(m_design.get());
        m_localization->setQmlEngine(m_engine.get());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        m_localization->setDesiredLocaleName(u"en"_s);

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_engine.reset();
        delete Services::DialogSpawner::instance();
        m_localization.reset();
        m_design.reset();
        m_client.reset();
        QVERIFY2(m_server->violations().isEmpty(), qPrintable(m_server->violations().join(u'\n')));
        m_server.reset();
    }

    // Before sign-in the scene asks for it and nothing is fetched.
    void asksToSignInFirst()
    {
        QTRY_COMPARE(item("catalogueStatusLabel")->property("text").toString(), u"Sign in to see your tests."_s);
        QVERIFY(item("catalogueLoader")->isVisible());
        QCOMPARE(CatalogueFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 0);
    }

    void showsTheCatalogueAndTheVariantsAfterSignIn()
    {
        click(item("emailField"));
        type(DevServer::Server::demoMail());
        click(item("passwordField"));
        type(DevServer::Server::demoPassword());
        click(item("signInButton"));

        QQuickItem *variants = item("variantList");
        QTRY_COMPARE_WITH_TIMEOUT(variants->property("count").toInt(), 3, 10000);
        QCOMPARE(item("selectionList")->property("count").toInt(), 2);
        QCOMPARE(
            delegate(item("selectionList"), 0)->property("text").toString(), u"Airline pilot selection (1 test)"_s);
        QCOMPARE(item("allTestList")->property("count").toInt(), 1);
        QCOMPARE(CatalogueFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 1);
        QCOMPARE(delegate(variants, 0)->property("text").toString(), u"Reading comprehension"_s);
        QCOMPARE(delegate(variants, 1)->property("text").toString(), u"Reading comprehension (Quick practice)"_s);
        QCOMPARE(
            delegate(variants, 2)->property("text").toString(), u"Reading comprehension (My exam rehearsal) — yours"_s);
        QCOMPARE(delegate(item("allTestList"), 0)->property("text").toString(), u"Reading comprehension"_s);
    }

    void copiesChangesAndSavesAVariant()
    {
        QQuickItem *variants = item("variantList");
        click(delegate(variants, 1));
        QVERIFY(!item("saveButton")->isEnabled());
        QVERIFY(!firstParameterField()->isEnabled());
        click(item("copyButton"));
        QTRY_VERIFY(firstParameterField()->isEnabled());
        QCOMPARE(firstParameterField()->property("text").toString(), u"1"_s);

        click(firstParameterField());
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        type(u"4"_s);
        QQuickItem *save = item("saveButton");
        QTRY_VERIFY(save->isEnabled());
        click(save);

        QTRY_COMPARE_WITH_TIMEOUT(variants->property("count").toInt(), 4, 10000);
        const QJsonObject saved = m_server->catalogue().testVariants().at(4).toObject();
        QCOMPARE(saved.value("names"_L1).toObject().value("en"_L1).toString(), u"Copy of Quick practice"_s);
        QCOMPARE(saved.value("test_variant_parameters"_L1).toArray().first().toObject().value("value"_L1).toString(),
            u"4"_s);
        QCOMPARE(saved.value("user"_L1).toObject().value("public_name"_L1).toString(), u"Demo Pilot"_s);
        QTRY_VERIFY(!save->isEnabled());
        QCOMPARE(delegate(variants, 3)->property("text").toString(),
            u"Reading comprehension (Copy of Quick practice) — yours"_s);
    }

private:
    QQuickItem *item(const char *name) const { return TestSupport::sceneItem(m_window, QLatin1String(name)); }

    // The repeater's delegates are not children of the window's objects.
    QQuickItem *firstParameterField() const
    {
        QQuickItem *parameter = nullptr;
        QMetaObject::invokeMethod(
            item("parameterRepeater"), "itemAt", Q_RETURN_ARG(QQuickItem *, parameter), Q_ARG(int, 0));
        return TestSupport::findItem(parameter, u"parameterField"_s);
    }

    static QQuickItem *delegate(QQuickItem *list, int index)
    {
        QQuickItem *found = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, index));
        return found;
    }

    void type(const QString &text) const
    {
        for (const char character : text.toLatin1())
            QTest::keyClick(m_window, character);
    }

    void click(QQuickItem *target) const { clickItem(m_window, target); }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<CatalogueFixture::Client> m_client;
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<Services::Localization> m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(CatalogueSceneTest)
#include "catalogue_scene_test.moc"
