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

#include "devserver/server.h"
#include "support/catalogue_client.h"
#include "support/find_item.h"
#include "support/main_scene.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

class CatalogueSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        m_client = std::make_unique<TestSupport::CatalogueClient>();
        // Without the test pack the text bank kind has no questions, which does not matter here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open .*questions.txt"_s));
        QVERIFY(m_client->loadKinds());
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        QVERIFY(m_scene->load());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_scene.reset();
        m_client.reset();
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
    }

    // Before sign-in the scene asks for it and nothing is fetched.
    void asksToSignInFirst()
    {
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), u"Sign in to see your tests."_s);
        QVERIFY(m_scene->item("catalogueLoader")->isVisible());
        QCOMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 0);
    }

    void showsTheCatalogueAndTheVariantsAfterSignIn()
    {
        m_scene->click("emailField");
        m_scene->type(DevServer::Server::demoMail());
        m_scene->click("passwordField");
        m_scene->type(DevServer::Server::demoPassword());
        m_scene->click("signInButton");

        QQuickItem *variants = m_scene->item("variantList");
        QTRY_COMPARE_WITH_TIMEOUT(variants->property("count").toInt(), 3, 10000);
        QCOMPARE(m_scene->item("selectionList")->property("count").toInt(), 2);
        QCOMPARE(m_scene->delegate(m_scene->item("selectionList"), 0)->property("text").toString(),
            u"Airline pilot selection (1 test)"_s);
        QCOMPARE(m_scene->item("allTestList")->property("count").toInt(), 1);
        QCOMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 1);
        QCOMPARE(m_scene->delegate(variants, 0)->property("text").toString(), u"Reading comprehension"_s);
        QCOMPARE(
            m_scene->delegate(variants, 1)->property("text").toString(), u"Reading comprehension (Quick practice)"_s);
        QCOMPARE(m_scene->delegate(variants, 2)->property("text").toString(),
            u"Reading comprehension (My exam rehearsal) — yours"_s);
        QCOMPARE(m_scene->delegate(m_scene->item("allTestList"), 0)->property("text").toString(),
            u"Reading comprehension"_s);
    }

    void copiesChangesAndSavesAVariant()
    {
        QQuickItem *variants = m_scene->item("variantList");
        m_scene->click(m_scene->delegate(variants, 1));
        QVERIFY(!m_scene->item("saveButton")->isEnabled());
        QVERIFY(!firstParameterField()->isEnabled());
        m_scene->click("copyButton");
        QTRY_VERIFY(firstParameterField()->isEnabled());
        QCOMPARE(firstParameterField()->property("text").toString(), u"1"_s);

        m_scene->click(firstParameterField());
        QTest::keyClick(m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        m_scene->type(u"4"_s);
        QQuickItem *save = m_scene->item("saveButton");
        QTRY_VERIFY(save->isEnabled());
        m_scene->click(save);

        QTRY_COMPARE_WITH_TIMEOUT(variants->property("count").toInt(), 4, 10000);
        const QJsonObject saved = m_server->catalogue().testVariants().at(4).toObject();
        QCOMPARE(saved.value("names"_L1).toObject().value("en"_L1).toString(), u"Copy of Quick practice"_s);
        QCOMPARE(saved.value("test_variant_parameters"_L1).toArray().first().toObject().value("value"_L1).toString(),
            u"4"_s);
        QCOMPARE(saved.value("user"_L1).toObject().value("public_name"_L1).toString(), u"Demo Pilot"_s);
        QTRY_VERIFY(!save->isEnabled());
        QCOMPARE(m_scene->delegate(variants, 3)->property("text").toString(),
            u"Reading comprehension (Copy of Quick practice) — yours"_s);
    }

    // A reply that is no catalogue leaves the one shown and says so, until a catalogue comes after all.
    void saysWhenTheCatalogueCouldNotBeRefreshed()
    {
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, "<html>502</html>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The catalogue's reply is refused: "_s));
        m_client->catalogue.fetchSelections();
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), u"The catalogue could not be refreshed."_s);
        QCOMPARE(m_scene->item("selectionList")->property("count").toInt(), 2);
        QCOMPARE(m_scene->item("variantList")->property("count").toInt(), 4);

        m_client->catalogue.fetchSelections();
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), QString());
        // The variants are fetched again after the good catalogue only: once at the sign-in, once now.
        QTRY_COMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/test_variants"_s), 2);
        QTRY_COMPARE(m_scene->item("variantList")->property("count").toInt(), 4);
    }

private:
    QQuickItem *firstParameterField() const
    {
        QQuickItem *parameter = nullptr;
        QMetaObject::invokeMethod(
            m_scene->item("parameterRepeater"), "itemAt", Q_RETURN_ARG(QQuickItem *, parameter), Q_ARG(int, 0));
        return TestSupport::findItem(parameter, u"parameterField"_s);
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<TestSupport::CatalogueClient> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(CatalogueSceneTest)
#include "catalogue_scene_test.moc"
