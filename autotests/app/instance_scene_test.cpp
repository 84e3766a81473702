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

#include "app/application_engine.h"
#include "support/scene_click.h"
#include "app/service_lookups.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "devserver/server.h"
#include "misc/resource_pack.h"
#include "misc/startup_hooks.h"
#include "models/test_variant.h"
#include "services/design.h"
#include "services/dialog_spawner.h"
#include "services/instance_handler.h"
#include "services/localization.h"
#include "services/selection_fetcher.h"
#include "services/server_fixture.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "support/find_item.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// The services of the main road, wired as the application wires them.
struct Client : ServerFixture::Client
{
    Client()
        : catalogue(&network, &session, &bank, &device)
        , variants(&network, &catalogue, &session, &device)
        , lookups(&catalogue, &bank, &session, &variants)
        , instances(&network, &catalogue, &session, &variants, &device)
    {
        QObject::connect(
            &session, &Services::SessionHandler::loginSuccess, &catalogue, &Services::SelectionFetcher::onLoginSuccess);
        QObject::connect(&bank, &Services::TestBank::loaded, &catalogue, &Services::SelectionFetcher::onTestBankLoaded);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &catalogue,
            &Services::SelectionFetcher::saveOfflineCopy, Qt::DirectConnection);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &variants,
            &Services::TestVariantHandler::fetchTestVariants);
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
            &Services::InstanceHandler::fetchLastInstances);
    }

    Services::TestBank bank;
    Services::SelectionFetcher catalogue;
    Services::TestVariantHandler variants;
    ServiceLookups lookups;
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
        ServerFixture::clearSettings();
        m_server = ServerFixture::startServer();
        m_testPack
            = std::make_unique<Misc::ResourcePack>(QStringLiteral(TRIVOLA_BINARY_DIR "/external_resources/tests.pak"));
        m_testPack->load();
        m_testPack->loadFuture().waitForFinished();
        QVERIFY(m_testPack->isRegistered());
        m_client = std::make_unique<Client>();
        Misc::runQmlRegistrations();
        QSignalSpy loaded(&m_client->bank, &Services::TestBank::loaded);
        m_client->bank.load();
        QVERIFY(loaded.wait());
        m_design = std::make_unique<Services::Design>();
        m_localization = std::make_unique<Services::Localization>();
        qmlRegisterSingletonInstance("Services", 1, 0, "Design", m_design.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "DeviceHandler", &m_client->device);
        qmlRegisterSingletonInstance("Services", 1, 0, "InstanceHandler", &m_client->instances);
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

        QVERIFY(ServerFixture::signIn(*m_client));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE_WITH_TIMEOUT(m_client->variants.testVariants().size(), 3, 10000);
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
        m_testPack.reset();
    }

    void runsAVariantToItsScore()
    {
        startQuickPractice();
        QCOMPARE(text("briefingText"), u"Read each text, then answer its questions."_s);
        click(item("startInstanceButton"));
        // The countdown, then the first question.
        QTRY_VERIFY(item("countdownLabel")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(item("runningInstance")->isVisible(), 10000);
        Core::Instance *instance = m_client->instances.coreInstance();
        QCOMPARE(text("questionNumberLabel"), u"Question 1 of 4"_s);

        // Answered through the question's own item, then on to the next question.
        QTRY_VERIFY(TestSupport::findItem(item("questionArea"), u"option0"_s));
        click(TestSupport::findItem(item("questionArea"), u"option0"_s));
        QTRY_VERIFY(item("nextButton")->isEnabled());
        click(item("nextButton"));
        QTRY_COMPARE(text("questionNumberLabel"), u"Question 2 of 4"_s);
        QVERIFY(!item("previousButton")->isEnabled());

        // The menu stops the clock until it is closed.
        click(item("menuButton"));
        QTRY_VERIFY(item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::MenuOpened));
        const qint64 paused = instance->remainingTime();
        QTest::qWait(300);
        QCOMPARE(instance->remainingTime(), paused);
        click(item("resumeButton"));
        QTRY_VERIFY(!item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));

        click(item("menuButton"));
        QTRY_VERIFY(item("finishNowButton")->isVisible());
        click(item("finishNowButton"));
        QTRY_VERIFY(item("instanceResult")->isVisible());
        QCOMPARE(text("scoreLabel"), u"Score: %1 of %2"_s.arg(instance->score()).arg(instance->maxScore()));
        QTRY_COMPARE_WITH_TIMEOUT(text("submissionLabel"), u"Your result is saved."_s, 10000);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.constFirst().resultCount, 1);
        QCOMPARE(records.constFirst().json.value("finished"_L1), QJsonValue(true));
        QCOMPARE(records.constFirst().json.value("max_score"_L1).toInt(), int(instance->maxScore()));

        click(item("closeResultButton"));
        QTRY_VERIFY(item("variantChooser")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
    }

    void abandonsWithoutTheCountdown()
    {
        m_client->instances.setCountdownEnabled(false);
        click(item("closeInstancePanelButton"));
        QTRY_VERIFY(!item("variantChooser")->isVisible());
        startQuickPractice();
        click(item("startInstanceButton"));
        QTRY_VERIFY(item("runningInstance")->isVisible());
        QVERIFY(!item("countdownLabel")->isVisible());
        click(item("menuButton"));
        QTRY_VERIFY(item("abandonButton")->isVisible());
        click(item("abandonButton"));
        QTRY_VERIFY(item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(text("submissionLabel"), u"Your result is saved."_s, 10000);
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
        click(item("openInstancePanelButton"));
        QTRY_VERIFY(item("variantChooser")->isVisible());
        Models::TestVariant *variant = nullptr;
        for (Models::TestVariant *candidate : m_client->variants.testVariants()) {
            if (candidate->names().value(u"en"_s) == u"Quick practice"_s)
                variant = candidate;
        }
        QVERIFY(variant);
        QQuickItem *start = nullptr;
        QTRY_VERIFY((start = TestSupport::findItem(item("startableVariantList"), u"startVariant_"_s + variant->id())));
        click(start);
        QTRY_VERIFY_WITH_TIMEOUT(item("briefing")->isVisible(), 10000);
    }

    QQuickItem *item(const char *name) const { return TestSupport::sceneItem(m_window, QLatin1String(name)); }

    QString text(const char *name) const { return item(name)->property("text").toString(); }

    void click(QQuickItem *target) const { clickItem(m_window, target); }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Misc::ResourcePack> m_testPack;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<Services::Localization> m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(InstanceSceneTest)
#include "instance_scene_test.moc"
