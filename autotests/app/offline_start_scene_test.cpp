// A start while the server cannot be reached, in the main scene (packs/main/main.qml) against the stand-in
// server, stopped and started again: the stored sign-in signs in offline, the offline catalogue and the
// "Offline" state show, a result made meanwhile waits in the queue, and the program goes online by itself
// with the first answer to one of its tries, the server then holding the result once; or at once when the
// user clicks the "Offline" state.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/service_lookups.h"
#include "core/instance.h"
#include "devserver/server.h"
#include "misc/resource_pack.h"
#include "models/instance.h"
#include "models/test_variant.h"
#include "support/account_client.h"
#include "support/main_scene.h"
#include "support/manual_clock.h"
#include "support/message_capture.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// One run of the program: the services of the account, with the application's lookups, so that the test
// pack's text bank kind makes the questions.
struct Client : TestSupport::AccountClient
{
    Client()
        : serviceLookups(&catalogue, &bank, &session, &variants)
    { }

    ServiceLookups serviceLookups;
};

} // namespace

class OfflineStartSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        m_server->setLastBlogPost({});
        m_port = quint16(m_server->url().port());
        m_testPack = std::make_unique<Misc::ResourcePack>(u"" TRIVOLA_BINARY_DIR "/external_resources/tests.pak"_s);
        m_testPack->load();
        m_testPack->loadFuture().waitForFinished();
        QVERIFY(m_testPack->isRegistered());
        // A run before, which stayed signed in: its token and its offline copies are stored. Without kinds:
        // the start-up hooks run once a process, and their kinds go to the next run's bank.
        Client before;
        QVERIFY(before.signInAndFetch());
        QTRY_VERIFY(!before.session.authTokenId().isEmpty());
    }

    void init()
    {
        TestSupport::failOnUnexpectedWarnings();
        // The tries of the server run on the test's clock.
        m_clock = std::make_unique<TestSupport::ManualClock>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_client.reset();
        m_clock.reset();
    }

    void cleanupTestCase()
    {
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
        m_testPack.reset();
    }

    // The first run with the kinds, whose questions make a result.
    void startsOfflineAndGoesOnlineByItself()
    {
        QVERIFY(startWithTheServerDown());
        Models::TestVariant *variant = m_client->variantNamed(u"Quick practice"_s);
        QVERIFY(variant);

        // A test taken meanwhile: its result waits in the queue.
        QSignalSpy submitted(&m_client->instances, &Services::InstanceHandler::instanceSubmitted);
        m_client->instances.createInstance(nullptr, variant);
        Core::Instance *instance = m_client->instances.coreInstance();
        QVERIFY(instance);
        QVERIFY(m_client->instances.instanceModel()->offline());
        instance->load();
        instance->start();
        instance->finish();
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(m_client->instances.pendingInstances().size(), 1);

        // Still down at the first try, 5 s after the sign-in; back before the next, 10 s later.
        TestSupport::MessageCapture messages;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No answer to \"POST\" \"/api/sessions\" : "_s));
        m_clock->advance(5s);
        QTRY_VERIFY(messages.hasMessageStartingWith(u"No answer to \"POST\""_s));
        QCOMPARE(m_server->listen(m_port), m_port);
        m_clock->advance(9s);
        // Long enough for a try to arrive.
        QTest::qWait(200);
        QCOMPARE(ServerFixture::countRequests(*m_server, "POST", u"/api/sessions"_s), 0);
        m_clock->advance(1s);
        QVERIFY(comesOnline());

        // The catalogue is the server's again, and the result is sent, once.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->instances.pendingInstances().isEmpty(), 10000);
        QCOMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 1);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.constFirst().resultCount, 1);
        QVERIFY(records.constFirst().madeOffline);
    }

    // The user clicks the "Offline" state: the server is tried at once, without waiting for the next try.
    void goesOnlineAtOnceOnTheUsersClick()
    {
        QVERIFY(startWithTheServerDown());
        QCOMPARE(m_server->listen(m_port), m_port);
        m_scene->click("offlineIndicator");
        QVERIFY(comesOnline());
        QCOMPARE(ServerFixture::countRequests(*m_server, "POST", u"/api/sessions"_s), 1);
    }

private:
    // A new run of the program with the server down: it signs in offline with the stored token and shows the
    // offline copies, "Offline" and "Signed in offline". The server's requests are cleared.
    bool startWithTheServerDown()
    {
        m_server->stop();
        m_server->clearRequests();
        m_client = std::make_unique<Client>();
        if (!m_client->loadKinds())
            return false;
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        QSignalSpy signedIn(&m_client->session, &Services::SessionHandler::loginSuccess);
        if (!m_scene->load() || !signedIn.wait(10000))
            return false;
        QQuickItem *indicator = m_scene->item("offlineIndicator");
        const bool shown = QTest::qWaitFor(
            [this] {
                return m_scene->item("catalogueLoader")->isVisible() && !m_client->variants.testVariants().isEmpty();
            },
            10000);
        return shown && indicator->isVisible() && m_client->network.offline()
            && m_scene->text("accountLabel") == u"Signed in offline"_s && !m_client->catalogue.selections().isEmpty()
            && !m_scene->item("signInPanel")->isVisible();
    }

    // Signed in online, with the push channel open: the "Offline" state goes.
    bool comesOnline()
    {
        return QTest::qWaitFor(
                   [this] {
                       return m_scene->text("accountLabel") == u"Signed in as Demo Pilot"_s
                           && !m_scene->item("offlineIndicator")->isVisible();
                   },
                   10000)
            && !m_client->network.offline() && m_client->session.user();
    }

    std::unique_ptr<DevServer::Server> m_server;
    quint16 m_port = 0;
    std::unique_ptr<Misc::ResourcePack> m_testPack;
    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(OfflineStartSceneTest)
#include "offline_start_scene_test.moc"
