/*
 * Runs the catalogue service against a scripted HTTP server and checks three things: the
 * selections it shows, the signals it sends and the offline copy it keeps. A typical test builds a
 * Client, signs in, scripts a route's answer, sets up signal spies and expected warnings, and then
 * calls fetchSelections. The spies have to exist before that call, because offline outcomes are
 * signalled within it. Some tests skip the network and hand JSON to setSelectionsFromJson. A later
 * run of the program is played by a new Client over the same server and settings. Variants are
 * requested after the catalogue, so several tests wait for their signal before they compare what
 * is stored.
 */
#include "services/selection_fetcher.h"

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "models/selection.h"
#include "models/test.h"
#include "services/session_handler.h"
#include "services/test_bank.h"
#include "support/catalogue_client.h"
#include "support/hostile_bodies.h"
#include "support/ids_of.h"
#include "support/manual_clock.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Client = TestSupport::CatalogueClient;
using TestSupport::idsOf;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// Builds a test record with an English name alone, the name that the sorting test relies on.
QJsonObject test(const QString &id, const QString &englishName)
{
    return { { "id"_L1, id }, { "names"_L1, QJsonObject { { "en"_L1, englishName } } } };
}

// Builds a selection without names. The tests that use it tell selections apart by id.
QJsonObject selection(const QString &id, const QJsonArray &tests)
{
    return { { "id"_L1, id }, { "tests"_L1, tests } };
}

// The raw records of the offline copies of the catalogue and of the variants.
QByteArray offlineRecords()
{
    // Both records are joined into one value so that a single comparison notices a change in
    // either. The result is compared as a whole and not taken apart again.
    const Misc::Settings settings;
    return settings.value(u"p"_s).toByteArray() + '|' + settings.value(u"r"_s).toByteArray();
}

// A catalogue reply of one selection that offers the demo's text bank test, so that its variants are listed.
QByteArray catalogueOf(const QString &selectionId)
{
    const QJsonArray tests { test(TestSupport::CatalogueClient::textBankTestId(), u"Reading"_s) };
    return QJsonDocument(QJsonObject { { "selections"_L1, QJsonArray { selection(selectionId, tests) } } })
        .toJson(QJsonDocument::Compact);
}

// Reads the ids back through offlineCopy rather than from the selections in memory, so a catalogue
// that is shown but was not stored makes the comparison fail. An entry without a text id would
// appear as an empty string.
QStringList storedIds(const Services::SelectionFetcher &catalogue)
{
    QStringList ids;
    for (const QJsonValue &stored : catalogue.offlineCopy().array())
        ids.append(stored.toObject().value("id"_L1).toString());
    return ids;
}

// Call it before the fetch that gets the bad reply. One call covers one warning, and Qt Test fails
// the test function if that warning does not come, so this is an assertion as well as a filter.
void expectRefusal()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The catalogue's reply is refused: "_s));
}

// The text expected when a fetch fails but a catalogue can still be shown. Being offline with no
// copy gives a different text, see failsOfflineWithoutACopy.
const QString refreshFailure = u"The catalogue could not be refreshed."_s;

} // namespace

class SelectionFetcherTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    // The fourth combination, signed in with the bank loaded, is left out because nothing would be
    // parked then.
    void waitsForTheSessionAndTheLoadedBank_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("bankLoading");
        QTest::newRow("before sign-in") << false << false;
        QTest::newRow("while the bank loads") << true << true;
        QTest::newRow("before sign-in, while the bank loads") << false << true;
    }

    // Asked twice while parked, the catalogue is fetched once, after both conditions hold.
    void waitsForTheSessionAndTheLoadedBank()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, bankLoading);
        // When bankLoading is true, the test itself starts the loading further down, so it decides
        // when the second condition is met.
        Client client(bankLoading);
        if (signedIn)
            QVERIFY(ServerFixture::signIn(client.session));
        QSignalSpy loginNeeded(&client.session, &Services::SessionHandler::loginNeeded);
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);

        client.catalogue.fetchSelections();
        client.catalogue.fetchSelections();
        // Each call made without a session asks for a sign-in, hence 2 for two calls. The signals
        // are counted without running the event loop, so they must be sent within fetchSelections.
        QCOMPARE(loginNeeded.size(), signedIn ? 0 : 2);
        if (!signedIn)
            QVERIFY(ServerFixture::signIn(client.session));
        if (bankLoading) {
            // Nothing may go out until the bank has loaded.
            QTest::qWait(200);
            // A session alone must not release the parked fetch. In the row with both conditions
            // open, the sign-in has already succeeded here and the count still has to be 0.
            QCOMPARE(countRequests(*m_server, "GET", u"/api/selections"_s), 0);
            QCOMPARE(fetched.size(), 0);
            QSignalSpy loaded(&client.bank, &Services::TestBank::loaded);
            client.bank.load();
            QVERIFY(loaded.wait());
        }
        QTRY_COMPARE(fetched.size(), 1);
        // Leaves time for a wrong second request to reach the server. Without the pause, the count
        // of 1 below could be taken too early to notice it.
        QTest::qWait(100);
        QCOMPARE(countRequests(*m_server, "GET", u"/api/selections"_s), 1);
        QCOMPARE(client.catalogue.selections().size(), 2);
        // The count is unchanged from before the sign-in: releasing the parked fetch must not ask
        // for a login again.
        QCOMPARE(loginNeeded.size(), signedIn ? 0 : 2);
    }

    // The altered spellings must all miss, so a lookup that ignored case, trimmed blanks or
    // stripped braces would fail here.
    void listsASharedTestOnceAndFindsItsExactId_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<bool>("found");
        const QString id = TestSupport::CatalogueClient::textBankTestId();
        QTest::newRow("as the catalogue spells it") << id << true;
        QTest::newRow("upper case") << id.toUpper() << false;
        QTest::newRow("braces") << u"{%1}"_s.arg(id) << false;
        QTest::newRow("trailing blank") << id + u' ' << false;
        QTest::newRow("empty") << QString() << false;
    }

    void listsASharedTestOnceAndFindsItsExactId()
    {
        QFETCH(QString, testId);
        QFETCH(bool, found);
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        client.catalogue.fetchSelections();
        QVERIFY(fetched.wait());

        const QList<Models::Selection *> &selections = client.catalogue.selections();
        // Both selections offer the same test, so there are two Test objects with one id. Each
        // selection lists its own, while allTests has a single entry.
        QCOMPARE(selections.size(), 2);
        for (const Models::Selection *selection : selections)
            QCOMPARE(idsOf(selection->tests()), QStringList { TestSupport::CatalogueClient::textBankTestId() });
        QCOMPARE(idsOf(client.catalogue.allTests()), QStringList { TestSupport::CatalogueClient::textBankTestId() });

        Models::Test *test = client.catalogue.findTestById(testId);
        // Compared as a truth value because one check serves both kinds of row: a miss must give a
        // null pointer.
        QCOMPARE(test != nullptr, found);
        // The first selection's own test, not the second's.
        if (found)
            QCOMPARE(test, selections.constFirst()->tests().constFirst());
        // Asks for the last selection, so a lookup that stopped at the first one would be caught.
        QCOMPARE(client.catalogue.findSelectionById(selections.constLast()->id()), selections.constLast());
        QCOMPARE(client.catalogue.findSelectionById(selections.constLast()->id().toUpper()), nullptr);
    }

    void sortsAllTestsByNameKeepingOnePerId()
    {
        Client client;
        // Ids in the opposite order of the names, and the shared test named differently in each selection.
        client.catalogue.setSelectionsFromJson({
            selection(u"s1"_s, { test(u"c"_s, u"Alpha"_s), test(u"b"_s, u"Charlie"_s) }),
            selection(u"s2"_s, { test(u"a"_s, u"Bravo"_s), test(u"c"_s, u"Zulu"_s) }),
        });
        // By name the order is Alpha (c), Bravo (a), Charlie (b), and Zulu, the second c, is
        // dropped. Sorting by id would give a, b, c, and so would keeping Zulu instead of Alpha.
        // Leaving the catalogue's order would give c, b, a.
        QCOMPARE(idsOf(client.catalogue.allTests()), (QStringList { u"c"_s, u"a"_s, u"b"_s }));
        // The entry kept is the first selection's.
        QCOMPARE(
            client.catalogue.allTests().constFirst(), client.catalogue.selections().constFirst()->tests().constFirst());
        // The way back from a test to its selection must agree with the entry that was kept, so c
        // leads to s1 and not to s2.
        QCOMPARE(client.catalogue.findTestById(u"c"_s)->selection(), client.catalogue.selections().constFirst());
    }

    // Replaced objects live on for one more replacement, so pointers taken from the previous
    // catalogue remain usable for that long. Code that holds them across two replacements is left
    // with dangling pointers.
    void keepsReplacedSelectionsUntilTheFollowingReplacement()
    {
        Client client;
        client.catalogue.setSelectionsFromJson({ selection(u"first"_s, { test(u"t"_s, u"Test"_s) }) });
        // A QPointer turns null when its object is destroyed, which lets the test watch lifetimes
        // without touching freed memory.
        const QPointer<Models::Selection> first = client.catalogue.selections().constFirst();
        const QPointer<Models::Test> firstTest = first->tests().constFirst();

        // The test id t is used again on purpose: the lookup below must return the new object
        // although the old one with the same id is still alive.
        client.catalogue.setSelectionsFromJson({ selection(u"second"_s, { test(u"t"_s, u"Test"_s) }) });
        QVERIFY(first);
        QVERIFY(firstTest);
        QCOMPARE(first->id(), u"first"_s);
        // Lookups answer from the current catalogue only.
        QCOMPARE(client.catalogue.findSelectionById(u"first"_s), nullptr);
        QVERIFY(client.catalogue.findTestById(u"t"_s) != firstTest);

        // The third catalogue ends the first one's grace period. The checks follow without an
        // event loop in between, so the old objects have to be destroyed within this call; a
        // deferred deletion would leave both pointers set.
        client.catalogue.setSelectionsFromJson({ selection(u"third"_s, {}) });
        QVERIFY(!first);
        QVERIFY(!firstTest);
        QCOMPARE(client.catalogue.findTestById(u"t"_s), nullptr);
        QVERIFY(client.catalogue.allTests().isEmpty());
    }

    void storesAnEmptyCatalogue()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        // A catalogue stored before, which the empty one must replace.
        client.catalogue.setSelectionsFromJson({ selection(u"old"_s, { test(u"t"_s, u"Test"_s) }) });
        // Saving is a separate step here, as setSelectionsFromJson is used to fill the list in
        // memory.
        client.catalogue.saveOfflineCopy();
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, R"({"selections":[]})"));
        // The variants are scripted as empty too, to match a catalogue that offers no tests.
        m_server->script("GET", u"/api/test_variants"_s, DevServer::RouteScript::reply(200, R"({"test_variants":[]})"));
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        client.catalogue.fetchSelections();
        QVERIFY(fetched.wait());
        QVERIFY(client.catalogue.selections().isEmpty());
        QVERIFY(client.catalogue.allTests().isEmpty());
        // An empty array is not the same as a null document. The comparison tells a stored empty
        // catalogue from a missing copy, which matters because no copy makes an offline fetch
        // fail.
        QCOMPARE(client.catalogue.offlineCopy(), QJsonDocument(QJsonArray()));
    }

    // An empty failure text marks the row where a new sign-in is expected instead of a failure
    // signal. For status 403 the server's own message is passed on, while for 500 a general text
    // replaces its "Internal".
    void reportsServerErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << 500 << QByteArray(R"({"errors":[{"code":"oops","message":"Internal"}]})")
                                      << u"Server error"_s;
        QTest::newRow("refused") << 403 << QByteArray(R"({"errors":[{"code":"closed","message":"Account closed"}]})")
                                 << u"Account closed"_s;
        QTest::newRow("unauthorized, not expired")
            << 401 << QByteArray(R"({"errors":[{"code":"unauthorized","message":"No"}]})") << QString();
    }

    void reportsServerErrors()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        // Gives the service something to lose, so that the last check can show that an error
        // leaves the current catalogue in place.
        client.catalogue.setSelectionsFromJson({ selection(u"kept"_s, {}) });
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(status, body));
        QSignalSpy failures(&client.catalogue, &Services::SelectionFetcher::selectionsFetchFailure);
        QSignalSpy loginNeeded(&client.session, &Services::SessionHandler::loginNeeded);
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        // Two warnings are expected for an error: one with the status, for example
        // "selectionsFetchFailure 403", and one with the body.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"selectionsFetchFailure %1"_s.arg(status)));
        // The body is logged as indented JSON and not as it was sent, so the expected text has to
        // be formatted in the same way.
        QTest::ignoreMessage(QtWarningMsg, QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented).constData());
        client.catalogue.fetchSelections();
        if (failure.isEmpty()) {
            QTRY_COMPARE(loginNeeded.size(), 1);
        } else {
            QTRY_COMPARE(failures.size(), 1);
            QCOMPARE(failures.constFirst().constFirst().toString(), failure);
        }
        // The loop above ends at the first expected signal. The pause lets a wrong second one
        // arrive, so the exact counts below also prove that a 401 reports no failure and that
        // other errors ask for no login.
        QTest::qWait(100);
        QCOMPARE(failures.size(), failure.isEmpty() ? 0 : 1);
        QCOMPARE(loginNeeded.size(), failure.isEmpty() ? 1 : 0);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(client.catalogue.selections().constFirst()->id(), u"kept"_s);
    }

    void keepsTheOfflineCopyEncrypted()
    {
        {
            Client client;
            QVERIFY(client.signInAndFetch());
        }
        // The first client is destroyed by now, so the record read here is what a finished run
        // leaves behind.
        const QByteArray record = Misc::Settings().value(u"p"_s).toByteArray();
        QVERIFY(record.size() > 23);
        const QByteArray stored = ServerFixture::settingsFileBytes();
        // The names and the id are searched for in the raw settings file and also in the record as
        // read back, since a settings file may hold bytes in an escaped form that a plain search
        // would miss.
        for (const QByteArray &clear : { QByteArray("Reading comprehension"), QByteArray("Airline pilot selection"),
                 TestSupport::CatalogueClient::textBankTestId().toLatin1() }) {
            QVERIFY2(!stored.contains(clear), clear.constData());
            QVERIFY(!record.contains(clear));
        }

        // The next run, offline from the start.
        Client client;
        client.network.setOffline(true);
        // The sign-in has to work without a network as well, because the fetch below would
        // otherwise stay parked waiting for a session.
        QVERIFY(ServerFixture::signIn(client.session, true));
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        client.catalogue.fetchSelections();
        // Compared at once, with no waiting: offline, the copy is read and announced within
        // fetchSelections.
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(client.catalogue.selections().size(), 2);
        QCOMPARE(client.catalogue.selections().constFirst()->names().value(u"en"_s).toString(),
            u"Airline pilot selection"_s);
        QCOMPARE(idsOf(client.catalogue.allTests()), QStringList { TestSupport::CatalogueClient::textBankTestId() });
        // Reading the copy back stores the same bytes: nothing is written.
        QCOMPARE(Misc::Settings().value(u"p"_s).toByteArray(), record);
    }

    void failsOfflineWithoutACopy()
    {
        Client client;
        QVERIFY(ServerFixture::signIn(client.session));
        // Fills the list in memory without an offline copy. The test depends on this difference:
        // with a copy, the fetch below would succeed.
        client.catalogue.setSelectionsFromJson({ selection(u"kept"_s, {}) });
        client.network.setOffline(true);
        QSignalSpy failures(&client.catalogue, &Services::SelectionFetcher::selectionsFetchFailure);
        QSignalSpy fetched(&client.catalogue, &Services::SelectionFetcher::selectionsFetched);
        client.catalogue.fetchSelections();
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), u"Offline mode: could not load the tests"_s);
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(client.catalogue.selections().constFirst()->id(), u"kept"_s);
    }

    void refusesAHostileCatalogue_data()
    {
        // Adds the shared rows and has to declare the columns body and nextRun too, since none is
        // declared here and the row below fills both.
        TestSupport::addHostileListRows("selections");
        // None of the four elements can be read as a selection. Bad elements are normally left out
        // one by one, but when nothing remains the whole reply is refused instead of being taken
        // for an empty catalogue.
        QTest::newRow("nothing readable") << QByteArray(R"({"selections":[null,{"id":3},"s",[]]})") << false;
    }

    // The catalogue shown and both offline copies stay what the last good reply gave; at the next start,
    // with nothing shown yet, the offline copy is. The scene says that the catalogue is not fresh.
    void refusesAHostileCatalogue()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, nextRun);
        // Held by pointer so that it can be replaced halfway by the client of a second run.
        auto client = std::make_unique<Client>();
        QVERIFY(client->signInAndFetch());
        // Kept as plain strings, which stay valid after the client they came from is gone.
        const QStringList shown = idsOf(client->catalogue.selections());
        if (nextRun) {
            // The new client is constructed before the assignment destroys the old one, so the two
            // exist together for a moment.
            client = std::make_unique<Client>();
            QVERIFY(client->signInWithNewToken());
        }
        // Taken after any second sign-in and just before the bad reply, so a later difference can
        // come only from handling that reply.
        const QByteArray records = offlineRecords();
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, body));
        QSignalSpy failures(&client->catalogue, &Services::SelectionFetcher::selectionsFetchFailure);
        QSignalSpy variants(&client->variants, &Services::TestVariantHandler::testVariantsFetched);
        // Only this row has elements that are judged singly, so it logs four warnings, for
        // elements 0 to 3, before the refusal of the whole reply.
        if (QByteArray(QTest::currentDataTag()) == "nothing readable") {
            for (int element = 0; element < 4; ++element)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Element %1 left out: "_s.arg(element)));
        }
        expectRefusal();
        client->catalogue.fetchSelections();
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), refreshFailure);
        QCOMPARE(idsOf(client->catalogue.selections()), shown);
        // Restored from the copy, the catalogue has its variants listed from the server again.
        if (nextRun)
            QTRY_COMPARE(variants.size(), 1);
        // For a second run this is checked after the variants have arrived, so listing them again
        // must leave the same bytes in the records.
        QCOMPARE(offlineRecords(), records);
    }

    // At the next start the catalogue and then the variants trickle past the answer deadline: the offline
    // copies are shown, and the scene is told that the catalogue is not fresh.
    void showsTheOfflineCopiesWhenTheAnswersTakeTooLong()
    {
        QStringList shown;
        {
            Client first;
            QVERIFY(first.signInAndFetch());
            shown = idsOf(first.catalogue.selections());
        }
        // Declared before the client so that it is destroyed after it, although it is created only
        // once the sign-in is over.
        std::unique_ptr<TestSupport::ManualClock> clock;
        Client client;
        const QString deviceRoute = u"/api/devices/"_s + client.device.deviceId();
        // Counted beforehand because the first client's sign-in has already sent updates. One more
        // than this number means that the new sign-in's update has reached the server.
        const qsizetype deviceUpdates = countRequests(*m_server, "PUT", deviceRoute);
        QVERIFY(client.signInWithNewToken());
        // The requests of the sign-in run on real time, those of the fetch on the test's clock.
        QTRY_COMPARE(countRequests(*m_server, "PUT", deviceRoute), deviceUpdates + 1);
        clock = std::make_unique<TestSupport::ManualClock>();
        for (const QString &route : { u"/api/selections"_s, u"/api/test_variants"_s })
            m_server->script("GET", route, DevServer::RouteScript::trickled(std::chrono::seconds(1)).repeated(-1));
        QSignalSpy failures(&client.catalogue, &Services::SelectionFetcher::selectionsFetchFailure);
        QSignalSpy variants(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.catalogue.fetchSelections();
        // The order within a pass matters. The request must have arrived before the clock jumps,
        // or its deadline would start after the jump, and the warning must be announced before the
        // jump sets it off. The variants are requested only after the catalogue has been given up,
        // so each route needs its own 30 seconds, which is the 30000 ms in the warning.
        for (const QString &route : { u"/api/selections"_s, u"/api/test_variants"_s }) {
            QTRY_COMPARE(countRequests(*m_server, "GET", route), 1);
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(u"The answer to GET %1 has not come whole within 30000 ms: given up"_s.arg(route)));
            clock->advance(std::chrono::seconds(30));
        }
        // Two answers were given up but only one failure is reported: the variants' timeout must
        // not count as a second catalogue failure.
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.constFirst().constFirst().toString(), refreshFailure);
        QCOMPARE(idsOf(client.catalogue.selections()), shown);
        QCOMPARE(variants.size(), 1);
        QVERIFY(!client.variants.testVariants().isEmpty());
    }

    // One bad selection costs only itself: the others are shown and stored.
    void leavesOutTheSelectionsThatDoNotRead()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        // Takes the readable selection from catalogueOf, whose test leads to a variants request.
        // The signal awaited below depends on that.
        const QJsonObject good = QJsonDocument::fromJson(catalogueOf(u"good"_s)).object();
        // The readable entry sits at index 2, between broken ones, so the test shows that reading
        // goes on after an error. The other four fail in different ways: null, a number as id,
        // text in place of the tests array, and a null inside that array.
        QJsonArray selections { QJsonValue::Null, QJsonObject { { "id"_L1, 5 } },
            good.value("selections"_L1).toArray().at(0),
            QJsonObject { { "id"_L1, u"bad tests"_s }, { "tests"_L1, u"[]"_s } },
            QJsonObject { { "id"_L1, u"a null test"_s }, { "tests"_L1, QJsonArray { QJsonValue::Null } } } };
        m_server->script("GET", u"/api/selections"_s,
            DevServer::RouteScript::reply(
                200, QJsonDocument(QJsonObject { { "selections"_L1, selections } }).toJson()));
        // The numbers are positions in the reply, counted from 0 and including the good entry,
        // which is why 2 is missing from these warnings. A fault inside a selection also names its
        // place, as in tests[0].
        QTest::ignoreMessage(QtWarningMsg, "Element 0 left out: null, not an object");
        QTest::ignoreMessage(QtWarningMsg, "Element 1 left out: id is a number, not text");
        QTest::ignoreMessage(QtWarningMsg, "Element 3 left out: tests is text, not an array");
        QTest::ignoreMessage(QtWarningMsg, "Element 4 left out: tests[0]: null, not an object");
        QSignalSpy variants(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        client.catalogue.fetchSelections();
        // The variants come after the catalogue, so once they are here the new catalogue can be
        // checked both in memory and in its stored copy.
        QTRY_COMPARE(variants.size(), 1);
        QCOMPARE(idsOf(client.catalogue.selections()), QStringList { u"good"_s });
        QCOMPARE(idsOf(client.catalogue.allTests()), QStringList { TestSupport::CatalogueClient::textBankTestId() });
        QCOMPARE(storedIds(client.catalogue), QStringList { u"good"_s });
    }

    // Good and hostile replies in turn: the catalogue shown and its copy are always the last good one, and a
    // hostile reply rewrites neither record.
    void keepsTheLastGoodCatalogueThroughHostileReplies()
    {
        Client client;
        QVERIFY(client.signInAndFetch());
        const QList<TestSupport::HostileBody> hostile = TestSupport::hostileBodies("selections");
        QSignalSpy failures(&client.catalogue, &Services::SelectionFetcher::selectionsFetchFailure);
        QSignalSpy variants(&client.variants, &Services::TestVariantHandler::testVariantsFetched);
        QStringList lastGood = idsOf(client.catalogue.selections());
        // Even rounds send a hostile body and odd rounds a good catalogue, so there are two rounds
        // for each body. Round 4, for example, uses the body at index 2, and round 5 sends a
        // catalogue with the id "round 5".
        for (int round = 0; round < 2 * hostile.size(); ++round) {
            const QByteArray records = offlineRecords();
            if (round % 2 == 0) {
                m_server->script(
                    "GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, hostile.at(round / 2).body));
                expectRefusal();
                // The spies collect over all rounds, so each round waits for one signal more than
                // it started with.
                const qsizetype failed = failures.size();
                client.catalogue.fetchSelections();
                QTRY_COMPARE(failures.size(), failed + 1);
                QCOMPARE(offlineRecords(), records);
            } else {
                // A new id in each good round makes the stored catalogue differ from the one
                // before, so an unchanged record means that saving did not happen.
                const QString id = u"round %1"_s.arg(round);
                m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, catalogueOf(id)));
                const qsizetype listed = variants.size();
                client.catalogue.fetchSelections();
                // Waits for the variants and not just for the catalogue. Otherwise their record
                // could still be written after the next round has taken its snapshot, and a
                // hostile reply would be blamed for the change.
                QTRY_COMPARE(variants.size(), listed + 1);
                lastGood = QStringList { id };
                QVERIFY(offlineRecords() != records);
            }
            QCOMPARE(idsOf(client.catalogue.selections()), lastGood);
            QCOMPARE(storedIds(client.catalogue), lastGood);
            // After a hostile round these are still the variants of the last good one: a refused
            // catalogue must not empty them.
            QVERIFY(!client.variants.testVariants().isEmpty());
        }
    }

private:
};

// Runs without a GUI; a core application supplies the event loop that the network and the signal
// spies need. The moc file is included below because the test class, with its Q_OBJECT, is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(SelectionFetcherTest)
#include "selection_fetcher_test.moc"
