#include "services/training_handler.h"

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "devserver/server.h"
#include "models/instance.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "models/user.h"
#include "services/instance_handler.h"
#include "services/network_manager.h"
#include "support/catalogue_client.h"
#include "support/deferred_deletions.h"
#include "support/fake_engine_lookups.h"
#include "support/json_text.h"
#include "support/question_tree.h"
#include "support/server_fixture.h"
#include "support/server_test.h"
#include "support/sum_kind.h"

using namespace Qt::StringLiterals;
using DevServer::RouteScript;
using Services::TrainingHandler;
using TestSupport::compactJson;
using TestSupport::QuestionTree;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

const QUuid textBankUuid = QUuid::fromString(TestSupport::CatalogueClient::textBankTestId());

// The catalogue's services with the instances and the coach, wired as the application wires them.
struct Client : TestSupport::CatalogueClient
{
    // The handler receives the addresses of the bank, the catalogue and the variants, all from the
    // base class, and of instances, which is therefore declared before it.
    Client()
        : instances(&network, &catalogue, &session, &variants, &device)
        , trainings(&instances, &network, &catalogue, &session, &bank, &variants)
    {
        // Each completed fetch of the variants triggers a fetch of the active training. The order
        // matters because an exercise only carries ids, and preparing it looks up its test and
        // variant among what has been fetched.
        QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &trainings,
            &TrainingHandler::fetchActiveTraining);
    }

    Services::InstanceHandler instances;
    TrainingHandler trainings;
};

// Builds one entry of a plan in the server's format. An unfinished exercise has an explicit null
// in "completed_at" rather than no such key, and the test is the text bank unless a row asks for
// another.
QJsonObject exercise(const QString &id, int rank, const QString &testVariantId, bool completed,
    const QString &testId = TestSupport::CatalogueClient::textBankTestId())
{
    return { { "id"_L1, id }, { "rank"_L1, rank }, { "test_variant_id"_L1, testVariantId }, { "test_id"_L1, testId },
        { "completed_at"_L1, completed ? QJsonValue(u"2026-09-21T10:00:00.000Z"_s) : QJsonValue(QJsonValue::Null) } };
}

// Wraps the exercises in a complete answer. The training's own completion is a separate flag, so a
// plan can be open although all its exercises are done, which is a case of its own among the
// refusals.
QByteArray trainingReply(const QJsonArray &exercises, bool completed = false)
{
    const QJsonObject training { { "id"_L1, u"scripted-training"_s },
        { "selection_id"_L1, u"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"_s },
        { "completed_at"_L1, completed ? QJsonValue(u"2026-09-21T11:00:00.000Z"_s) : QJsonValue(QJsonValue::Null) },
        { "training_test_variants"_L1, exercises } };
    return compactJson({ { "training"_L1, training } });
}

} // namespace

// The coach against the stand-in server: the demo account's plan, its exercises started and resumed,
// new plans, abandons and every refusal.
class TrainingHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    // Registered once for all tests, since m_kind and m_lookups belong to the fixture and not to
    // the client.
    void initTestCase() { m_lookups.addKind(&m_kind, TestSupport::CatalogueClient::textBankTestId()); }

    void init()
    {
        ServerTest::init();
        m_client = std::make_unique<Client>();
    }

    void cleanup()
    {
        m_client.reset();
        // Objects released with deleteLater() survive until their deletion event is handled.
        // Handling those events here keeps them from reaching into the next test.
        TestSupport::runDeferredDeletions();
        ServerTest::cleanup();
    }

    // The active plan arrives after the variants; its first exercise starts, is resumed with the same
    // seed after a refresh, and once it has its result the second one is next.
    void startsResumesAndCompletesTheNextExercise()
    {
        QVERIFY(signInAndFetchTraining());
        TrainingHandler &trainings = m_client->trainings;
        QVERIFY(trainings.hasActiveTraining());
        QCOMPARE(trainings.training()->trainingTestVariants().size(), 3);
        QCOMPARE(trainings.trainingSelection(), m_client->catalogue.selections().constFirst());

        QSignalSpy prepared(&trainings, &TrainingHandler::trainingTestVariantPrepared);
        // Emits its signal before returning, with five arguments: the test, its variant, the
        // exercise, the exercise's position counted from 1, and the number of exercises. For the
        // first of three exercises the last two are 1 and 3.
        trainings.prepareNextTestVariant();
        QCOMPARE(prepared.size(), 1);
        auto *first = prepared.constFirst().at(2).value<Models::TrainingTestVariant *>();
        QCOMPARE(first, trainings.training()->trainingTestVariants().constFirst());
        QCOMPARE(prepared.constFirst().at(0).value<Models::Test *>(),
            m_client->catalogue.findTestById(TestSupport::CatalogueClient::textBankTestId()));
        QCOMPARE(prepared.constFirst().at(1).value<Models::TestVariant *>(),
            m_client->variants.findTestVariantById(first->testVariantId()));
        QCOMPARE(prepared.constFirst().at(3).toInt(), 1);
        QCOMPARE(prepared.constFirst().at(4).toInt(), 3);

        QVERIFY(start(first));
        QCOMPARE(countRequests(*m_server, "POST", u"/api/instances"_s), 1);
        // The request names the exercise, which lets the server tie the new instance to it. The
        // refresh below relies on that to find the instance again.
        QCOMPARE(m_server->requests()
                     .constLast()
                     .json()
                     .value("instance"_L1)
                     .toObject()
                     .value("training_test_variant_id"_L1),
            first->id());
        // Copied as a value, because the second start may replace the instance model.
        const qint64 seed = m_client->instances.instanceModel()->seed();
        Core::Instance *run = m_client->instances.coreInstance();
        run->load();
        // Taken after load() and kept as bytes, so that it can still be compared once another run
        // has taken the place of this one.
        const QByteArray questions = QuestionTree::fingerprint(run);

        // The exercise now holds its instance: starting it again resumes that one.
        const QString firstId = first->id();
        // A QPointer turns null when its object is destroyed. It shows that the old training is
        // still alive just after the refresh and goes away with the deferred deletions. From here
        // on the exercise is identified by firstId, and the old pointer is not used again.
        QPointer<Models::Training> replaced = trainings.training();
        QVERIFY(refresh());
        QVERIFY(replaced);
        TestSupport::runDeferredDeletions();
        QVERIFY(!replaced);
        // Taken from the new training. It is the same exercise as before, since having an instance
        // does not make it completed.
        Models::TrainingTestVariant *resumed = trainings.training()->nextTestVariant();
        QCOMPARE(resumed->id(), firstId);
        QVERIFY(resumed->instance());
        QCOMPARE(resumed->instance()->seed(), seed);
        QVERIFY(start(resumed));
        // Still one POST in total: resuming uses the instance that came with the refreshed
        // training instead of asking for another.
        QCOMPARE(countRequests(*m_server, "POST", u"/api/instances"_s), 1);
        QCOMPARE(m_client->instances.instanceModel()->seed(), seed);
        m_client->instances.coreInstance()->load();
        // The same seed has to give the same questions, or a resumed exercise would differ from
        // the one that was begun.
        QCOMPARE(QuestionTree::fingerprint(m_client->instances.coreInstance()), questions);

        QSignalSpy submitted(&m_client->instances, &Services::InstanceHandler::instanceSubmitted);
        m_client->instances.coreInstance()->start();
        m_client->instances.coreInstance()->finish();
        // The result has to be on the server before the refresh, otherwise the exercise would come
        // back unfinished.
        QVERIFY(submitted.wait());
        QVERIFY(refresh());
        QCOMPARE(trainings.training()->completedTestVariantCount(), 1);
        trainings.prepareNextTestVariant();
        // The spy has been collecting since the first call, so the latest entry is the one to
        // read. With one exercise completed, the position moves from 1 to 2.
        QCOMPARE(prepared.constLast().at(3).toInt(), 2);
    }

    // The plan is drawn up for the selection with every kind of the bank once, without braces and in
    // ascending text order; the server's answer becomes the training.
    void createsATraining()
    {
        // Inserted out of order, with braces and with a capital letter, so that the request
        // checked below can only match if the ids are normalised and sorted. The bank takes
        // ownership of each kind.
        for (const QString &uuid : { u"{f0000000-0000-4000-8000-000000000001}"_s,
                 TestSupport::CatalogueClient::textBankTestId(), u"{0A000000-0000-4000-8000-000000000002}"_s })
            m_client->bank.insert(std::make_unique<TestSupport::SumKind>(QUuid::fromString(uuid)));
        QVERIFY(signInAndFetchTraining());
        const QString own = m_client->variantNamed(u"My exam rehearsal"_s)->id();
        const QString quick = m_client->variantNamed(u"Quick practice"_s)->id();

        QSignalSpy loading(&m_client->network, &Services::NetworkManager::requestLoading);
        QSignalSpy created(&m_client->trainings, &TrainingHandler::trainingCreated);
        QSignalSpy changed(&m_client->trainings, &TrainingHandler::trainingChanged);
        // The duration is in milliseconds: 1500000 is 25 minutes. The last two arguments are the
        // required and the excluded variants.
        m_client->trainings.createTraining(m_client->catalogue.selections().constFirst(), 1500000, { own }, { quick });
        QVERIFY(created.wait());
        // The training is replaced once, when the answer arrives, and not already when the request
        // is sent.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Preparing your training"_s);
        // Read straight after the answer, while the creation is still the last request on record.
        const QJsonObject sent = m_server->requests().constLast().json().value("training"_L1).toObject();
        QCOMPARE(sent,
            (QJsonObject { { "selection_id"_L1, u"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"_s },
                { "allotted_time_ms"_L1, 1500000 },
                { "available_test_ids"_L1,
                    QJsonArray { u"0a000000-0000-4000-8000-000000000002"_s,
                        TestSupport::CatalogueClient::textBankTestId(), u"f0000000-0000-4000-8000-000000000001"_s } },
                { "required_test_variant_ids"_L1, QJsonArray { own } },
                { "excluded_test_variant_ids"_L1, QJsonArray { quick } } }));
        // The required variant first; the quick one excluded; the default one fits in what is left.
        const Models::Training *training = m_client->trainings.training();
        QVERIFY(training->active());
        // The demo plan fetched at the start has three exercises, so two can only come from the
        // new one.
        QCOMPARE(training->trainingTestVariants().size(), 2);
        QCOMPARE(training->trainingTestVariants().at(0)->testVariantId(), own);
        QCOMPARE(training->trainingTestVariants().at(1)->testVariantId(),
            m_client->variantNamed(u"Default variant"_s)->id());
        // The server lists the new training last for this user, so the client holds the stored
        // plan and not a local copy under another id.
        QCOMPARE(m_server->trainings().trainingIds(m_client->session.user()->id()).constLast(), training->id());
    }

    // "active_training_not_found" is no failure: there is simply no training.
    void hasNoTrainingWhenNoneIsActive()
    {
        QVERIFY(signInAndFetchTraining());
        QVERIFY(m_client->trainings.training());
        // The client still holds a training that the server no longer knows.
        m_server->trainings().clear();
        QSignalSpy fetched(&m_client->trainings, &TrainingHandler::activeTrainingFetched);
        QSignalSpy changed(&m_client->trainings, &TrainingHandler::trainingChanged);
        QSignalSpy failed(&m_client->trainings, &TrainingHandler::operationFailure);
        // This asks for the training by its id, and there a missing training is an error. The
        // client keeps what it has: the single change counted below comes from the next fetch.
        m_client->trainings.refreshTraining();
        QVERIFY(failed.wait());
        QCOMPARE(failed.constFirst().constFirst().toString(), u"This training does not exist"_s);

        m_client->trainings.fetchActiveTraining();
        QVERIFY(fetched.wait());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_client->trainings.training(), nullptr);
        QVERIFY(!m_client->trainings.hasActiveTraining());
        QCOMPARE(m_client->trainings.trainingSelection(), nullptr);
        // The count is still the one from the failed refresh, so fetching no active training added
        // no failure.
        QCOMPARE(failed.size(), 1);

        // Without a training, a refresh asks for the active one.
        const qsizetype before = countRequests(*m_server, "GET", u"/api/trainings/active"_s);
        m_client->trainings.refreshTraining();
        QVERIFY(fetched.wait());
        QCOMPARE(countRequests(*m_server, "GET", u"/api/trainings/active"_s), before + 1);
        // Going from no training to no training is not a change, although the fetch itself is
        // announced.
        QCOMPARE(changed.size(), 1);
    }

    // Abandoned, the training stays readable but is no longer active.
    void abandonsTheTraining()
    {
        QVERIFY(signInAndFetchTraining());
        // Copied so that it can be compared with the training held after the answer.
        const QString id = m_client->trainings.training()->id();
        QSignalSpy loading(&m_client->network, &Services::NetworkManager::requestLoading);
        QSignalSpy abandoned(&m_client->trainings, &TrainingHandler::trainingAbandoned);
        m_client->trainings.abandonTraining();
        QVERIFY(abandoned.wait());
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Abandoning your training"_s);
        const DevServer::RecordedRequest request = m_server->requests().constLast();
        QCOMPARE(request.path, u"/api/trainings/%1/abandon"_s.arg(id));
        // The id in the path says everything, so the request has no body.
        QVERIFY(request.body.isEmpty());
        QVERIFY(m_client->trainings.training()->abandoned());
        QCOMPARE(m_client->trainings.training()->id(), id);
        // hasActiveTraining() and training() answer different questions: the training is still
        // there with its id, but it does not count as active.
        QVERIFY(!m_client->trainings.hasActiveTraining());
    }

    // A row has the answer to the fetch of the active training, the action to try and the expected
    // text. Empty bytes mean that the user has no training at all.
    void refusesWhatCannotBeDone_data()
    {
        QTest::addColumn<QByteArray>("activeTraining");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("errorString");
        // An id that the catalogue does not contain.
        const QString noVariant = u"not-a-variant"_s;
        QTest::newRow("continue without a training")
            << QByteArray() << u"prepare"_s << u"There is no active training to continue."_s;
        QTest::newRow("abandon without a training")
            << QByteArray() << u"abandon"_s << u"There is no active training to abandon."_s;
        QTest::newRow("start without a training")
            << QByteArray() << u"start first"_s << u"This exercise cannot be started yet."_s;
        QTest::newRow("continue a completed training") << trainingReply({ exercise(u"e1"_s, 1, u"default"_s, true) },
            true) << u"prepare"_s << u"There is no active training to continue."_s;
        QTest::newRow("abandon a completed training") << trainingReply({ exercise(u"e1"_s, 1, u"default"_s, true) },
            true) << u"abandon"_s << u"There is no active training to abandon."_s;
        // The training itself is still open here, so the refusal speaks of remaining exercises and
        // not of a missing active training.
        QTest::newRow("every exercise done")
            << trainingReply({ exercise(u"e1"_s, 1, u"default"_s, true), exercise(u"e2"_s, 2, u"default"_s, true) })
            << u"prepare"_s << u"This training has no remaining exercise."_s;
        QTest::newRow("variant unknown here")
            << trainingReply({ exercise(u"e1"_s, 1, noVariant, false) }) << u"prepare"_s
            << u"This exercise is not available in this version of Trivola."_s;
        // The variant exists but the test does not. Both have to be found before an exercise can
        // be prepared.
        QTest::newRow("test unknown here")
            << trainingReply({ exercise(u"e1"_s, 1, u"default"_s, false, u"00000000-0000-4000-8000-0000000000ff"_s) })
            << u"prepare"_s << u"This exercise is not available in this version of Trivola."_s;
        QTest::newRow("start a variant unknown here")
            << trainingReply({ exercise(u"e1"_s, 1, noVariant, false) }) << u"start first"_s
            << u"This exercise is not available in this version of Trivola."_s;
        // Exercises are taken in order: while the first is unfinished, the second is refused even
        // though its variant is available.
        QTest::newRow("start the second before the first")
            << trainingReply({ exercise(u"e1"_s, 1, u"default"_s, false), exercise(u"e2"_s, 2, u"default"_s, false) })
            << u"start second"_s << u"This exercise cannot be started yet."_s;
        QTest::newRow("create without a selection")
            << QByteArray() << u"create"_s << u"The selection is not available."_s;
    }

    // Each refusal is reported with its text, and nothing is sent.
    void refusesWhatCannotBeDone()
    {
        QFETCH(QByteArray, activeTraining);
        QFETCH(QString, action);
        QFETCH(QString, errorString);
        // The rows are made before init() runs for them, so the real id is filled in here. The
        // quotation marks are part of the search, which limits the replacement to whole JSON
        // strings.
        if (activeTraining.isEmpty()) {
            m_server->trainings().clear();
        } else {
            // "default" stands for the id of the demo's default variant.
            activeTraining.replace("\"default\"", '"' + defaultVariantId().toUtf8() + '"');
            m_server->script("GET", u"/api/trainings/active"_s, RouteScript::reply(200, activeTraining));
        }
        QVERIFY(signInAndFetchTraining());
        // Counted after the sign-in and the fetches, so that only a request caused by the action
        // would change it.
        const qsizetype requests = m_server->requests().size();
        QSignalSpy failed(&m_client->trainings, &TrainingHandler::operationFailure);
        QSignalSpy prepared(&m_client->trainings, &TrainingHandler::trainingTestVariantPrepared);
        const Models::Training *training = m_client->trainings.training();
        // Gives null when there is no training, which is how the row without one passes a null
        // exercise to startTestVariant().
        const auto exerciseAt
            = [training](qsizetype index) { return training ? training->trainingTestVariants().at(index) : nullptr; };
        if (action == "prepare"_L1)
            m_client->trainings.prepareNextTestVariant();
        else if (action == "abandon"_L1)
            m_client->trainings.abandonTraining();
        else if (action == "start first"_L1)
            m_client->trainings.startTestVariant(exerciseAt(0));
        else if (action == "start second"_L1)
            m_client->trainings.startTestVariant(exerciseAt(1));
        else
            m_client->trainings.createTraining(nullptr, 600000, {}, {});
        // Checked before the event loop runs again, so the refusal must come from the client
        // itself and not from an answer.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().toString(), errorString);
        QVERIFY(prepared.isEmpty());
        // Gives a request that was sent after all the time to be recorded before the count is
        // compared.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), requests);
        // The same pointer as before: a refusal neither drops nor replaces the training.
        QCOMPARE(m_client->trainings.training(), training);
    }

    // An exercise without an id and without an instance cannot run: the instance service says so.
    void reportsAnInvalidExerciseThroughTheInstanceService()
    {
        m_server->script("GET", u"/api/trainings/active"_s,
            RouteScript::reply(200, trainingReply({ exercise(QString(), 1, defaultVariantId(), false) })));
        QVERIFY(signInAndFetchTraining());
        QSignalSpy failed(&m_client->instances, &Services::InstanceHandler::instanceCreationFailure);
        // The handler passes this exercise on instead of refusing it, so the failure arrives on
        // the instance service's signal and not on operationFailure.
        m_client->trainings.startTestVariant(m_client->trainings.training()->nextTestVariant());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.constFirst().constFirst().toString(), u"The training exercise is invalid."_s);
    }

    // The server's message is shown, for status 500 too.
    void reportsTheServersMessage()
    {
        QVERIFY(signInAndFetchTraining());
        const QString id = m_client->trainings.training()->id();
        QSignalSpy failed(&m_client->trainings, &TrainingHandler::operationFailure);
        // Only the route with this id is scripted. Since the client holds a training,
        // refreshTraining() uses that route and not the one for the active training.
        m_server->script("GET", u"/api/trainings/"_s + id,
            RouteScript::reply(500, ServerFixture::errorBody(u"internal"_s, u"The coach is resting"_s)));
        m_client->trainings.refreshTraining();
        QVERIFY(failed.wait());
        // Taking the entry out empties the spy, so the next check can only see the failure that
        // follows.
        QCOMPARE(failed.takeFirst().constFirst().toString(), u"The coach is resting"_s);
        m_server->script("GET", u"/api/trainings/active"_s,
            RouteScript::reply(403, ServerFixture::errorBody(u"forbidden"_s, u"No coach for you"_s)));
        m_client->trainings.fetchActiveTraining();
        QVERIFY(failed.wait());
        QCOMPARE(failed.takeFirst().constFirst().toString(), u"No coach for you"_s);
        // Both failures leave the training in place. Fetching the active training clears it when
        // the server says there is none, not when the request is refused for another reason.
        QCOMPARE(m_client->trainings.training()->id(), id);
    }

    // Offline, the coach says it is not there; the active training is simply none.
    void isNotAvailableOffline()
    {
        QVERIFY(signInAndFetchTraining());
        m_client->network.setOffline(true);
        const qsizetype requests = m_server->requests().size();
        QSignalSpy failed(&m_client->trainings, &TrainingHandler::operationFailure);
        // These calls come before the fetch below because they need a training to work on. Each
        // fails at once with the same text, which makes three failures without any waiting.
        m_client->trainings.refreshTraining();
        m_client->trainings.abandonTraining();
        m_client->trainings.createTraining(m_client->catalogue.selections().constFirst(), 600000, {}, {});
        QCOMPARE(failed.size(), 3);
        for (const QList<QVariant> &failure : std::as_const(failed))
            QCOMPARE(failure.constFirst().toString(), u"Coach Trivola is not available offline."_s);

        QSignalSpy fetched(&m_client->trainings, &TrainingHandler::activeTrainingFetched);
        // Unlike the three calls above, this one succeeds offline: it announces a fetch, drops the
        // training and adds no failure, all before it returns.
        m_client->trainings.fetchActiveTraining();
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(m_client->trainings.training(), nullptr);
        QCOMPARE(failed.size(), 3);
        QCOMPARE(m_server->requests().size(), requests);
    }

private:
    bool signInAndFetchTraining()
    {
        // The spy has to exist before the sign-in, because the training may arrive while
        // signInAndFetch() is still waiting for something else. For the same reason the condition
        // looks at what was collected: wait() would hold out for a further signal. It gives up
        // after ten seconds.
        QSignalSpy fetched(&m_client->trainings, &TrainingHandler::activeTrainingFetched);
        return m_client->signInAndFetch() && QTest::qWaitFor([&] { return !fetched.isEmpty(); }, 10000);
    }

    // Returns false if the training has not been refreshed before the spy's timeout, which
    // includes a refresh that failed.
    bool refresh()
    {
        QSignalSpy refreshed(&m_client->trainings, &TrainingHandler::trainingRefreshed);
        m_client->trainings.refreshTraining();
        return refreshed.wait();
    }

    // Watches success and failure together, so that a refused exercise ends the wait at once
    // instead of running into the ten seconds. The counts are examined rather than waited on,
    // since a signal may already have been emitted inside startTestVariant(). Only a created or
    // resumed instance gives true.
    bool start(Models::TrainingTestVariant *exercise)
    {
        QSignalSpy created(&m_client->instances, &Services::InstanceHandler::instanceCreated);
        QSignalSpy failed(&m_client->instances, &Services::InstanceHandler::instanceCreationFailure);
        m_client->trainings.startTestVariant(exercise);
        return QTest::qWaitFor([&] { return !created.isEmpty() || !failed.isEmpty(); }, 10000) && !created.isEmpty();
    }

    QString defaultVariantId() const
    {
        // Read from the server's own catalogue and not from the client's, so it can be used in
        // scripts before the client has signed in.
        return m_server->catalogue().testVariants().first().toObject().value("id"_L1).toString();
    }

    TestSupport::FakeEngineLookups m_lookups;
    // Has the same id as its entry in m_lookups, which is given its address in initTestCase().
    TestSupport::SumKind m_kind { textBankUuid };
    std::unique_ptr<Client> m_client;
};

// Needs an event loop but no window, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TrainingHandlerTest)
#include "training_handler_test.moc"
