// The main road in the main scene (packs/main/main.qml) against the stand-in server, with the test
// pack's text bank kind: a variant is chosen, briefed, counted down, answered, paused with the menu,
// finished or abandoned, and its score shown once the server holds the result.
#include <memory>

#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/service_lookups.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "devserver/server.h"
#include "misc/resource_pack.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "support/catalogue_client.h"
#include "support/find_item.h"
#include "support/main_scene.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// The services of the main road, wired as the application wires them, with the application's lookups.
struct Client : TestSupport::CatalogueClient
{
    Client()
        : serviceLookups(&catalogue, &bank, &session, &variants)
        , instances(&network, &catalogue, &session, &variants, &device)
    {
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
            &Services::InstanceHandler::fetchLastInstances);
    }

    TestSupport::SceneServices sceneServices()
    {
        TestSupport::SceneServices services = CatalogueClient::sceneServices();
        services.instanceHandler = &instances;
        return services;
    }

    ServiceLookups serviceLookups;
    Services::InstanceHandler instances;
};

} // namespace

class InstanceSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        m_testPack = std::make_unique<Misc::ResourcePack>(u"" TRIVOLA_BINARY_DIR "/external_resources/tests.pak"_s);
        m_testPack->load();
        m_testPack->loadFuture().waitForFinished();
        QVERIFY(m_testPack->isRegistered());
        m_client = std::make_unique<Client>();
        QVERIFY(m_client->loadKinds());
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        QVERIFY(ServerFixture::signIn(m_client->session));
        QVERIFY(m_scene->load());
        QTRY_COMPARE_WITH_TIMEOUT(m_client->variants.testVariants().size(), 3, 10000);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_scene.reset();
        m_client.reset();
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
        m_testPack.reset();
    }

    void runsAVariantToItsScore()
    {
        startQuickPractice();
        QCOMPARE(m_scene->text("briefingText"), u"Read each text, then answer its questions."_s);
        m_scene->click("startInstanceButton");
        // The countdown, then the first question.
        QTRY_VERIFY(m_scene->item("countdownLabel")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("runningInstance")->isVisible(), 10000);
        Core::Instance *instance = m_client->instances.coreInstance();
        QCOMPARE(m_scene->text("questionNumberLabel"), u"Question 1 of 4"_s);

        // Answered through the question's own item, then on to the next question.
        QTRY_VERIFY(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        m_scene->click(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        QTRY_VERIFY(m_scene->item("nextButton")->isEnabled());
        m_scene->click("nextButton");
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 2 of 4"_s);
        QVERIFY(!m_scene->item("previousButton")->isEnabled());

        // The menu stops the clock until it is closed.
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::MenuOpened));
        const qint64 paused = instance->remainingTime();
        QTest::qWait(300);
        QCOMPARE(instance->remainingTime(), paused);
        m_scene->click("resumeButton");
        QTRY_VERIFY(!m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));

        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("finishNowButton")->isVisible());
        m_scene->click("finishNowButton");
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QCOMPARE(m_scene->text("scoreLabel"), u"Score: %1 of %2"_s.arg(instance->score()).arg(instance->maxScore()));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.constFirst().resultCount, 1);
        QCOMPARE(records.constFirst().json.value("finished"_L1), QJsonValue(true));
        QCOMPARE(records.constFirst().json.value("max_score"_L1).toInt(), int(instance->maxScore()));

        m_scene->click("closeResultButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
    }

    void abandonsWithoutTheCountdown()
    {
        m_client->instances.setCountdownEnabled(false);
        m_scene->click("closeInstancePanelButton");
        QTRY_VERIFY(!m_scene->item("variantChooser")->isVisible());
        startQuickPractice();
        m_scene->click("startInstanceButton");
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        QVERIFY(!m_scene->item("countdownLabel")->isVisible());
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("abandonButton")->isVisible());
        m_scene->click("abandonButton");
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.constLast().resultCount, 1);
        QCOMPARE(records.constLast().json.value("finished"_L1), QJsonValue(false));
        // Every question of the test counts in the maximum.
        QVERIFY(records.constLast().json.value("max_score"_L1).toInt() > 0);
    }

private:
    void startQuickPractice()
    {
        m_scene->click("openInstancePanelButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        Models::TestVariant *variant = m_client->variantNamed(u"Quick practice"_s);
        QVERIFY(variant);
        QQuickItem *start = nullptr;
        QTRY_VERIFY(
            (start = TestSupport::findItem(m_scene->item("startableVariantList"), u"startVariant_"_s + variant->id())));
        m_scene->click(start);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Misc::ResourcePack> m_testPack;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(InstanceSceneTest)
#include "instance_scene_test.moc"
