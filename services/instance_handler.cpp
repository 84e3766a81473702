/*
 * Creates test instances, runs them and passes their results to the ResultSender. A start first
 * installs a record (the instance model, with variant id and seed), then createCoreInstance builds
 * the run from it; the end of that run, finished or abandoned, leads to submitInstance. Record and
 * run are replaced in separate steps but must belong together, so a failed start also drops the
 * previous run. The benchmark builds a run without a new record. The class also keeps the last
 * results shown, and empties them when the session ends.
 */
#include "services/instance_handler.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include "core/benchmark_instance.h"
#include "core/instance.h"
#include "core/lookups.h"
#include "misc/crypto.h"
#include "models/exam.h"
#include "models/instance.h"
#include "models/read_only_list.h"
#include "models/json_functions.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/instance_requests.h"
#include "services/reply_defect.h"
#include "services/result_sender.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

using Request = NetworkManager::Request;

// Shown for the replies refused here, whatever their defect; the defect itself is logged.
QString unreadableText()
{
    return InstanceHandler::tr("The server's answer could not be read.");
}

// Looks at the two containers only: the entries inside them are not checked here.
QString stanineClassesDefect(const QJsonValue &classes)
{
    return Models::objectDefect(
        classes, { { "selections"_L1, QJsonValue::Object, true }, { "test_variants"_L1, QJsonValue::Object, true } });
}

// Reads eight random bytes as one number. A failing source or a wrong length gives no value, and
// the callers then report a failure instead of running on a predictable seed. The bytes are copied
// with memcpy, since casting the pointer could break alignment and aliasing rules; their order
// does not matter for random data.
std::optional<quint64> randomWord()
{
    const std::optional<QByteArray> bytes = Misc::Crypto::randomBytes(sizeof(quint64));
    if (!bytes || bytes->size() != qsizetype(sizeof(quint64)))
        return std::nullopt;
    quint64 word = 0;
    std::memcpy(&word, bytes->constData(), sizeof(word));
    return word;
}

} // namespace

// Only the ResultSender is owned; the other objects must outlive the handler, and the device
// handler is merely passed on to the sender.
InstanceHandler::InstanceHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher,
    SessionHandler *sessionHandler, TestVariantHandler *testVariantHandler, DeviceHandler *deviceHandler)
    : m_networkManager(networkManager)
    , m_selectionFetcher(selectionFetcher)
    , m_sessionHandler(sessionHandler)
    , m_testVariantHandler(testVariantHandler)
    , m_results(std::make_unique<ResultSender>(networkManager, sessionHandler, deviceHandler))
{
    // An accepted result goes through onResultAccepted, which takes over the server's record
    // before it announces the submission. A queued one has no such record and is announced
    // directly.
    connect(m_results.get(), &ResultSender::currentAccepted, this, &InstanceHandler::onResultAccepted);
    connect(m_results.get(), &ResultSender::currentQueued, this, &InstanceHandler::instanceSubmitted);
    connect(m_results.get(), &ResultSender::submitFailure, this, &InstanceHandler::instanceSubmitFailure);
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &InstanceHandler::forgetLastResults);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &InstanceHandler::forgetLastResults);
}

// Left to the QObject base class, the run would be deleted as a child only after the members are
// gone, in no order relative to the records. The exchange empties the pointer before the deletion
// begins.
InstanceHandler::~InstanceHandler()
{
    // The running instance goes first: it runs on the records' variants and may still refer to them.
    delete std::exchange(m_coreInstance, nullptr);
}

bool InstanceHandler::enableInstanceStartCountdown() const
{
    return m_countdownEnabled;
}

Core::Instance *InstanceHandler::coreInstance() const
{
    return m_coreInstance;
}

Models::Instance *InstanceHandler::instanceModel() const
{
    return m_instanceModel;
}

QVariantMap InstanceHandler::stanineClassPerSelection() const
{
    return m_stanineClassPerSelection;
}

QVariantMap InstanceHandler::stanineClassAndPeaPerTestVariant() const
{
    return m_stanineClassAndPeaPerTestVariant;
}

QVariantMap InstanceHandler::testVariantStatistics() const
{
    return m_testVariantStatistics;
}

// The reference follows the member: the next fetch or the end of the session empties the list and
// schedules its objects for deletion, so callers must not keep the pointers.
const QList<Models::Instance *> &InstanceHandler::lastInstancesOfTestVariant() const
{
    return m_lastInstancesOfTestVariant;
}

QList<Models::Instance *> InstanceHandler::pendingInstances() const
{
    return m_results->pendingInstances();
}

void InstanceHandler::setCountdownEnabled(bool enabled)
{
    m_countdownEnabled = enabled;
}

// A separate flag tells that a seed was given, because 0 is itself a possible seed. Both ordinary
// runs and the benchmark use it.
void InstanceHandler::setForcedSeed(quint64 seed)
{
    m_forcedSeedGiven = true;
    m_forcedSeed = seed;
    qCInfo(lc()) << "Will use the seed" << seed << "for all tests";
}

// Given to each ordinary run when it is built; a run already under way and the benchmark are not
// affected.
void InstanceHandler::setForcedAllottedTime(qint64 allottedTime)
{
    m_forcedAllottedTime = allottedTime;
}

// Used up by the first autostartInstance, where it takes precedence over a test id.
void InstanceHandler::setAutostartVariantId(const QString &testVariantId)
{
    m_autostartVariantId = testVariantId;
}

void InstanceHandler::setAutostartTestId(const QString &testId)
{
    m_autostartTestId = testId;
}

// The common path of ordinary and training instances. The exam and the training id are optional
// and are left out of the request when absent, so the server gets no empty ids. A null variant
// ends the call without a signal.
void InstanceHandler::requestInstanceCreation(
    Models::Exam *exam, Models::TestVariant *testVariant, const QString &trainingTestVariantId)
{
    if (!testVariant)
        return;
    QJsonObject instance;
    if (exam)
        instance.insert("exam_id"_L1, exam->id());
    if (!trainingTestVariantId.isEmpty())
        instance.insert("training_test_variant_id"_L1, trainingTestVariantId);
    instance.insert("test_variant_id"_L1, testVariant->id());

    auto request = Request::makeJson(
        Request::Verb::Post, InstanceRequests::url(), QJsonDocument(QJsonObject { { "instance"_L1, instance } }),
        [this](int, const QJsonDocument &reply) {
            // An instance without its id and seed could neither be played again nor have its result taken.
            if (const QString defect = memberDefect(reply, "instance"_L1, &Models::Instance::jsonDefect);
                !defect.isEmpty()) {
                qCWarning(lc()).noquote() << "Instance creation reply refused:" << defect;
                emit instanceCreationFailure(unreadableText());
                return;
            }
            // The order matters: the record and its owner are in place before listeners hear of
            // them, and createCoreInstance comes last because it reads the variant id and the seed
            // from the record.
            replaceInstanceModel(new Models::Instance(reply.object().value("instance"_L1).toObject(), this));
            // The account is noted at the start and handed to the sender with the result, so a
            // change of account during the run does not change the owner given.
            m_instanceOwner = m_results->currentAccount();
            emit instanceModelChanged(m_instanceModel);
            createCoreInstance();
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Instance create failure:" << status
                                      << loggedBody(reply, QJsonDocument::Indented);
            emit instanceCreationFailure(InstanceRequests::errorText(status, reply));
        },
        [this, testVariantId = testVariant->id(), training = !trainingTestVariantId.isEmpty()] {
            // An ordinary test can go on offline with a seed drawn here, but a training exercise
            // cannot. The closure copied the variant's id rather than its pointer, as the object
            // may be gone by now.
            if (training)
                emit instanceCreationFailure(tr("Coach Trivola is not available offline."));
            else
                createOfflineInstance(testVariantId);
        },
        tr("Creating your test"));
    InstanceRequests::addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

// The exam may be null, for a test taken outside an exam.
void InstanceHandler::createInstance(Models::Exam *exam, Models::TestVariant *testVariant)
{
    requestInstanceCreation(exam, testVariant, QString());
}

// Unlike createInstance, this reports a missing variant as a failure. No exam is passed on: a
// training exercise is not part of one.
void InstanceHandler::createTrainingInstance(const QString &trainingTestVariantId, Models::TestVariant *testVariant)
{
    if (trainingTestVariantId.isEmpty() || !testVariant) {
        emit instanceCreationFailure(tr("The training exercise is invalid."));
        return;
    }
    requestInstanceCreation(nullptr, testVariant, trainingTestVariantId);
}

// Starts a run again from an existing record, without asking the server: the seed comes with the
// record. The handler works on a copy of its own, so the caller's object is left as it was.
void InstanceHandler::resumeTrainingInstance(const Models::Instance *instance)
{
    if (!instance || instance->trainingTestVariantId().isEmpty()) {
        emit instanceCreationFailure(tr("The training exercise cannot be resumed."));
        return;
    }
    // The copy is complete before the current record is scheduled for deletion, so resuming the
    // current record itself works too.
    replaceInstanceModel(new Models::Instance(instance->toJson(), this));
    m_instanceOwner = m_results->currentAccount();
    emit instanceModelChanged(m_instanceModel);
    createCoreInstance();
}

// Stands in for the server's reply with a record made here, holding only the variant id, the
// application version and the seed. From there on it takes the same steps as an online start.
void InstanceHandler::createOfflineInstance(const QString &testVariantId)
{
    const std::optional<quint64> word = randomWord();
    if (!word) {
        qCWarning(lc()) << "No random seed for an offline instance";
        emit instanceCreationFailure(tr("The test could not be prepared."));
        return;
    }
    // The top bit cleared: the absolute value of the most negative seed would stay negative, and a
    // negative seed is refused when the result is sent again.
    const qint64 seed = qint64(*word & quint64(std::numeric_limits<qint64>::max()));
    // With the top bit masked, a word with all 64 bits set gives 9223372036854775807, and one with
    // only the top bit set gives 0.
    const QJsonObject json { { "test_variant_id"_L1, testVariantId },
        { "app_version"_L1, QCoreApplication::applicationVersion() }, { "seed"_L1, QJsonValue(seed) } };
    replaceInstanceModel(new Models::Instance(json, this));
    m_instanceOwner = m_results->currentAccount();
    emit instanceModelChanged(m_instanceModel);
    createCoreInstance();
}

// Keeps m_instanceModel and the sender's current result on the same object; null clears both. The
// old record is deleted later, because code further up the stack or a scene may still be using it.
// It emits nothing, so a caller can set the owner before announcing the new record.
void InstanceHandler::replaceInstanceModel(Models::Instance *instanceModel)
{
    if (m_instanceModel)
        m_instanceModel->deleteLater();
    m_instanceModel = instanceModel;
    m_results->setCurrentResult(instanceModel);
}

// Needs m_instanceModel to be set. It ends either with instanceChanged followed by
// instanceCreated, or with instanceCreationFailure and no run left.
void InstanceHandler::createCoreInstance()
{
    const QString testVariantId = m_instanceModel->testVariantId();
    Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(testVariantId);
    QString failure;
    Core::Instance *instance = nullptr;
    if (!variant) {
        qCWarning(lc()) << "No test variant of id" << testVariantId << "to run";
        failure = tr("This test variant is not available.");
    } else {
        // The conversion to unsigned keeps the bits, so a non-negative seed is unchanged. A forced
        // seed wins over the record's.
        const quint64 seed = m_forcedSeedGiven ? m_forcedSeed : quint64(m_instanceModel->seed());
        instance = new Core::Instance(variant, seed, m_forcedAllottedTime);
        failure = instance->failureMessage();
    }
    if (!failure.isEmpty()) {
        // The failed instance has no parent and was never connected or announced, so it can be
        // deleted at once. When the variant was not found the pointer is null, and deleting that
        // does nothing.
        delete instance;
        // The previous run must not report its result into the new record.
        if (m_coreInstance) {
            replaceCoreInstance(nullptr, {});
            emit instanceChanged(nullptr);
        }
        emit instanceCreationFailure(failure);
        return;
    }
    // The hold is a shared owner of the variant: it stays alive for the run even if the catalogue
    // lets go of it meanwhile.
    replaceCoreInstance(instance, { m_testVariantHandler->holdTestVariant(variant) });
    // Connected only now, once the former run can no longer reach this handler. Both endings share
    // one slot, which reads isFinished to record which of them it was.
    connect(instance, &Core::Instance::abandoned, this, &InstanceHandler::submitInstance);
    connect(instance, &Core::Instance::finished, this, &InstanceHandler::submitInstance);
    emit instanceChanged(m_coreInstance);
    emit instanceCreated();
}

// The one place, apart from the destructor, where the run changes. It cuts off and retires the old
// run, tells the sender, then adopts the new one; null leaves no run.
void InstanceHandler::replaceCoreInstance(
    Core::Instance *coreInstance, std::vector<std::shared_ptr<Models::TestVariant>> holds)
{
    if (m_coreInstance) {
        // A replaced run that still ends before its deletion reports nothing.
        m_coreInstance->disconnect(this);
        // The benchmark's end is connected to the application's quit: without this, a replaced
        // benchmark could still close the program.
        m_coreInstance->disconnect(QCoreApplication::instance());
        m_coreInstance->deleteLater();
    }
    m_coreInstance = coreInstance;
    // Called for a null run as well, so the sender hears of each replacement and not just of new
    // runs.
    m_results->startRun();
    if (!coreInstance)
        return;
    // As a child, the run is deleted with the handler at the latest.
    coreInstance->setParent(this);
    // The holds go with the connection, when the instance is destroyed.
    connect(coreInstance, &QObject::destroyed, coreInstance, [holds = std::move(holds)] {});
}

void InstanceHandler::createBenchmarkInstance()
{
    // Only a starting value: without a forced seed it is replaced by a random word, or by nothing
    // when the source fails.
    std::optional<quint64> seed = m_forcedSeed;
    if (!m_forcedSeedGiven)
        seed = randomWord();
    if (!seed) {
        qCWarning(lc()) << "No random seed for the benchmark";
        emit instanceCreationFailure(tr("The test could not be prepared."));
        return;
    }
    // The scene of the benchmark comes before the bank has loaded: the kinds must be known first.
    if (TestBank *bank = TestBank::applicationBank(); bank && bank->hasPendingRegistrations()) {
        // The seed is already drawn and copied into the closure. The connection fires once, so a
        // later load does not build a second benchmark, and it goes away with this handler.
        connect(
            bank, &TestBank::loaded, this, [this, seed = *seed] { buildBenchmarkInstance(seed); },
            Qt::SingleShotConnection);
        return;
    }
    buildBenchmarkInstance(*seed);
}

// Fills the catalogue from the offline copies, gathers the variants whose test kind is known, and
// runs them as one instance.
void InstanceHandler::buildBenchmarkInstance(quint64 seed)
{
    m_selectionFetcher->loadOfflineCopy();
    // Anything but an array leaves the variants already held in place. After a replacement the
    // handler's own signal is emitted on its behalf, so its listeners refresh as after a fetch.
    if (const QJsonDocument variants = m_testVariantHandler->offlineCopy(); variants.isArray()) {
        m_testVariantHandler->setTestVariantsFromJson(variants.array());
        emit m_testVariantHandler->testVariantsFetched();
    }

    // May be null; every test is then skipped and the benchmark is built from an empty list.
    const Core::Lookups *lookups = Core::Lookups::installed();
    std::vector<Models::TestVariant *> variants;
    std::vector<std::shared_ptr<Models::TestVariant>> holds;
    for (const Models::Selection *selection : m_selectionFetcher->selections()) {
        for (const Models::Test *test : selection->tests()) {
            if (!lookups || !lookups->findTestKind(QUuid::fromString(test->id())))
                continue;
            for (Models::TestVariant *variant : m_testVariantHandler->testVariants()) {
                // A variant can belong to several selections but must run once. One listed under
                // selections A and B is added while A is visited, and found by its id and skipped
                // under B.
                const bool listed = std::ranges::any_of(
                    variants, [variant](const Models::TestVariant *other) { return other->id() == variant->id(); });
                if (!listed && variant->testId() == test->id() && variant->selectionIds().contains(selection->id())) {
                    variants.push_back(variant);
                    holds.push_back(m_testVariantHandler->holdTestVariant(variant));
                }
            }
        }
    }

    // The benchmark receives plain pointers; the matching holds go to replaceCoreInstance, which
    // keeps the variants alive until the benchmark is destroyed.
    auto *benchmark = new Core::BenchmarkInstance(std::move(variants), seed);
    // Loaded before it is made current, so listeners to instanceChanged receive a benchmark on
    // which load has already run.
    benchmark->load();
    replaceCoreInstance(benchmark, std::move(holds));
    // The end of a benchmark quits the application and is not connected to submitInstance, so it
    // sends no result.
    connect(benchmark, &Core::Instance::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    emit instanceChanged(m_coreInstance);
    emit instanceCreated();
}

// The run goes before the record, so it is disconnected before its record is taken away. No signal
// is emitted here, and submitInstance does nothing afterwards.
void InstanceHandler::destroyInstance()
{
    replaceCoreInstance(nullptr, {});
    replaceInstanceModel(nullptr);
}

// Copies the outcome of the run into the record and hands it to the sender. It can be reached from
// either ending or from a direct call, so it first checks that there is something to report.
void InstanceHandler::submitInstance()
{
    if (!m_coreInstance || !m_instanceModel)
        return;
    // Abandoning and then finishing, or a scene's own call after the end, report nothing more.
    if (m_results->currentSubmitted())
        return;
    // A run that could not make a single question has no result: a 0 of 0 would count as a test taken.
    if (!m_coreInstance->failureMessage().isEmpty() || m_coreInstance->maxScore() == 0) {
        qCWarning(lc()) << "The run made no question: no result is sent";
        return;
    }
    // All four values must be set before submit, because the sender already holds this same record
    // as its current result.
    m_instanceModel->setScore(m_coreInstance->score());
    m_instanceModel->setMaxScore(m_coreInstance->maxScore());
    m_instanceModel->setRemainingTimeMs(m_coreInstance->remainingTime());
    m_instanceModel->setFinished(m_coreInstance->isFinished());
    m_results->submit(m_instanceOwner);
}

void InstanceHandler::onResultAccepted(const QJsonDocument &reply)
{
    // Accepted all the same when the reply holds no record: the result shown stays the one sent.
    if (const QJsonValue record = reply.object().value("instance"_L1); record.isObject()) {
        replaceInstanceModel(new Models::Instance(record.toObject(), this));
        emit instanceModelChanged(m_instanceModel);
        // The class of this result is now the variant's last one: the catalogue shows it without a fetch.
        if (m_instanceModel->stanineClass() > 0) {
            // A variant without an entry gives an empty map to start from. The map is a copy, so
            // it has to be inserted again; only the class is overwritten and the entry's other
            // values stay.
            QVariantMap entry = m_stanineClassAndPeaPerTestVariant.value(m_instanceModel->testVariantId()).toMap();
            entry.insert(u"stanine_class"_s, m_instanceModel->stanineClass());
            m_stanineClassAndPeaPerTestVariant.insert(m_instanceModel->testVariantId(), entry);
            // No fetch took place: the signal serves to make listeners read the maps again.
            emit lastInstancesFetched();
        }
    } else {
        qCWarning(lc()) << "The server accepted the result without its record";
    }
    emit instanceSubmitted();
}

void InstanceHandler::retryInstanceSubmit(Models::Instance *instanceModel)
{
    m_results->retry(instanceModel);
}

void InstanceHandler::fetchLastInstances()
{
    auto request = Request::makeJson(
        Request::Verb::Get, InstanceRequests::url(), QJsonDocument(),
        [this](int, const QJsonDocument &reply) { onLastInstancesFetched(reply); },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Last instances fetch error:" << status << loggedBody(reply);
            emit lastInstancesFetchFailure(InstanceRequests::errorText(status, reply));
        });
    InstanceRequests::addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

// Replaces the classes first and announces them, then lets the pending results go out.
void InstanceHandler::onLastInstancesFetched(const QJsonDocument &reply)
{
    // The session ended while the reply was on its way: the classes are of an account that is gone.
    if (m_sessionHandler->sessionId().isEmpty())
        return;
    // The classes shown stay. The pending results still go out: the server answered, and each one is
    // checked against the server's records before it is sent again.
    if (const QString defect = memberDefect(reply, "stanine_classes"_L1, &stanineClassesDefect); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "Last instances reply refused:" << defect;
        emit lastInstancesFetchFailure(unreadableText());
        m_results->resendPending();
        return;
    }
    const QJsonObject stanineClasses = reply.object().value("stanine_classes"_L1).toObject();
    // The maps are replaced, not merged: an entry that the reply lacks disappears, even one that
    // onResultAccepted had added.
    m_stanineClassPerSelection = stanineClasses.value("selections"_L1).toObject().toVariantMap();
    m_stanineClassAndPeaPerTestVariant = stanineClasses.value("test_variants"_L1).toObject().toVariantMap();
    emit lastInstancesFetched();
    m_results->resendPending();
}

// The previous list is emptied before the request leaves, so one variant's results are not listed
// while another's are awaited.
void InstanceHandler::fetchLastInstancesOfTestVariant(Models::TestVariant *testVariant)
{
    if (!testVariant)
        return;
    // The exchange leaves the member empty before the objects are scheduled for deletion, so a
    // reader never finds a list of records on their way out.
    for (Models::Instance *instance : std::exchange(m_lastInstancesOfTestVariant, {}))
        instance->deleteLater();
    QUrl url = InstanceRequests::url();
    url.setQuery(QUrlQuery { { u"test_variant_id"_s, testVariant->id() } });
    auto request = Request::makeJson(
        Request::Verb::Get, url, QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            // The session ended during the fetch: the results are dropped and neither signal is
            // emitted.
            if (m_sessionHandler->sessionId().isEmpty())
                return;
            Models::ReplyList instances
                = Models::readableReplyList(reply, "instances"_L1, &Models::Instance::jsonDefect, lc());
            const QJsonObject object = reply.object();
            // The statistics are checked only when the list was readable, so the first defect
            // found is the one logged. Either defect refuses the whole reply and leaves the
            // statistics as they were.
            if (instances.defect.isEmpty())
                instances.defect
                    = Models::objectDefect(object, { { "test_variant_statistics"_L1, QJsonValue::Object } });
            if (!instances.defect.isEmpty()) {
                qCWarning(lc()).noquote() << "Last instances of test variant reply refused:" << instances.defect;
                emit lastInstancesOfTestVariantFetchFailure(unreadableText());
                return;
            }
            // An earlier fetch may have answered in between.
            for (Models::Instance *instance : std::exchange(m_lastInstancesOfTestVariant, {}))
                instance->deleteLater();
            for (const QJsonValue &element : std::as_const(instances.elements))
                m_lastInstancesOfTestVariant.append(new Models::Instance(element.toObject(), this));
            // A reply without statistics gives an empty map, which clears those of the variant
            // shown before.
            m_testVariantStatistics = object.value("test_variant_statistics"_L1).toObject().toVariantMap();
            emit lastInstancesOfTestVariantFetched();
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Last instances of test variant fetch error:" << status << loggedBody(reply);
            emit lastInstancesOfTestVariantFetchFailure(InstanceRequests::errorText(status, reply));
        },
        [this] { emit lastInstancesOfTestVariantFetchFailure(tr("Cannot get your last results when offline.")); });
    InstanceRequests::addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

// Runs on logout and on expiry. The fetch signals are reused to make listeners read the emptied
// values. The current record and a run under way are not touched.
void InstanceHandler::forgetLastResults()
{
    m_stanineClassPerSelection.clear();
    m_stanineClassAndPeaPerTestVariant.clear();
    emit lastInstancesFetched();
    for (Models::Instance *instance : std::exchange(m_lastInstancesOfTestVariant, {}))
        instance->deleteLater();
    m_testVariantStatistics.clear();
    emit lastInstancesOfTestVariantFetched();
}

// Each id is taken out of its member before use, so a second call starts nothing, even when the
// first found no match.
void InstanceHandler::autostartInstance()
{
    if (!m_autostartVariantId.isEmpty()) {
        // The variant overrides the test: one start only.
        const QString id = std::exchange(m_autostartVariantId, {});
        m_autostartTestId.clear();
        if (Models::TestVariant *variant = m_testVariantHandler->findTestVariantById(id)) {
            qCInfo(lc()) << "Found the test variant of id" << id << "to start automatically";
            createInstance(nullptr, variant);
        } else {
            qCWarning(lc()) << "Could not start the test variant of id" << id << "because it was not found";
        }
        return;
    }
    if (m_autostartTestId.isEmpty())
        return;
    const QString id = std::exchange(m_autostartTestId, {});
    const QList<Models::TestVariant *> &variants = m_testVariantHandler->testVariants();
    // The first variant of the test wins: with v1 of test A, then v2 and v3 of test B, asking for
    // B starts v2.
    const auto found
        = std::ranges::find_if(variants, [&id](const Models::TestVariant *variant) { return variant->testId() == id; });
    if (found == variants.cend()) {
        qCWarning(lc()) << "Could not start the test of id" << id << "because it was not found";
        return;
    }
    qCInfo(lc()) << "Found the test of id" << id << "to start automatically, with the variant id" << (*found)->id();
    createInstance(nullptr, *found);
}

QQmlListProperty<Models::Instance> InstanceHandler::lastInstancesOfTestVariantList()
{
    return Models::readOnlyList(this, m_lastInstancesOfTestVariant);
}

} // namespace Services
