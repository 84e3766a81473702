/*
 * Runs the instance service against a test server and checks what reached it, what it stored, and
 * what waits in the client's queue of unsent results. Each test builds one or more Run objects,
 * signs in, creates an instance and ends it, then reads the server's recorded requests and
 * records. The queue is kept in settings that outlive a Run, so destroying one and building
 * another stands for a restart. Fetching the last results is also what sends the queue, so the
 * sign-in helper is enough to drain it. Server scripts replace chosen answers to bring about
 * refusals, lost answers and expired sessions.
 */
#include "services/instance_handler.h"

#include <limits>
#include <memory>
#include <set>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "core/benchmark_instance.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "devserver/server.h"
#include "misc/secure_store.h"
#include "misc/settings.h"
#include "models/instance.h"
#include "models/test_variant.h"
#include "models/user.h"
#include "support/message_capture.h"
#include "support/catalogue_client.h"
#include "support/deferred_deletions.h"
#include "support/fake_engine_lookups.h"
#include "support/ids_of.h"
#include "support/question_tree.h"
#include "services/network_manager.h"
#include "support/server_fixture.h"
#include "support/server_test.h"
#include "support/sum_kind.h"

using namespace Qt::StringLiterals;
using TestSupport::idsOf;
using TestSupport::QuestionTree;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

// The script column of storesWhatEachAnswerTells_data needs this type in the meta-type system,
// because Qt Test stores the values of a data row by their meta-type.
Q_DECLARE_METATYPE(DevServer::RouteScript)

namespace {

// Registered by init() next to the demo account, for the test where results of one account must
// not go out while another one is signed in.
const QString otherMail = u"second@trivola.test"_s;
const QString otherPassword = u"second-pilot"_s;

// One run of the program: the catalogue and variant services with the instance service, wired as the
// application wires them. A "restart" is a new run over the same settings and server.
struct Run : TestSupport::CatalogueClient
{
    // The base class is built before the instances member and destroyed after it, so the pointers
    // handed over here stay valid for the service's whole life.
    Run()
        : instances(&network, &catalogue, &session, &variants, &device)
    {
        // Once the selections arrive the last results are fetched, and that fetch sends pending
        // results too. A test that calls signInAndFetch therefore triggers the resend without
        // asking for it.
        QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
            &Services::InstanceHandler::fetchLastInstances);
        // Runs after each fetch of the variants, not just the first, so starting a variant once
        // has to be ensured inside the service. startsTheVariantOfTheCommandLineOnce fetches twice
        // for this reason.
        QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &instances,
            &Services::InstanceHandler::autostartInstance);
    }

    Services::InstanceHandler instances;
};

// Signs in (staying signed in) and waits for the catalogue, the variants and the last results, read or not.
bool signInAndFetch(Run &run, const QString &mail = DevServer::Server::demoMail(),
    const QString &password = DevServer::Server::demoPassword())
{
    // The spies exist before the sign-in so that no signal can slip by. The wait ends when the
    // variants are there and the last results have either come or failed: a test with an
    // unreadable answer must get through here as well.
    QSignalSpy variants(&run.variants, &Services::TestVariantHandler::testVariantsFetched);
    QSignalSpy fetched(&run.instances, &Services::InstanceHandler::lastInstancesFetched);
    QSignalSpy unread(&run.instances, &Services::InstanceHandler::lastInstancesFetchFailure);
    if (!ServerFixture::signIn(run.session, true, { mail, password }))
        return false;
    run.catalogue.fetchSelections();
    // The token too, so that a later run can sign in offline.
    return QTest::qWaitFor(
        [&] {
            return !variants.isEmpty() && !(fetched.isEmpty() && unread.isEmpty())
                && !run.session.authTokenId().isEmpty();
        },
        10000);
}

// Offline: the sign-in of the stored token and the offline copies.
bool signInOffline(Run &run)
{
    // Set before the sign-in, since it decides whether the stored token or the server is used. The
    // token and the copies must have been left by an earlier online run over the same settings.
    run.network.setOffline(true);
    QSignalSpy variants(&run.variants, &Services::TestVariantHandler::testVariantsFetched);
    if (!ServerFixture::signIn(run.session, true))
        return false;
    run.catalogue.fetchSelections();
    // Nothing is waited for: offline, the copies are read and the signal is emitted within the
    // call above. A false result means that no variants came out of the copies.
    return !variants.isEmpty();
}

// Back online after an offline start, the program signs in for real: the catalogue of the offline copy is
// fetched anew, and the results that waited meanwhile are sent.
bool signInOnlineAgain(Run &run)
{
    // Returns once no result is left waiting, so the caller goes on from an empty queue. When
    // nothing was pending the wait ends at its first look. The sign-in comes first in the
    // condition, and its failure skips the wait.
    return ServerFixture::signIn(run.session, true)
        && QTest::qWaitFor([&run] { return run.instances.pendingInstances().isEmpty(); }, 10000);
}

bool create(Run &run, Models::TestVariant *variant)
{
    // Both outcomes can be emitted inside createInstance itself, for instance offline, so the
    // spies come first and the condition is tested before any waiting. A failure ends the wait
    // early and gives false, as does a silence of 10 seconds.
    QSignalSpy created(&run.instances, &Services::InstanceHandler::instanceCreated);
    QSignalSpy failed(&run.instances, &Services::InstanceHandler::instanceCreationFailure);
    run.instances.createInstance(nullptr, variant);
    return QTest::qWaitFor([&] { return !created.isEmpty() || !failed.isEmpty(); }, 10000) && !created.isEmpty();
}

// Runs the current instance to its end; true once the scene has heard how its result went.
bool finish(Run &run, bool abandon = false)
{
    // A failed submission also gives true, so a test that cares about the outcome keeps its own
    // spy. Do not use this helper where neither signal is due, such as with an expired session or
    // a run without questions: it would wait the full 10 seconds and return false.
    QSignalSpy submitted(&run.instances, &Services::InstanceHandler::instanceSubmitted);
    QSignalSpy failed(&run.instances, &Services::InstanceHandler::instanceSubmitFailure);
    // Needs a create() that succeeded before it, as the pointer is used unchecked. Some tests have
    // loaded the instance already, so load() gets called a second time here.
    Core::Instance *instance = run.instances.coreInstance();
    instance->load();
    instance->start();
    if (abandon)
        instance->abandon();
    else
        instance->finish();
    return QTest::qWaitFor([&] { return !submitted.isEmpty() || !failed.isEmpty(); }, 10000);
}

bool fetchLastInstances(Run &run)
{
    // The wait counts a signal that arrives after it has begun, which suits an answer from the
    // network. A failed fetch emits another signal and shows here as false after 10 seconds.
    QSignalSpy fetched(&run.instances, &Services::InstanceHandler::lastInstancesFetched);
    run.instances.fetchLastInstances();
    return fetched.wait(10000);
}

// The results that reached the server: the puts of an instance and the posts of a whole record.
qsizetype resultRequests(const DevServer::Server &server)
{
    // Creations are posted to the same path as whole records, so the path is not enough to tell
    // them apart. A creation carries just the variant's id, while a record made offline has its
    // seed. An online run thus sends one POST and one PUT but counts as 1.
    qsizetype count = 0;
    const QList<DevServer::RecordedRequest> requests = server.requests();
    for (const DevServer::RecordedRequest &request : requests) {
        const bool put = request.method == "PUT" && request.path.startsWith("/api/instances/"_L1);
        const bool post = request.method == "POST" && request.path == "/api/instances"_L1
            && request.json().value("instance"_L1).toObject().contains("seed"_L1);
        count += put || post ? 1 : 0;
    }
    return count;
}

// The key of the pending results: the device id alone.
Misc::SecureStore pendingStore(const Run &run)
{
    // The second source gives a fixed value and reports no changes, so the same entry opens
    // whoever is signed in. The arguments must match those the service uses for its own store, or
    // the helpers below would look at another entry.
    return Misc::SecureStore(Misc::SecureStore::Identifier::of(&run.device, &Services::DeviceHandler::deviceId,
                                 &Services::DeviceHandler::deviceIdChanged),
        { [] { return QString(); }, [](std::function<void()>) { return QMetaObject::Connection(); } }, u'i');
}

// The stored pending results, read as the next run reads them.
QJsonArray storedPendingResults(const Run &run)
{
    // A store without a document, or with something other than an array, reads as an empty array.
    // A size of 0 therefore means that nothing is queued.
    return pendingStore(run).document().array();
}

void storePendingResults(const Run &run, const QJsonArray &results)
{
    // Replaces the whole stored list. A Run that exists already has read its queue, so the results
    // given here take effect with the next Run.
    pendingStore(run).setDocument(QJsonDocument(results));
}

} // namespace

// Qt Test calls initTestCase once, and init and cleanup around each test function and each row of
// its data. The lookups and the question kind are shared by the tests, so a test that changes them
// has to put them back.
class InstanceHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    // Ties the question kind to the id of the text bank test, whose variants the tests run.
    // Without it, creation would end as in reportsCreationFailures, with no such test in the
    // catalogue.
    void initTestCase() { m_lookups.addKind(&m_kind, TestSupport::CatalogueClient::textBankTestId()); }

    void init()
    {
        // The base class goes first because the account below is added to the server it provides.
        ServerTest::init();
        m_otherUserId = m_server->addAccount(otherMail, otherPassword, u"Second Pilot"_s);
    }

    void cleanup()
    {
        // Objects released with a delayed deletion go while the server fixture still stands, so
        // none of them is left over for the next test.
        TestSupport::runDeferredDeletions();
        ServerTest::cleanup();
    }

    void createsNothingWithoutAVariant()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        // Counted after the sign-in, whose own requests must not enter the comparison. The short
        // wait further down gives a wrongly sent request the time to show up.
        const qsizetype before = m_server->requests().size();
        QSignalSpy created(&run.instances, &Services::InstanceHandler::instanceCreated);
        QSignalSpy failed(&run.instances, &Services::InstanceHandler::instanceCreationFailure);
        run.instances.createInstance(nullptr, nullptr);
        run.instances.destroyInstance();
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), before);
        QVERIFY(created.isEmpty() && failed.isEmpty());
        QCOMPARE(run.instances.coreInstance(), nullptr);
    }

    // Created by the server, run, and its result put once to its id; the scene hears of it.
    void runsAnInstanceOnline()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        Models::TestVariant *variant = run.variantNamed(u"Quick practice"_s);
        QVERIFY(variant);
        QSignalSpy modelChanged(&run.instances, &Services::InstanceHandler::instanceModelChanged);
        QSignalSpy instanceChanged(&run.instances, &Services::InstanceHandler::instanceChanged);
        QVERIFY(create(run, variant));
        // The creation is the last request because create() returns on its answer. Its body names
        // the variant and nothing else: the seed is the server's choice and comes back in the
        // model.
        const QJsonObject creation = m_server->requests().constLast().json();
        QCOMPARE(
            creation, (QJsonObject { { "instance"_L1, QJsonObject { { "test_variant_id"_L1, variant->id() } } } }));
        QCOMPARE(modelChanged.size(), 1);
        QCOMPARE(instanceChanged.size(), 1);
        Models::Instance *model = run.instances.instanceModel();
        const QString id = model->id();
        QVERIFY(!id.isEmpty());
        Core::Instance *instance = run.instances.coreInstance();
        QCOMPARE(instanceChanged.constFirst().constFirst().value<Core::Instance *>(), instance);
        QCOMPARE(instance->testVariant(), variant);
        // The three minutes of the variant itself, as no time is forced here. The other tests
        // compare with the same number.
        QCOMPARE(instance->allottedTime(), qint64(180000));

        // The server's seed makes the questions: the same as an instance of that seed built here.
        Core::Instance twin(variant, quint64(model->seed()));
        // The twin is built from the same variant and the seed in the model, without the service.
        // Equal fingerprints after loading both show that variant and seed alone determine the
        // questions.
        twin.load();
        instance->load();
        QCOMPARE(QuestionTree::fingerprint(instance), QuestionTree::fingerprint(&twin));

        // The spy starts after the creation, so the single message it must hold belongs to the put
        // of the result.
        QSignalSpy loading(&run.network, &Services::NetworkManager::requestLoading);
        QVERIFY(finish(run));
        QCOMPARE(countRequests(*m_server, "PUT", u"/api/instances/"_s + id), 1);
        QCOMPARE(loading.size(), 1);
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Calculating your result"_s);
        const QJsonObject sent = m_server->requests().constLast().json().value("instance"_L1).toObject();
        QCOMPARE(sent.value("finished"_L1), QJsonValue(true));
        QCOMPARE(sent.value("max_score"_L1).toInt(), int(instance->maxScore()));
        QCOMPARE(sent.value("score"_L1).toInt(), instance->score());
        // Of 180000 ms at least 170000 must be left, which allows ten seconds for a slow machine.
        // A value that had been sent as zero or as elapsed time would fail.
        QVERIFY(sent.value("remaining_time_ms"_L1).toInt() > 170000);
        // The server's record replaces the model.
        QCOMPARE(modelChanged.size(), 2);
        // Anything that kept the old model pointer now has an outdated one: the answer brings a
        // new object with the same id. The core instance, in contrast, is the one that ran.
        QVERIFY(run.instances.instanceModel() != model);
        QCOMPARE(run.instances.instanceModel()->id(), id);
        QVERIFY(run.instances.instanceModel()->submittedAt().isValid());
        QVERIFY(run.instances.pendingInstances().isEmpty());
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 1);
    }

    // Abandoning then finishing, finishing twice, a timeout after the end or a scene's own call:
    // one result.
    void reportsOneResultWhateverEndsTheRun()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        const QString id = run.instances.instanceModel()->id();
        QSignalSpy loading(&run.network, &Services::NetworkManager::requestLoading);
        // The abandonment is the first end and the one that counts: the record keeps finished as
        // false although finish() is called twice afterwards. The direct call of submitInstance
        // must not add a second put either.
        QVERIFY(finish(run, true));
        run.instances.coreInstance()->finish();
        run.instances.coreInstance()->finish();
        run.instances.submitInstance();
        QTest::qWait(200);
        QCOMPARE(countRequests(*m_server, "PUT", u"/api/instances/"_s + id), 1);
        // An abandoned result is not waited for.
        QVERIFY(loading.isEmpty());
        QCOMPARE(m_server->instances().records().constFirst().json.value("finished"_L1), QJsonValue(false));
    }

    void forcesTheSeedAndTheTime()
    {
        Run run;
        // Both values are set before the sign-in and hold for later creations of this service, not
        // just for the next one.
        run.instances.setForcedSeed(42);
        run.instances.setForcedAllottedTime(30000);
        QVERIFY(signInAndFetch(run));
        Models::TestVariant *variant = run.variantNamed(u"Default variant"_s);
        QVERIFY(create(run, variant));
        Core::Instance *instance = run.instances.coreInstance();
        // The smaller of the forced time and the variant's time is used. Here 30000 ms wins;
        // further down 3600000 ms is forced on a variant of 180000 ms and the result is 180000.
        QCOMPARE(instance->allottedTime(), qint64(30000));
        instance->load();
        Core::Instance twin(variant, 42);
        twin.load();
        QCOMPARE(QuestionTree::fingerprint(instance), QuestionTree::fingerprint(&twin));
        // The record keeps the server's seed.
        QVERIFY(run.instances.instanceModel()->seed() != 42);
        // Kept as bytes, since the comparison comes from another Run with its own variant objects.
        const QByteArray first = QuestionTree::fingerprint(instance);

        // Another run of the program with the same seed makes the same questions.
        auto next = std::make_unique<Run>();
        next->instances.setForcedSeed(42);
        QVERIFY(signInAndFetch(*next));
        QVERIFY(create(*next, next->variantNamed(u"Default variant"_s)));
        next->instances.coreInstance()->load();
        QCOMPARE(QuestionTree::fingerprint(next->instances.coreInstance()), first);
        // A forced time longer than the variant's leaves the variant's.
        next->instances.setForcedAllottedTime(3600000);
        QVERIFY(create(*next, next->variantNamed(u"Quick practice"_s)));
        QCOMPARE(next->instances.coreInstance()->allottedTime(), qint64(180000));
    }

    void logsTheForcedSeed()
    {
        Run run;
        // The largest value of 64 bits without a sign. Handled as a signed number anywhere on the
        // way to the log it would read -1, and the expected message would not appear.
        QTest::ignoreMessage(QtInfoMsg, "Will use the seed 18446744073709551615 for all tests");
        run.instances.setForcedSeed(18446744073709551615ULL);
    }

    // Made here, queued encrypted, kept over a restart, and sent once after the next fetch of the
    // last results; the queue is then empty.
    void queuesAnOfflineResultUntilTheNextFetch()
    {
        // Held by a pointer so that reset() can end this run before the next one is built, in the
        // order of a real restart.
        auto run = std::make_unique<Run>();
        // The first sign-in is online because the offline part needs a catalogue, variants and an
        // account to attach the result to.
        QVERIFY(signInAndFetch(*run));
        const QString userId = run->session.user()->id();
        run->network.setOffline(true);
        const qsizetype before = m_server->requests().size();
        QSignalSpy submitted(&run->instances, &Services::InstanceHandler::instanceSubmitted);
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        const qint64 seed = run->instances.instanceModel()->seed();
        QVERIFY(run->instances.instanceModel()->offline());
        QVERIFY(seed >= 0);
        QVERIFY(finish(*run));
        // Offline, the scene is told that the result was submitted as soon as it is queued. The
        // request count, unchanged since going offline, shows that nothing was sent.
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(m_server->requests().size(), before);
        const QJsonArray stored = storedPendingResults(*run);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first()["seed"_L1].toInteger(), seed);
        QCOMPARE(stored.first()["owner_id"_L1].toString(), userId);
        QCOMPARE(stored.first()["finished"_L1], QJsonValue(true));
        // Encrypted at rest.
        const QByteArray settings = ServerFixture::settingsFileBytes();
        // Looks for a field name and for the digits of the seed in the raw settings file. Either
        // one would give away that the queue had been written as plain JSON.
        QVERIFY(!settings.contains("test_variant_id"));
        QVERIFY(!settings.contains(QByteArray::number(seed)));

        run.reset();
        TestSupport::runDeferredDeletions();
        run = std::make_unique<Run>();
        // The queue is read when the service is built, before any sign-in. Sending waits for the
        // fetch of the last results after it.
        QCOMPARE(run->instances.pendingInstances().size(), 1);
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        // Tried repeatedly because it is the store that is read here, not the queue in memory
        // checked above. Both must end empty, or a later run would send the result again.
        QTRY_COMPARE(storedPendingResults(*run).size(), 0);
        QCOMPARE(resultRequests(*m_server), 1);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 1);
        QVERIFY(records.constFirst().madeOffline);
        QCOMPARE(records.constFirst().json.value("seed"_L1).toInteger(), seed);
        QCOMPARE(records.constFirst().userId, userId);

        // Later fetches send nothing more.
        QVERIFY(fetchLastInstances(*run));
        QVERIFY(fetchLastInstances(*run));
        QTest::qWait(100);
        QCOMPARE(resultRequests(*m_server), 1);
    }

    // A seed made here is never negative, whatever the random bytes.
    void makesNonNegativeOfflineSeeds()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        run.network.setOffline(true);
        Models::TestVariant *variant = run.variantNamed(u"Quick practice"_s);
        // If the sign bit were left to chance, each seed would be negative half of the time, so 64
        // good ones in a row would come about once in 2^64 tries.
        for (int i = 0; i < 64; ++i) {
            QVERIFY(create(run, variant));
            QVERIFY2(run.instances.instanceModel()->seed() >= 0, qPrintable(QString::number(i)));
        }
        TestSupport::runDeferredDeletions();
    }

    // Made offline and finished after the connection came back: posted whole, and the reply becomes
    // the current record.
    void postsTheCurrentOfflineResultWhenOnline()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        run.network.setOffline(true);
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        // The connection returns between the creation and the end. The instance still has no id
        // from the server to put to, so its result has to go out as a post of the whole record.
        run.network.setOffline(false);
        QSignalSpy submitted(&run.instances, &Services::InstanceHandler::instanceSubmitted);
        QVERIFY(finish(run));
        QVERIFY(submitted.size() == 1 || submitted.wait());
        QCOMPARE(resultRequests(*m_server), 1);
        // An instance made offline has no id of its own. One that is not empty shows that the
        // record in the server's reply has replaced the model.
        QVERIFY(!run.instances.instanceModel()->id().isEmpty());
        QVERIFY(run.instances.pendingInstances().isEmpty());
        QVERIFY(fetchLastInstances(run));
        QTest::qWait(100);
        QCOMPARE(resultRequests(*m_server), 1);
    }

    void dropsAnIncompatibleOfflineResult()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        run->network.setOffline(true);
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        QVERIFY(finish(*run));
        run.reset();
        TestSupport::runDeferredDeletions();

        // Higher than the version of this program, so the server answers the post of an offline
        // result with 400. Unlike the refusals in retriesAfterARefusal, this one ends the wait of
        // the result.
        m_server->instances().setMinimumOfflineVersion(u"99.0.0"_s);
        run = std::make_unique<Run>();
        QSignalSpy failed(&run->instances, &Services::InstanceHandler::instanceSubmitFailure);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Instance submit error: 400 "_s));
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        // The refused result came from an earlier run, so no scene is waiting for it: it leaves
        // the queue with a warning in the log and without a failure signal.
        QVERIFY(failed.isEmpty());
        QCOMPARE(storedPendingResults(*run).size(), 0);
        QVERIFY(m_server->instances().records().isEmpty());

        // The same refusal of the current result is the scene's to show.
        run->network.setOffline(true);
        // This time the refused result belongs to the current instance. The failure is reported
        // with a message for the candidate and the model concerned, and again nothing stays
        // queued.
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        run->network.setOffline(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Instance submit error: 400 "_s));
        QVERIFY(finish(*run));
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(failed.constFirst().at(0).toString().contains(u"no longer supported"_s));
        QCOMPARE(failed.constFirst().at(1).value<Models::Instance *>(), run->instances.instanceModel());
        QVERIFY(run->instances.pendingInstances().isEmpty());
    }

    // A negative seed cannot be a result of this program's: dropped unsent. Any other one, 0 included, is sent.
    void sendsOnlyResultsOfValidSeeds_data()
    {
        QTest::addColumn<qint64>("seed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("negative") << qint64(-5) << false;
        QTest::newRow("zero") << qint64(0) << true;
        // The largest value, 9223372036854775807, needs all 63 bits. Passed through a
        // floating-point number, which is exact up to 2^53, it would change on its way through the
        // store or the request, and the search by seed at the end of the test would miss it.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << true;
    }

    void sendsOnlyResultsOfValidSeeds()
    {
        QFETCH(qint64, seed);
        QFETCH(bool, sent);
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        const QString userId = run->session.user()->id();
        // Written by hand, as create() makes no negative seed. The owner has to be the account
        // that signs in below, or the result would be held back for that reason and not for its
        // seed.
        const QJsonObject result { { "test_variant_id"_L1, run->variantNamed(u"Quick practice"_s)->id() },
            { "app_version"_L1, u"26.9.814"_s }, { "seed"_L1, seed }, { "owner_id"_L1, userId } };
        storePendingResults(*run, { result });
        run.reset();
        run = std::make_unique<Run>();
        // The negative seed is loaded like the others: it is sorted out when the queue is about to
        // be sent, not when it is read.
        QCOMPARE(run->instances.pendingInstances().size(), 1);
        if (!sent)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Garbage seed: %1"_s.arg(seed)));
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        QTest::qWait(100);
        QCOMPARE(resultRequests(*m_server), sent ? 1 : 0);
        QCOMPARE(storedPendingResults(*run).size(), 0);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        // Looks for the exact seed among the server's records, so a result stored with an altered
        // seed counts as missing.
        QCOMPARE(std::ranges::count_if(
                     records, [seed](const auto &record) { return record.json.value("seed"_L1).toInteger() == seed; }),
            sent ? 1 : 0);
    }

    // What each answer to a send leaves in the queue: a refusal says that the server did not apply the
    // result, while after a server error or no answer it may have. Then the next fetch settles it, and the
    // server holds the result once.
    void storesWhatEachAnswerTells_data()
    {
        QTest::addColumn<DevServer::RouteScript>("script");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("maybeApplied");
        // The last column is what the stored entry must say. Refusals such as 403 and 429 give
        // false; the 5xx answers and the lost ones give true, whether or not the server applied
        // the result, because the client cannot tell the two apart.
        QTest::newRow("forbidden") << DevServer::RouteScript::reply(403, "{}") << u"Instance submit error: 403 {}"_s
                                   << false;
        QTest::newRow("too many requests")
            << DevServer::RouteScript::reply(429, "{}") << u"Instance submit error: 429 {}"_s << false;
        QTest::newRow("server error") << DevServer::RouteScript::reply(500, "{}") << u"Instance submit error: 500 {}"_s
                                      << true;
        QTest::newRow("unavailable") << DevServer::RouteScript::reply(503, "{}") << u"Instance submit error: 503 {}"_s
                                     << true;
        QTest::newRow("applied, then 500")
            << DevServer::RouteScript::appliedThenFailed(500) << u"Instance submit error: 500 {}"_s << true;
        // Repeated without end, because the network access manager may resend a put by itself
        // after a dropped connection. A single drop could be hidden by that resend. No warning is
        // expected in this row, hence the empty text.
        QTest::newRow("dropped connection")
            << DevServer::RouteScript::droppedConnection().repeated(-1) << QString() << true;
        QTest::newRow("applied, then dropped") << DevServer::RouteScript::appliedThenDropped() << QString() << true;
    }

    void storesWhatEachAnswerTells()
    {
        QFETCH(DevServer::RouteScript, script);
        QFETCH(QString, warning);
        QFETCH(bool, maybeApplied);
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        const QString path = u"/api/instances/"_s + run.instances.instanceModel()->id();
        // Scripted after the creation, because the path holds the id that the server has just
        // given.
        m_server->script("PUT", path, script);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(finish(run));
        // Until the client has seen the connection close.
        QTest::qWait(300);
        const QJsonArray stored = storedPendingResults(run);
        QCOMPARE(stored.size(), 1);
        // The flag decides what the next fetch does. A result marked true is first looked for
        // among the server's last results and sent if it is not there; one marked false can be
        // sent straight away.
        QCOMPARE(stored.first()["maybe_applied"_L1].toBool(), maybeApplied);

        m_server->clearScripts();
        QVERIFY(fetchLastInstances(run));
        QTRY_VERIFY(run.instances.pendingInstances().isEmpty());
        QTest::qWait(100);
        QCOMPARE(storedPendingResults(run).size(), 0);
        // One in every row, by different ways: a result that was applied is recognised and not
        // sent again, and one that was not is sent now.
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 1);
    }

    // No answer: queued like an offline result, and the scene hears that it is safe.
    void queuesAResultThatGetsNoAnswer()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        const QString path = u"/api/instances/"_s + run.instances.instanceModel()->id();
        // Every attempt, the access manager's own resend of a put included.
        m_server->script("PUT", path, DevServer::RouteScript::droppedConnection().repeated(-1));
        QSignalSpy submitted(&run.instances, &Services::InstanceHandler::instanceSubmitted);
        QVERIFY(finish(run));
        // Without an answer the scene gets the success signal, just as it does offline, because
        // the result is stored and will be sent later. The server's own count of results is still
        // 0 at this point.
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(run.instances.pendingInstances().size(), 1);
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 0);

        m_server->clearScripts();
        // Counted here because the number of puts so far depends on how often the access manager
        // tried. The comparison below allows exactly one more for the fetch.
        const qsizetype attempts = countRequests(*m_server, "PUT", path);
        QVERIFY(fetchLastInstances(run));
        QTRY_VERIFY(run.instances.pendingInstances().isEmpty());
        QCOMPARE(countRequests(*m_server, "PUT", path), attempts + 1);
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 1);
        // Accepted later, the result still becomes the current record.
        QVERIFY(run.instances.instanceModel()->submittedAt().isValid());
    }

    // A server error, or a refusal other than "incompatible version", may pass later: the result waits,
    // retried at the next fetch or by the scene, until accepted.
    void retriesAfterARefusal_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("too many requests") << 429;
        QTest::newRow("timed out") << 408;
        QTest::newRow("forbidden") << 403;
    }

    void retriesAfterARefusal()
    {
        QFETCH(int, status);
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        const QString path = u"/api/instances/"_s + run.instances.instanceModel()->id();
        // Two refusals are prepared: the first for finish() and the second for the scene's retry.
        // The put that follows the fetch is the third and gets the server's real answer, which
        // gives the 3 puts counted below.
        m_server->script("PUT", path, DevServer::RouteScript::reply(status, "{}").repeated(2));
        QSignalSpy failed(&run.instances, &Services::InstanceHandler::instanceSubmitFailure);
        const QRegularExpression refused(u"^Instance submit error: %1 "_s.arg(status));
        // One expected message covers one occurrence, so it is registered again before the retry.
        QTest::ignoreMessage(QtWarningMsg, refused);
        QVERIFY(finish(run));
        QCOMPARE(failed.size(), 1);
        if (status == 500)
            QCOMPARE(failed.constFirst().at(0).toString(), u"Server error"_s);
        QCOMPARE(run.instances.pendingInstances().size(), 1);

        QTest::ignoreMessage(QtWarningMsg, refused);
        // The failure signal carries the model to retry, which is how a scene knows which result
        // to pass back.
        run.instances.retryInstanceSubmit(failed.constFirst().at(1).value<Models::Instance *>());
        QVERIFY(failed.wait());
        // A further attempt without the scene: the fetch sends what is still pending, and this
        // time no refusal is left in the script.
        QVERIFY(fetchLastInstances(run));
        QTRY_VERIFY(run.instances.pendingInstances().isEmpty());
        QCOMPARE(countRequests(*m_server, "PUT", path), 3);
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 1);

        // Accepted: nothing more to retry.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Cannot retry an instance that is no longer pending"_s));
        run.instances.retryInstanceSubmit(run.instances.instanceModel());
    }

    // Refused as expired, the result goes again with the same body after the next sign-in.
    void resendsAfterTheSessionExpired()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        const QString path = u"/api/instances/"_s + run.instances.instanceModel()->id();
        m_server->script("PUT", path, DevServer::RouteScript::expiredSession());
        QSignalSpy loginNeeded(&run.session, &Services::SessionHandler::loginNeeded);
        QSignalSpy submitted(&run.instances, &Services::InstanceHandler::instanceSubmitted);
        // Done step by step instead of with finish(), since an expired session brings neither
        // success nor failure until someone signs in, and finish() waits for one of them.
        Core::Instance *instance = run.instances.coreInstance();
        instance->load();
        instance->start();
        instance->finish();
        QVERIFY(loginNeeded.wait());
        QVERIFY(submitted.isEmpty());
        // Signing in is all it takes: the held request goes out again by itself. The fetch further
        // down makes sure that the queue does not send it once more.
        QVERIFY(ServerFixture::signIn(run.session, true));
        QVERIFY(submitted.wait());
        QVERIFY(fetchLastInstances(run));
        QTest::qWait(100);
        QList<QByteArray> bodies;
        for (const DevServer::RecordedRequest &request : m_server->requests()) {
            if (request.method == "PUT" && request.path == path)
                bodies.append(request.body);
        }
        QCOMPARE(bodies.size(), 2);
        // The same bytes both times, so the remaining time is the one measured at the end of the
        // run. The minutes spent on signing in do not change it.
        QCOMPARE(bodies.at(0), bodies.at(1));
        QCOMPARE(m_server->instances().records().constFirst().resultCount, 1);
        QVERIFY(run.instances.pendingInstances().isEmpty());
    }

    // A second fetch before the answer to the first resend sends nothing more.
    void sendsAPendingResultOnceAtATime()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        run->network.setOffline(true);
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        QVERIFY(finish(*run));
        run->network.setOffline(false);
        // The reply repeats the seed of the result, as the server's record of it would, along with
        // an id given by the server.
        const QJsonObject accepted { { "instance"_L1,
            QJsonObject { { "id"_L1, u"accepted-id"_s }, { "seed"_L1, run->instances.instanceModel()->seed() } } } };
        // Half a second keeps the first post unanswered while the second fetch completes. The
        // result is still in the queue then, and being there must not be enough to send it again.
        m_server->script("POST", u"/api/instances"_s,
            DevServer::RouteScript::reply(201, QJsonDocument(accepted).toJson())
                .delayedBy(std::chrono::milliseconds(500)));
        QSignalSpy fetched(&run->instances, &Services::InstanceHandler::lastInstancesFetched);
        run->instances.fetchLastInstances();
        run->instances.fetchLastInstances();
        QTRY_COMPARE(fetched.size(), 2);
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        QCOMPARE(resultRequests(*m_server), 1);
    }

    // The results of one account are neither sent nor retried for another one on this machine, and
    // reach the server once their owner signs in again.
    void keepsResultsForTheirAccount()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        const QString demoUserId = run->session.user()->id();
        run->network.setOffline(true);
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        QVERIFY(finish(*run));
        run.reset();

        // The next run signs in offline with the stored token: no user, the last account's.
        run = std::make_unique<Run>();
        // Signed in by the stored token there is no user object, so the owner of a new result has
        // to come from what is remembered of the last account.
        QVERIFY(signInOffline(*run));
        QCOMPARE(run->session.user(), nullptr);
        QVERIFY(create(*run, run->variantNamed(u"Default variant"_s)));
        QVERIFY(finish(*run));
        // One result from the run with a user and one from the run without. Both must name the
        // demo account as their owner, or the second would later be sent under the wrong account
        // or be stuck.
        QCOMPARE(run->instances.pendingInstances().size(), 2);
        for (const QJsonValue &stored : storedPendingResults(*run))
            QCOMPARE(stored["owner_id"_L1].toString(), demoUserId);
        run.reset();

        run = std::make_unique<Run>();
        // Ends the remembered session, so that the sign-in below is really that of the other
        // account.
        run->session.logout();
        QVERIFY(signInAndFetch(*run, otherMail, otherPassword));
        QCOMPARE(run->session.user()->id(), m_otherUserId);
        QCOMPARE(run->instances.pendingInstances().size(), 2);
        // Both ways to send are tried for a foreign result, the explicit retry and the fetch.
        // Neither may produce a request or remove the results from the queue, which stays at 2.
        run->instances.retryInstanceSubmit(run->instances.pendingInstances().constFirst());
        QVERIFY(fetchLastInstances(*run));
        QTest::qWait(200);
        QCOMPARE(resultRequests(*m_server), 0);
        QCOMPARE(run->instances.pendingInstances().size(), 2);
        run.reset();

        run = std::make_unique<Run>();
        run->session.logout();
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        QCOMPARE(resultRequests(*m_server), 2);
        for (const DevServer::Instances::Record &record : m_server->instances().records())
            QCOMPARE(record.userId, demoUserId);
    }

    void reportsCreationFailures()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        QSignalSpy failed(&run.instances, &Services::InstanceHandler::instanceCreationFailure);
        QSignalSpy created(&run.instances, &Services::InstanceHandler::instanceCreated);

        // A variant that the list does not hold.
        QObject owner;
        // Complete and valid apart from its id, which the variant list does not hold. The refusal
        // can therefore come from the id alone.
        Models::TestVariant unknown(&owner,
            QJsonObject { { "id"_L1, u"not-listed"_s },
                { "test_id"_L1, TestSupport::CatalogueClient::textBankTestId() }, { "questions_maximum"_L1, 3 },
                { "allotted_time_ms"_L1, 60000 } });
        // Offline, creation is decided within the call, so the failures can be counted right after
        // it without waiting.
        run.network.setOffline(true);
        QTest::ignoreMessage(QtWarningMsg, "No test variant of id \"not-listed\" to run");
        run.instances.createInstance(nullptr, &unknown);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().toString(), u"This test variant is not available."_s);

        // A test kind that this program lacks.
        {
            // Takes the place of the shared lookups for as long as it lives and knows no test
            // kind. The block ends it before the shared ones are installed again; left out, that
            // would break the tests that follow.
            const TestSupport::FakeEngineLookups empty;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The catalogue has no test of id"_s));
            run.instances.createInstance(nullptr, run.variantNamed(u"Quick practice"_s));
        }
        Core::Lookups::install(&m_lookups);
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.at(1).constFirst().toString(), u"This test is not in the catalogue."_s);
        // A time that no run can take, as a server may send it: refused, not cut or run without time.
        Models::TestVariant *listed = run.variantNamed(u"Quick practice"_s);
        // One value below and one above the accepted range of 1 to 2147483647 ms. The large one is
        // 2147483647 times 1000; cut to 32 bits it would become -1000, which is why it has to be
        // refused before any conversion.
        for (const qint64 time : { qint64(-1), qint64(2147483647000) }) {
            listed->setAllottedTimeMs(time);
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                    u"^The allotted time %1 ms of .* is not within \\[1, 2147483647\\] ms$"_s.arg(time)));
            run.instances.createInstance(nullptr, listed);
            QCOMPARE(
                failed.constLast().constFirst().toString(), u"The time allowed for this test variant is not valid."_s);
        }
        // One for the unknown variant, one for the missing test kind and two for the times. The
        // trainings below add three more, which makes the final 7.
        QCOMPARE(failed.size(), 4);
        QVERIFY(created.isEmpty());
        QCOMPARE(run.instances.coreInstance(), nullptr);
        QVERIFY(run.instances.pendingInstances().isEmpty());

        // Trainings.
        run.instances.createTrainingInstance(QString(), run.variantNamed(u"Quick practice"_s));
        QCOMPARE(failed.constLast().constFirst().toString(), u"The training exercise is invalid."_s);
        // The variant still has the last invalid time from the loop above, and yet the messages
        // for trainings differ: these checks come before the time is looked at.
        run.instances.createTrainingInstance(u"training-step"_s, run.variantNamed(u"Quick practice"_s));
        QCOMPARE(failed.constLast().constFirst().toString(), u"Coach Trivola is not available offline."_s);
        run.instances.resumeTrainingInstance(nullptr);
        QCOMPARE(failed.constLast().constFirst().toString(), u"The training exercise cannot be resumed."_s);
        QCOMPARE(failed.size(), 7);
    }

    void fetchesTheLastResultsOfAVariant()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        Models::TestVariant *variant = run.variantNamed(u"Quick practice"_s);
        QVERIFY(create(run, variant));
        QVERIFY(finish(run));
        QSignalSpy fetched(&run.instances, &Services::InstanceHandler::lastInstancesOfTestVariantFetched);
        // Asked twice on purpose: each request gets its own answer, and the second replaces the
        // list rather than adding to it, so one result is held and not two.
        run.instances.fetchLastInstancesOfTestVariant(variant);
        run.instances.fetchLastInstancesOfTestVariant(variant);
        QTRY_COMPARE(fetched.size(), 2);
        QCOMPARE(run.instances.lastInstancesOfTestVariant().size(), 1);
        QCOMPARE(run.instances.testVariantStatistics().value(u"count"_s).toInt(), 1);
        QCOMPARE(m_server->requests().constLast().query, u"test_variant_id="_s + variant->id());

        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Cannot retry an instance that is no longer pending"_s));
        // A result read back from the server was never in the queue of this list, so a retry is
        // refused with a warning and the request count stays at 1.
        run.instances.retryInstanceSubmit(run.instances.lastInstancesOfTestVariant().constFirst());
        QTest::qWait(100);
        QCOMPARE(resultRequests(*m_server), 1);

        QSignalSpy failed(&run.instances, &Services::InstanceHandler::lastInstancesOfTestVariantFetchFailure);
        run.network.setOffline(true);
        run.instances.fetchLastInstancesOfTestVariant(variant);
        // The failure is emitted within the call, as there is no request to wait for.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().toString(), u"Cannot get your last results when offline."_s);
    }

    // A record of another shape costs only itself: a warning each, the good ones kept in the server's order.
    void leavesOutLastResultsOfAnotherShape()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        // Six elements, of which numbers 1 to 4 each have one defect, counted from 0. What stays
        // is i1 and i5. The last one shows that a variant id of null is accepted where a seed
        // given as text is not.
        m_server->script("GET", u"/api/instances"_s,
            DevServer::RouteScript::reply(200, R"({"instances": [{"id": "i1", "seed": 7}, null,
                {"id": "i2", "seed": "7"}, {"id": 3, "seed": 7}, {"id": "i4", "seed": 7, "finished": "no"},
                {"id": "i5", "seed": 8, "test_variant_id": null}], "test_variant_statistics": {"count": 2}})"));
        for (const char *defect :
            { "Element 1 left out: null, not an object", "Element 2 left out: seed is text, not a number",
                "Element 3 left out: id is a number, not text", "Element 4 left out: finished is text, not a boolean" })
            QTest::ignoreMessage(QtWarningMsg, defect);
        QSignalSpy fetched(&run.instances, &Services::InstanceHandler::lastInstancesOfTestVariantFetched);
        run.instances.fetchLastInstancesOfTestVariant(run.variantNamed(u"Quick practice"_s));
        QVERIFY(fetched.wait());
        QCOMPARE(idsOf(run.instances.lastInstancesOfTestVariant()), (QStringList { u"i1"_s, u"i5"_s }));
        QCOMPARE(run.instances.lastInstancesOfTestVariant().constLast()->seed(), 8);
        // Taken from the reply as sent, not counted from the list. It matches the two good records
        // here because the script says so.
        QCOMPARE(run.instances.testVariantStatistics().value(u"count"_s).toInt(), 2);
    }

    void startsTheVariantOfTheCommandLineOnce()
    {
        Run run;
        // When both are set, the variant id decides: one that is not found gives a warning, and
        // the test id is not used in its place.
        run.instances.setAutostartVariantId(u"missing"_s);
        run.instances.setAutostartTestId(TestSupport::CatalogueClient::textBankTestId());
        QTest::ignoreMessage(
            QtWarningMsg, "Could not start the test variant of id \"missing\" because it was not found");
        QVERIFY(signInAndFetch(run));
        // Brings the variants a second time and with them another call of autostartInstance. No
        // creation may have been posted after either of them.
        run.catalogue.fetchSelections();
        QSignalSpy fetched(&run.variants, &Services::TestVariantHandler::testVariantsFetched);
        QVERIFY(fetched.wait());
        QTest::qWait(100);
        QCOMPARE(countRequests(*m_server, "POST", u"/api/instances"_s), 0);

        Run other;
        other.instances.setAutostartTestId(TestSupport::CatalogueClient::textBankTestId());
        QSignalSpy created(&other.instances, &Services::InstanceHandler::instanceCreated);
        QVERIFY(signInAndFetch(other));
        QTRY_COMPARE(created.size(), 1);
        // With a test id alone the first variant of the list is started. The comparison is by
        // pointer, so it has to be the listed object and not a copy.
        QCOMPARE(other.instances.coreInstance()->testVariant(), other.variants.testVariants().constFirst());
    }

    void buildsTheBenchmarkFromTheOfflineCopies()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        // The first run exists to leave offline copies in the settings. The second one reads them
        // without signing in at all.
        run.reset();
        run = std::make_unique<Run>();
        run->instances.setForcedSeed(7);
        run->network.setOffline(true);
        QSignalSpy created(&run->instances, &Services::InstanceHandler::instanceCreated);
        run->instances.createBenchmarkInstance();
        QCOMPARE(created.size(), 1);
        auto *benchmark = qobject_cast<Core::BenchmarkInstance *>(run->instances.coreInstance());
        QVERIFY(benchmark);
        // A benchmark has no record on the server and so no model, which code using
        // instanceModel() must be ready for.
        QCOMPARE(run->instances.instanceModel(), nullptr);
        // The three variants of the text bank, each for 2 s.
        QCOMPARE(benchmark->allottedTime(), qint64(6000));
        // One question for each of the three variants, in the order of the list, as the current
        // and next titles show.
        QCOMPARE(benchmark->innerCompositeQuestion()->maximumQuestionCount(), std::size_t(3));
        QCOMPARE(benchmark->currentTestTitle(), run->variants.testVariants().at(0)->title());
        QCOMPARE(benchmark->nextTestTitle(), run->variants.testVariants().at(1)->title());
        // The benchmark refers to the variants while it exists, so they are marked as held. The
        // marks go when it is really destroyed, hence the deferred deletions have to run before
        // the second loop.
        for (Models::TestVariant *variant : run->variants.testVariants())
            QVERIFY(run->variants.isHeld(variant));
        run->instances.destroyInstance();
        TestSupport::runDeferredDeletions();
        for (Models::TestVariant *variant : run->variants.testVariants())
            QVERIFY(!run->variants.isHeld(variant));
    }

    // The server does not answer: the candidate hears of it within the timeout and tries again.
    void retriesACreationTheServerDidNotAnswer()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        // Far below the 20 seconds by which the server delays its answer, so the client gives up
        // first, while the 5 seconds of the wait below leave plenty of room.
        run.network.setTransferTimeout(std::chrono::milliseconds(200));
        m_server->script(
            "POST", u"/api/instances"_s, DevServer::RouteScript::reply(201, "{}").delayedBy(std::chrono::seconds(20)));
        QSignalSpy errors(&run.network, &Services::NetworkManager::networkError);
        QSignalSpy created(&run.instances, &Services::InstanceHandler::instanceCreated);
        run.instances.createInstance(nullptr, run.variantNamed(u"Quick practice"_s));
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.constFirst().constFirst().toString(), u"The server did not answer in time."_s);
        QVERIFY(created.isEmpty());

        // The script has to go before the retry, or the second request could run into the same
        // delay.
        m_server->clearScripts();
        // The network manager repeats the request it kept, and the creation completes through it
        // without another call of createInstance.
        run.network.retryLastFailedRequest();
        QVERIFY(created.wait(5000));
    }

    // The server applied the result and its answer was lost: the next run finds it among the server's
    // last results and does not send it again.
    void sendsOnceWhenTheAnswerIsLost_data()
    {
        QTest::addColumn<bool>("offline");
        // The two rows differ in what identifies the result afterwards. An online instance has the
        // server's id; one made offline has just its seed, as the reply with its id was lost.
        QTest::newRow("put of an online instance") << false;
        QTest::newRow("post of a result made offline") << true;
    }

    void sendsOnceWhenTheAnswerIsLost()
    {
        QFETCH(bool, offline);
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        run->network.setOffline(offline);
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        const QString id = run->instances.instanceModel()->id();
        const qint64 seed = run->instances.instanceModel()->seed();
        if (!offline)
            m_server->script("PUT", u"/api/instances/"_s + id, DevServer::RouteScript::appliedThenDropped());
        QVERIFY(finish(*run));
        // The offline result was queued by finish() without a request. It is sent by the fetch
        // below, and this post is the one whose answer is dropped.
        if (offline) {
            run->network.setOffline(false);
            m_server->script("POST", u"/api/instances"_s, DevServer::RouteScript::appliedThenDropped());
            QTest::ignoreMessage(QtWarningMsg,
                R"(No answer to "POST" "/api/instances" : "The connection to the server closed before its answer.")");
            QVERIFY(fetchLastInstances(*run));
        }
        QTRY_COMPARE(resultRequests(*m_server), 1);
        // Until the client has seen the connection close.
        QTest::qWait(300);
        // The server has the result, but the client cannot know it, so the result must still be
        // waiting. Removing it here would lose it whenever the server had not applied the request.
        QCOMPARE(run->instances.pendingInstances().size(), 1);

        run.reset();
        TestSupport::runDeferredDeletions();
        run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        QTest::qWait(200);
        QCOMPARE(resultRequests(*m_server), 1);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        // A record counts when it has exactly one result and matches by seed or by id. A second
        // post of an offline result would make another record of the same seed and bring the count
        // to 2.
        const auto held = std::ranges::count_if(records, [&](const DevServer::Instances::Record &record) {
            return record.resultCount == 1
                && (offline ? record.json.value("seed"_L1).toInteger() == seed
                            : record.json.value("id"_L1).toString() == id);
        });
        QCOMPARE(held, 1);
    }

    // An answer to the check that is not a list of results says nothing: the result is not sent blindly.
    void sendsNothingOnAnUnreadableCheck()
    {
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        QVERIFY(create(*run, run->variantNamed(u"Quick practice"_s)));
        m_server->script("PUT", u"/api/instances/"_s + run->instances.instanceModel()->id(),
            DevServer::RouteScript::appliedThenDropped());
        // Leaves a result that may have been applied, the case in which the next run checks the
        // server's list before it sends anything.
        QVERIFY(finish(*run));
        QTRY_COMPARE(resultRequests(*m_server), 1);
        QTest::qWait(300);

        run.reset();
        TestSupport::runDeferredDeletions();
        run = std::make_unique<Run>();
        // The last results of the start-up and the check both get bytes that are not JSON.
        m_server->script("GET", u"/api/instances"_s, DevServer::RouteScript::garbageBody().repeated(2));
        QTest::ignoreMessage(QtWarningMsg, "Last instances reply refused: not JSON, cut short or nested too deep");
        QTest::ignoreMessage(QtWarningMsg, "The server's last results could not be read: no list of results");
        QVERIFY(signInAndFetch(*run));
        QTest::qWait(300);
        QCOMPARE(resultRequests(*m_server), 1);
        // Kept and not sent: without a readable list the client can tell neither that the server
        // has the result nor that it lacks it.
        QCOMPARE(run->instances.pendingInstances().size(), 1);

        // Both spoilt answers are used up, so this fetch reads the real list, finds the result
        // there and drops it from the queue. The request count stays at 1.
        QVERIFY(fetchLastInstances(*run));
        QTRY_VERIFY(run->instances.pendingInstances().isEmpty());
        QCOMPARE(resultRequests(*m_server), 1);
    }

    // Two copies of the program queue results offline at the same time, then both sign in: each result
    // reaches the server once, sent by the copy that made it, and once one copy has ended, the other
    // finds what is left of it already held by the server.
    void twoCopiesSendEachResultOnce()
    {
        {
            // Leaves a stored token and offline copies, which both later copies need for their
            // offline sign-in. It ends with the block, so it does not count as a third copy.
            Run earlier;
            QVERIFY(signInAndFetch(earlier));
        }
        TestSupport::runDeferredDeletions();
        auto first = std::make_unique<Run>();
        auto second = std::make_unique<Run>();
        QVERIFY(signInOffline(*first));
        QVERIFY(signInOffline(*second));
        // Two rounds of two copies make the four results expected below. The copies take turns, so
        // each one stores a result after the other has changed the shared store, and neither may
        // overwrite what the other wrote.
        for (int result = 0; result < 2; ++result) {
            for (Run *copy : { first.get(), second.get() }) {
                QVERIFY(create(*copy, copy->variantNamed(u"Quick practice"_s)));
                QVERIFY(finish(*copy));
            }
        }
        for (Run *copy : { first.get(), second.get() }) {
            copy->network.setOffline(false);
            QVERIFY(signInAndFetch(*copy));
        }
        QTRY_COMPARE(resultRequests(*m_server), 4);

        // With its maker gone, what the store still holds of the second copy falls to the first.
        // The server has these results already, so the first must recognise them and leave the
        // count at 4.
        second.reset();
        TestSupport::runDeferredDeletions();
        QVERIFY(fetchLastInstances(*first));
        QTRY_VERIFY(first->instances.pendingInstances().isEmpty());
        QTest::qWait(200);
        QCOMPARE(resultRequests(*m_server), 4);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(std::ranges::count_if(records, [](const auto &record) { return record.madeOffline; }), 4);
        QVERIFY(std::ranges::all_of(records, [](const auto &record) { return record.resultCount <= 1; }));
    }

    // A run that could not make a single question reports nothing.
    void sendsNoResultOfARunWithoutQuestions()
    {
        Run run;
        QVERIFY(signInAndFetch(run));
        QVERIFY(create(run, run.variantNamed(u"Quick practice"_s)));
        m_kind.failingDraws = -1;
        // The kind is shared by the tests, and a failed check returns from the function at once.
        // The guard resets it on that path as well, so the tests that follow can still make
        // questions.
        const auto restore = qScopeGuard([this] { m_kind.failingDraws = 0; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot run .*No question could be made"_s));
        QTest::ignoreMessage(QtWarningMsg, "The run made no question: no result is sent");
        QSignalSpy submitted(&run.instances, &Services::InstanceHandler::instanceSubmitted);
        // Not done with finish(), which would wait for a signal that must not come here.
        run.instances.coreInstance()->load();
        run.instances.coreInstance()->finish();
        QTest::qWait(200);
        QVERIFY(submitted.isEmpty());
        QCOMPARE(resultRequests(*m_server), 0);
        QVERIFY(run.instances.pendingInstances().isEmpty());
    }

    // Many results, online and offline, through dropped connections and server errors (before or after the
    // server applied the request), expired sessions and restarts: the server holds each exactly once and
    // the queue ends empty.
    void neverLosesNorDuplicatesAResult()
    {
        // A fixed seed gives the same choices each time, so a failure can be repeated. Adding,
        // removing or moving a draw below changes the choices that come after it.
        QRandomGenerator random(20261227);
        auto run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        const QStringList names { u"Quick practice"_s, u"Default variant"_s, u"My exam rehearsal"_s };
        // Online results are followed by the id from the server. Offline ones have none when they
        // are made, so they are followed by their seed.
        QStringList onlineIds;
        QList<qint64> offlineSeeds;
        int made = 0;
        // The old run is destroyed and its delayed deletions are done before the new one reads the
        // settings. Scripts are cleared in between, so a fault left over cannot hit the sign-in.
        const auto restart = [&](bool offline) {
            run.reset();
            TestSupport::runDeferredDeletions();
            m_server->clearScripts();
            run = std::make_unique<Run>();
            return offline ? signInOffline(*run) : signInAndFetch(*run);
        };
        for (int round = 0; round < 40; ++round) {
            const bool offline = random.bounded(3) == 0;
            run->network.setOffline(offline);
            // After an offline restart there is no user, and going online does not bring one. The
            // real sign-in also empties the queue before the next instance is made.
            if (!offline && !run->session.user())
                QVERIFY(signInOnlineAgain(*run));
            QVERIFY(create(*run, run->variantNamed(names.at(random.bounded(names.size())))));
            const Models::Instance *model = run->instances.instanceModel();
            if (offline)
                offlineSeeds.append(model->seed());
            else
                onlineIds.append(model->id());
            ++made;
            // 0 is no fault, 1 a dropped connection, 2 an error 500 before the server applied the
            // result, 3 an expired session, 4 applied and then dropped, 5 applied and then
            // answered with an error. Offline rounds take none, as their result is not sent yet.
            const int fault = offline ? 0 : int(random.bounded(6));
            const QString path = u"/api/instances/"_s + model->id();
            if (fault == 1) {
                m_server->script("PUT", path, DevServer::RouteScript::droppedConnection());
            } else if (fault == 4) {
                m_server->script("PUT", path, DevServer::RouteScript::appliedThenDropped());
            } else if (fault == 2 || fault == 5) {
                m_server->script("PUT", path,
                    fault == 2 ? DevServer::RouteScript::reply(500, "{}")
                               : DevServer::RouteScript::appliedThenFailed());
                QTest::ignoreMessage(QtWarningMsg, "Instance submit error: 500 {}");
            }
            // Kept apart from the other faults because finish() would wait in vain for an outcome
            // that comes after the next sign-in.
            if (fault == 3) {
                m_server->script("PUT", path, DevServer::RouteScript::expiredSession());
                QSignalSpy loginNeeded(&run->session, &Services::SessionHandler::loginNeeded);
                run->instances.coreInstance()->load();
                run->instances.coreInstance()->finish();
                QVERIFY(loginNeeded.wait());
                // Now and then the program ends before anyone signs in again.
                if (random.bounded(2) == 0) {
                    QVERIFY(restart(false));
                    // The result is left to the queue of the new run. The rest of the round is
                    // skipped, so two restarts do not follow each other directly.
                    continue;
                }
                // The expired session took the account's catalogue along: signed in again, it is fetched anew.
                QVERIFY(signInAndFetch(*run));
            } else {
                const bool abandon = random.bounded(4) == 0;
                // The candidate waits for a finished result, and hears of a failure; an abandoned one is
                // sent in the background, and only the log hears.
                if ((fault == 1 || fault == 4) && abandon)
                    QTest::ignoreMessage(QtWarningMsg,
                        u"No answer to \"PUT\" \"%1\" : \"The connection to the server closed before its answer.\""_s
                            .arg(path)
                            .toUtf8()
                            .constData());
                // Has to exist before the run ends, since the message it looks for may be logged
                // at any moment after that.
                const TestSupport::MessageCapture log;
                QVERIFY(finish(*run, abandon));
                // What is sent in the background meets its fault before anything else happens to the
                // program, however busy the machine: a restart right away would cut the send short.
                if (abandon && fault != 0 && fault != 3) {
                    // The lost answers, 1 and 4, are logged by the network layer and the error
                    // answers, 2 and 5, by the instance service, so the text to wait for depends
                    // on the fault.
                    const QString heard = fault == 1 || fault == 4 ? u"No answer to"_s : u"Instance submit error"_s;
                    QTRY_VERIFY_WITH_TIMEOUT(log.hasMessageStartingWith(heard), 10000);
                }
            }

            // Of five equal draws, one goes online and resends, one restarts online, one restarts
            // offline and two do nothing, so results can also pile up over several rounds.
            switch (random.bounded(5)) {
            case 0: {
                run->network.setOffline(false);
                if (!run->session.user())
                    QVERIFY(signInOnlineAgain(*run));
                // The first resend meets a fault too, when a result made offline is resent.
                const int resendFault = int(random.bounded(4));
                // Read before the fetch, which may empty the queue. The scripted fault is on the
                // post, and of the pending results just those made offline are posted, so without
                // one of them no warning may be expected.
                const QList<Models::Instance *> pending = run->instances.pendingInstances();
                const bool resendsOfflineResult
                    = std::ranges::any_of(pending, [](const Models::Instance *result) { return result->offline(); });
                if (resendFault == 1 || resendFault == 3) {
                    m_server->script("POST", u"/api/instances"_s,
                        resendFault == 1 ? DevServer::RouteScript::droppedConnection()
                                         : DevServer::RouteScript::appliedThenDropped());
                    if (resendsOfflineResult)
                        QTest::ignoreMessage(QtWarningMsg,
                            R"(No answer to "POST" "/api/instances" : "The connection to the server closed before its answer.")");
                } else if (resendFault == 2) {
                    m_server->script("POST", u"/api/instances"_s, DevServer::RouteScript::reply(500, "{}"));
                    if (resendsOfflineResult)
                        QTest::ignoreMessage(QtWarningMsg, "Instance submit error: 500 {}");
                }
                const TestSupport::MessageCapture resendLog;
                QVERIFY(fetchLastInstances(*run));
                // The resend of a result made offline meets its fault, and the program hears of it, before
                // the next creations, which meet none.
                if (resendsOfflineResult && resendFault != 0) {
                    // The script being used up shows that the server has met the request. The log
                    // is waited for as well, because the client hears of the fault a little later.
                    QTRY_VERIFY_WITH_TIMEOUT(!m_server->hasScripts("POST", u"/api/instances"_s), 10000);
                    const QString heard = resendFault == 2 ? u"Instance submit error"_s : u"No answer to"_s;
                    QTRY_VERIFY_WITH_TIMEOUT(resendLog.hasMessageStartingWith(heard), 10000);
                }
                // Creations are posted to the same path, so a fault that was not used would strike
                // the next create() instead of a resend.
                m_server->clearScripts();
                break;
            }
            case 1:
                QVERIFY(restart(false));
                break;
            case 2:
                QVERIFY(restart(true));
                break;
            default:
                break;
            }
        }

        // Back online for good: the queue drains.
        m_server->clearScripts();
        // One more restart, so that the final state comes from the stored queue and not from what
        // the last run had in memory.
        run.reset();
        TestSupport::runDeferredDeletions();
        run = std::make_unique<Run>();
        QVERIFY(signInAndFetch(*run));
        QTRY_VERIFY_WITH_TIMEOUT(run->instances.pendingInstances().isEmpty(), 10000);
        QTest::qWait(200);
        QCOMPARE(storedPendingResults(*run).size(), 0);

        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        int held = 0;
        int duplicates = 0;
        for (const QString &id : std::as_const(onlineIds)) {
            for (const DevServer::Instances::Record &record : records) {
                if (record.json.value("id"_L1).toString() == id) {
                    // A put of the same id raises the count of its record. With a count of 3, the
                    // result is held once and adds 2 duplicates; with 0, the instance was created
                    // but its result never came, and it will show as lost.
                    held += record.resultCount > 0 ? 1 : 0;
                    duplicates += std::max(0, record.resultCount - 1);
                }
            }
        }
        for (const qint64 seed : std::as_const(offlineSeeds)) {
            // A repeated post makes a new record, so duplicates of offline results are found by
            // counting records of the same seed. Two such records give one held and one duplicate.
            const auto copies = std::ranges::count_if(records, [seed](const DevServer::Instances::Record &record) {
                return record.madeOffline && record.json.value("seed"_L1).toInteger() == seed;
            });
            held += copies > 0 ? 1 : 0;
            duplicates += std::max<int>(0, int(copies) - 1);
        }
        // Each result made adds at most one to held, whatever its number of copies. A duplicate of
        // one result therefore cannot hide the loss of another.
        const int lost = made - held;
        qInfo().noquote() << u"Results made %1 (%2 online, %3 offline), result requests sent %4, held %5, "
                             "duplicates %6, lost %7"_s.arg(made)
                                 .arg(onlineIds.size())
                                 .arg(offlineSeeds.size())
                                 .arg(resultRequests(*m_server))
                                 .arg(held)
                                 .arg(duplicates)
                                 .arg(lost);
        QCOMPARE(lost, 0);
        QCOMPARE(duplicates, 0);
        // Guards the test itself: with one round in three offline, 40 rounds give about 13 offline
        // and 27 online results. If a change to the draws left hardly any of one kind, the checks
        // above would prove little.
        QVERIFY(offlineSeeds.size() > 5);
        QVERIFY(onlineIds.size() > 5);
    }

private:
    TestSupport::FakeEngineLookups m_lookups;
    // Built with the same id under which initTestCase registers it. Its failingDraws is changed by
    // one test and reset by a guard there.
    TestSupport::SumKind m_kind { QUuid::fromString(TestSupport::CatalogueClient::textBankTestId()) };
    // Set anew by init() for each test, as the account is added again each time.
    QString m_otherUserId;
};

// Gives the tests a core application, whose event loop the network, the timers and the waits need,
// without requiring a display.
QTEST_GUILESS_MAIN(InstanceHandlerTest)
#include "instance_handler_test.moc"
