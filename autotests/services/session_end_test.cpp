// What the services hold of an account, against the stand-in server on 127.0.0.1: the user, the catalogue,
// the variants, the polls, the training and the last results go when the session ends, by a sign-out or
// by expiry, and the next sign-in fetches the catalogue of whoever signs in.
#include <memory>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "models/user.h"
#include "support/account_client.h"
#include "support/deferred_deletions.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

using Client = TestSupport::AccountClient;

class SessionEndTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<Client>();
    }

    void cleanup()
    {
        m_client.reset();
        TestSupport::runDeferredDeletions();
        ServerTest::cleanup();
    }

    void forgetsTheAccountWhenTheSessionEnds_data()
    {
        QTest::addColumn<bool>("expires");
        QTest::newRow("sign-out") << false;
        QTest::newRow("expired session") << true;
    }

    void forgetsTheAccountWhenTheSessionEnds()
    {
        QFETCH(bool, expires);
        Client &client = *m_client;
        // A result of the account, which the demo data does not have.
        m_server->script("GET", u"/api/instances"_s,
            DevServer::RouteScript::reply(
                200, R"({"stanine_classes":{"selections":{"s":6},"test_variants":{"v":{"stanine_class":6}}}})"));
        // As the catalogue's scene does at its start: the fetch waits for a session.
        client.catalogue.fetchSelections();
        signInAndWaitForEverything();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!client.instances.stanineClassPerSelection().isEmpty());

        QSignalSpy users(&client.session, &Services::SessionHandler::userChanged);
        QSignalSpy selections(&client.catalogue, &Services::SelectionFetcher::selectionsChanged);
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        QSignalSpy variants(&client.variants, &Services::TestVariantHandler::testVariantsChanged);
        QSignalSpy variantsFetched(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QSignalSpy polls(&client.polls, &Services::PollHandler::pollsFetched);
        QSignalSpy trainings(&client.trainings, &Services::TrainingHandler::trainingChanged);
        QSignalSpy classes(&client.instances, &Services::InstanceHandler::lastInstancesFetched);
        const QByteArray offlineCopy = client.catalogue.offlineCopy().toJson();
        if (expires)
            expireSession();
        else
            client.session.logout();

        QVERIFY(!client.session.user());
        QCOMPARE(users.size(), 1);
        QVERIFY(client.catalogue.selections().isEmpty());
        QVERIFY(client.catalogue.allTests().isEmpty());
        QCOMPARE(selections.size(), 1);
        QVERIFY(client.variants.testVariants().isEmpty());
        QCOMPARE(variants.size(), 1);
        QVERIFY(client.polls.polls().isEmpty());
        QCOMPARE(polls.size(), 1);
        QVERIFY(!client.trainings.training());
        QCOMPARE(trainings.size(), 1);
        QVERIFY(client.instances.stanineClassPerSelection().isEmpty());
        QVERIFY(client.instances.stanineClassAndPeaPerTestVariant().isEmpty());
        QCOMPARE(classes.size(), 1);
        // Emptied, not fetched: nothing that follows a fetch runs, and the stored copies are left alone.
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(variantsFetched.size(), 0);
        if (expires)
            QCOMPARE(client.catalogue.offlineCopy().toJson(), offlineCopy);

        // The next sign-in brings its own account's data, without anything asking for it again.
        signInAndWaitForEverything();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(client.session.user()->publicName(), u"Demo Pilot"_s);
    }

private:
    // Signs in and waits until every service holds something of the account.
    void signInAndWaitForEverything()
    {
        Client &client = *m_client;
        QSignalSpy trained(&client.trainings, &Services::TrainingHandler::activeTrainingFetched);
        QSignalSpy classes(&client.instances, &Services::InstanceHandler::lastInstancesFetched);
        QVERIFY(ServerFixture::signIn(client.session));
        QTRY_VERIFY_WITH_TIMEOUT(!trained.isEmpty() && !classes.isEmpty(), 10000);
        QVERIFY(!client.catalogue.selections().isEmpty());
        QVERIFY(!client.variants.testVariants().isEmpty());
        QVERIFY(!client.polls.polls().isEmpty());
        QVERIFY(client.trainings.training());
    }

    void expireSession()
    {
        QSignalSpy expired(&m_client->session, &Services::SessionHandler::sessionExpired);
        m_server->expireSession(m_client->session.sessionId());
        QTest::ignoreMessage(QtInfoMsg, "The current session has expired");
        m_client->polls.fetchPolls();
        QVERIFY(expired.wait());
    }

    std::unique_ptr<Client> m_client;
};

QTEST_GUILESS_MAIN(SessionEndTest)
#include "session_end_test.moc"
