#include "services/instance_handler.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include "core/benchmark_instance.h"
#include "core/instance.h"
#include "core/lookups.h"
#include "misc/crypto.h"
#include "misc/secure_store.h"
#include "misc/settings.h"
#include "models/exam.h"
#include "models/instance.h"
#include "models/read_only_list.h"
#include "models/json_functions.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "models/user.h"
#include "services/app_version_decorator.h"
#include "services/device_handler.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/pending_results.h"
#include "services/reply_defect.h"
#include "services/request_decorator.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/session_id_decorator.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

using Request = NetworkManager::Request;

// The id of the account that signed in online last: the owner of the results made in an offline
// session, which has no user of its own.
const QString lastAccountKey = u"u"_s;

// Refuses to send a result for another account than the one that made it: a request parked while
// the session was renewed goes out again with whatever session the next sign-in opens.
class OwnerCheck final : public RequestDecorator
{
public:
    OwnerCheck(QString owner, std::function<QString()> currentAccount)
        : m_owner(std::move(owner))
        , m_currentAccount(std::move(currentAccount))
    { }

    void apply(NetworkManager::Request &request) override
    {
        if (m_owner.isEmpty() || m_currentAccount() != m_owner)
            request.cancel();
    }

private:
    const QString m_owner;
    const std::function<QString()> m_currentAccount;
};

QString errorText(int status, const QJsonDocument &reply)
{
    return status == 500 ? InstanceHandler::tr("Server error") : NetworkManager::errorMessage(reply);
}

QString unreadableText()
{
    return InstanceHandler::tr("The server's answer could not be read.");
}

QString stanineClassesDefect(const QJsonValue &classes)
{
    return Models::objectDefect(
        classes, { { "selections"_L1, QJsonValue::Object, true }, { "test_variants"_L1, QJsonValue::Object, true } });
}

std::optional<quint64> randomWord()
{
    const std::optional<QByteArray> bytes = Misc::Crypto::randomBytes(sizeof(quint64));
    if (!bytes || bytes->size() != qsizetype(sizeof(quint64)))
        return std::nullopt;
    quint64 word = 0;
    std::memcpy(&word, bytes->constData(), sizeof(word));
    return word;
}

void addSessionDecorators(Request &request, const SessionHandler *sessionHandler)
{
    request.addDecorator(SessionIdDecorator::make(sessionHandler));
    request.addDecorator(AppVersionDecorator::make());
}

QUrl instancesUrl(const QString &id = {})
{
    return id.isEmpty() ? QUrl(u"/api/instances"_s) : NetworkManager::routeUrl(u"/api/instances/", id);
}

// Where the copies of the program keep their lock files: beside the settings.
QString lockDirectory()
{
    const QString directory = QFileInfo(Misc::Settings().fileName()).absolutePath();
    QDir().mkpath(directory);
    return directory;
}

// The server's record of the result among its last results of the variant: the same instance once it
// has a result, or for a result made offline (no id), the same seed.
QJsonObject appliedRecord(const QJsonDocument &lastResults, const Models::Instance &result)
{
    for (const QJsonValue &value : lastResults.object().value("instances"_L1).toArray()) {
        const QJsonObject record = value.toObject();
        if (record.value("submitted_at"_L1).isNull() || record.value("submitted_at"_L1).isUndefined())
            continue;
        const bool same = result.id().isEmpty() ? record.value("seed"_L1).toInteger(-1) == result.seed()
                && record.value("test_variant_id"_L1).toString() == result.testVariantId()
                                                : record.value("id"_L1).toString() == result.id();
        if (same)
            return record;
    }
    return {};
}

} // namespace

struct InstanceHandler::PendingResult
{
    QString queueId;
    Models::Instance *model;
    // The request of the send under way; it expires when the network manager lets the request go
    // (answered, failed, or refused when a parked request goes out again).
    std::weak_ptr<void> inFlight;
};

InstanceHandler::InstanceHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher,
    SessionHandler *sessionHandler, TestVariantHandler *testVariantHandler, DeviceHandler *deviceHandler)
    : m_networkManager(networkManager)
    , m_selectionFetcher(selectionFetcher)
    , m_sessionHandler(sessionHandler)
    , m_testVariantHandler(testVariantHandler)
    , m_pendingResults(std::make_unique<PendingResults>(
          Misc::SecureStore::Identifier::of(deviceHandler, &DeviceHandler::deviceId, &DeviceHandler::deviceIdChanged),
          Misc::SecureStore::Identifier::of(
              sessionHandler, &SessionHandler::authTokenId, &SessionHandler::authTokenIdChanged),
          lockDirectory()))
{
    syncPending();
    connect(m_pendingResults.get(), &PendingResults::changed, this, &InstanceHandler::syncPending);
    connect(m_sessionHandler, &SessionHandler::loginSuccess, this, &InstanceHandler::onLoginSuccess);
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &InstanceHandler::forgetLastResults);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &InstanceHandler::forgetLastResults);
}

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

const QList<Models::Instance *> &InstanceHandler::lastInstancesOfTestVariant() const
{
    return m_lastInstancesOfTestVariant;
}

QList<Models::Instance *> InstanceHandler::pendingInstances() const
{
    QList<Models::Instance *> models;
    for (const std::unique_ptr<PendingResult> &pending : m_pending)
        models.append(pending->model);
    return models;
}

void InstanceHandler::setCountdownEnabled(bool enabled)
{
    m_countdownEnabled = enabled;
}

void InstanceHandler::setForcedSeed(quint64 seed)
{
    m_forcedSeedGiven = true;
    m_forcedSeed = seed;
    qCInfo(lc()) << "Will use the seed" << seed << "for all tests";
}

void InstanceHandler::setForcedAllottedTime(qint64 allottedTime)
{
    m_forcedAllottedTime = allottedTime;
}

void InstanceHandler::setAutostartVariantId(const QString &testVariantId)
{
    m_autostartVariantId = testVariantId;
}

void InstanceHandler::setAutostartTestId(const QString &testId)
{
    m_autostartTestId = testId;
}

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
        Request::Verb::Post, instancesUrl(), QJsonDocument(QJsonObject { { "instance"_L1, instance } }),
        [this](int, const QJsonDocument &reply) {
            // An instance without its id and seed could neither be played again nor have its result taken.
            if (const QString defect = memberDefect(reply, "instance"_L1, &Models::Instance::jsonDefect);
                !defect.isEmpty()) {
                qCWarning(lc()).noquote() << "Instance creation reply refused:" << defect;
                emit instanceCreationFailure(unreadableText());
                return;
            }
            replaceInstanceModel(new Models::Instance(reply.object().value("instance"_L1).toObject(), this));
            m_instanceOwner = currentAccount();
            emit instanceModelChanged(m_instanceModel);
            createCoreInstance();
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Instance create failure:" << status
                                      << loggedBody(reply, QJsonDocument::Indented);
            emit instanceCreationFailure(errorText(status, reply));
        },
        [this, testVariantId = testVariant->id(), training = !trainingTestVariantId.isEmpty()] {
            if (training)
                emit instanceCreationFailure(tr("Coach Trivola is not available offline."));
            else
                createOfflineInstance(testVariantId);
        },
        tr("Creating your test"));
    addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

void InstanceHandler::createInstance(Models::Exam *exam, Models::TestVariant *testVariant)
{
    requestInstanceCreation(exam, testVariant, QString());
}

void InstanceHandler::createTrainingInstance(const QString &trainingTestVariantId, Models::TestVariant *testVariant)
{
    if (trainingTestVariantId.isEmpty() || !testVariant) {
        emit instanceCreationFailure(tr("The training exercise is invalid."));
        return;
    }
    requestInstanceCreation(nullptr, testVariant, trainingTestVariantId);
}

void InstanceHandler::resumeTrainingInstance(const Models::Instance *instance)
{
    if (!instance || instance->trainingTestVariantId().isEmpty()) {
        emit instanceCreationFailure(tr("The training exercise cannot be resumed."));
        return;
    }
    replaceInstanceModel(new Models::Instance(instance->toJson(), this));
    m_instanceOwner = currentAccount();
    emit instanceModelChanged(m_instanceModel);
    createCoreInstance();
}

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
    const QJsonObject json { { "test_variant_id"_L1, testVariantId },
        { "app_version"_L1, QCoreApplication::applicationVersion() }, { "seed"_L1, QJsonValue(seed) } };
    replaceInstanceModel(new Models::Instance(json, this));
    m_instanceOwner = currentAccount();
    emit instanceModelChanged(m_instanceModel);
    createCoreInstance();
}

void InstanceHandler::replaceInstanceModel(Models::Instance *instanceModel)
{
    if (m_instanceModel)
        m_instanceModel->deleteLater();
    m_instanceModel = instanceModel;
}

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
        const quint64 seed = m_forcedSeedGiven ? m_forcedSeed : quint64(m_instanceModel->seed());
        instance = new Core::Instance(variant, seed, m_forcedAllottedTime);
        failure = instance->failureMessage();
    }
    if (!failure.isEmpty()) {
        delete instance;
        // The previous run must not report its result into the new record.
        if (m_coreInstance) {
            replaceCoreInstance(nullptr, {});
            emit instanceChanged(nullptr);
        }
        emit instanceCreationFailure(failure);
        return;
    }
    replaceCoreInstance(instance, { m_testVariantHandler->holdTestVariant(variant) });
    connect(instance, &Core::Instance::abandoned, this, &InstanceHandler::submitInstance);
    connect(instance, &Core::Instance::finished, this, &InstanceHandler::submitInstance);
    emit instanceChanged(m_coreInstance);
    emit instanceCreated();
}

void InstanceHandler::replaceCoreInstance(
    Core::Instance *coreInstance, std::vector<std::shared_ptr<Models::TestVariant>> holds)
{
    if (m_coreInstance) {
        // A replaced run that still ends before its deletion reports nothing.
        m_coreInstance->disconnect(this);
        m_coreInstance->disconnect(QCoreApplication::instance());
        m_coreInstance->deleteLater();
    }
    m_coreInstance = coreInstance;
    m_currentResult = CurrentResult::None;
    // The previous result, when it waits, stays pending and is sent later.
    m_currentPending = nullptr;
    m_trainingSend.reset();
    if (!coreInstance)
        return;
    coreInstance->setParent(this);
    // The holds go with the connection, when the instance is destroyed.
    connect(coreInstance, &QObject::destroyed, coreInstance, [holds = std::move(holds)] {});
}

void InstanceHandler::createBenchmarkInstance()
{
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
        connect(
            bank, &TestBank::loaded, this, [this, seed = *seed] { buildBenchmarkInstance(seed); },
            Qt::SingleShotConnection);
        return;
    }
    buildBenchmarkInstance(*seed);
}

void InstanceHandler::buildBenchmarkInstance(quint64 seed)
{
    m_selectionFetcher->loadOfflineCopy();
    if (const QJsonDocument variants = m_testVariantHandler->offlineCopy(); variants.isArray()) {
        m_testVariantHandler->setTestVariantsFromJson(variants.array());
        emit m_testVariantHandler->testVariantsFetched();
    }

    const Core::Lookups *lookups = Core::Lookups::installed();
    std::vector<Models::TestVariant *> variants;
    std::vector<std::shared_ptr<Models::TestVariant>> holds;
    for (const Models::Selection *selection : m_selectionFetcher->selections()) {
        for (const Models::Test *test : selection->tests()) {
            if (!lookups || !lookups->findTestKind(QUuid::fromString(test->id())))
                continue;
            for (Models::TestVariant *variant : m_testVariantHandler->testVariants()) {
                const bool listed = std::ranges::any_of(
                    variants, [variant](const Models::TestVariant *other) { return other->id() == variant->id(); });
                if (!listed && variant->testId() == test->id() && variant->selectionIds().contains(selection->id())) {
                    variants.push_back(variant);
                    holds.push_back(m_testVariantHandler->holdTestVariant(variant));
                }
            }
        }
    }

    auto *benchmark = new Core::BenchmarkInstance(std::move(variants), seed);
    benchmark->load();
    replaceCoreInstance(benchmark, std::move(holds));
    connect(benchmark, &Core::Instance::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    emit instanceChanged(m_coreInstance);
    emit instanceCreated();
}

void InstanceHandler::destroyInstance()
{
    replaceCoreInstance(nullptr, {});
    replaceInstanceModel(nullptr);
}

bool InstanceHandler::isTrainingResult() const
{
    return m_instanceModel && !m_instanceModel->trainingTestVariantId().isEmpty();
}

void InstanceHandler::submitInstance()
{
    if (!m_coreInstance || !m_instanceModel)
        return;
    // Abandoning and then finishing, or a scene's own call after the end, report nothing more.
    if (m_currentResult != CurrentResult::None)
        return;
    // A run that could not make a single question has no result: a 0 of 0 would count as a test taken.
    if (!m_coreInstance->failureMessage().isEmpty() || m_coreInstance->maxScore() == 0) {
        qCWarning(lc()) << "The run made no question: no result is sent";
        return;
    }
    m_instanceModel->setScore(m_coreInstance->score());
    m_instanceModel->setMaxScore(m_coreInstance->maxScore());
    m_instanceModel->setRemainingTimeMs(m_coreInstance->remainingTime());
    m_instanceModel->setFinished(m_coreInstance->isFinished());
    m_currentResult = CurrentResult::Sending;
    if (isTrainingResult())
        sendTrainingResult();
    else
        queueCurrentResult();
}

void InstanceHandler::queueCurrentResult()
{
    m_currentPending = enqueue(m_instanceModel->toJson(), m_instanceOwner);
    sendInstanceResult(m_currentPending);
}

void InstanceHandler::sendInstanceResult(Models::Instance *instanceModel)
{
    PendingResult *pending = findPending(instanceModel);
    if (!pending || !pending->inFlight.expired())
        return;
    const QString queueId = pending->queueId;
    if (!m_pendingResults->claim(queueId)) {
        qCInfo(lc()) << "The result" << queueId << "is sent by another copy of the program";
        return;
    }
    // Claimed, it is in the queue: the held result stays the same object through the queue's changes.
    const PendingResults::Entry entry = *m_pendingResults->find(queueId);
    // Only the user's own result is waited for; those sent again run unseen.
    const bool userWaits = instanceModel == m_currentPending && instanceModel->finished();
    if (entry.maybeApplied) {
        sendUnlessApplied(instanceModel, entry.owner, userWaits, pending->inFlight);
        return;
    }
    // Marked before it leaves: a kill during the send must not make the next run send it blindly.
    m_pendingResults->setMaybeApplied(queueId, true);
    sendResult(instanceModel, entry.owner, userWaits, pending->inFlight);
}

void InstanceHandler::sendTrainingResult()
{
    if (!m_trainingSend.expired())
        return;
    if (m_trainingMaybeApplied) {
        sendUnlessApplied(m_instanceModel, m_instanceOwner, m_instanceModel->finished(), m_trainingSend);
        return;
    }
    sendResult(m_instanceModel, m_instanceOwner, m_instanceModel->finished(), m_trainingSend);
}

void InstanceHandler::sendUnlessApplied(
    Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight)
{
    QUrl url = instancesUrl();
    url.setQuery(QUrlQuery { { u"test_variant_id"_s, instanceModel->testVariantId() } });
    const QPointer<Models::Instance> sent(instanceModel);
    auto request = Request::makeJson(
        Request::Verb::Get, url, QJsonDocument(),
        [this, sent, owner, userWaits](int, const QJsonDocument &reply) {
            if (!sent)
                return;
            // Only a listing can tell that the result is absent.
            if (!reply.object().value("instances"_L1).isArray()) {
                qCWarning(lc()) << "The server's last results could not be read: no list of results";
                onInstanceNotSent(sent);
                return;
            }
            if (const QJsonObject applied = appliedRecord(reply, *sent); !applied.isEmpty()) {
                qCInfo(lc()) << "The server holds the result already; it is not sent again";
                onInstanceSubmitted(sent, QJsonDocument(QJsonObject { { "instance"_L1, applied } }));
                return;
            }
            // The check is over: the send takes its place.
            if (std::weak_ptr<void> *slot = inFlightOf(sent)) {
                slot->reset();
                sendResult(sent, owner, userWaits, *slot);
            }
        },
        [this, sent](int status, const QJsonDocument &) {
            qCWarning(lc()) << "The server's last results could not be read:" << status;
            if (sent)
                onInstanceNotSent(sent);
        },
        [this, sent] {
            if (sent)
                onInstanceNotSent(sent);
        });
    dispatch(request, instanceModel, owner, inFlight);
}

std::weak_ptr<void> *InstanceHandler::inFlightOf(const Models::Instance *instanceModel)
{
    if (PendingResult *pending = findPending(instanceModel))
        return &pending->inFlight;
    if (instanceModel == m_instanceModel && isTrainingResult())
        return &m_trainingSend;
    return nullptr;
}

void InstanceHandler::sendResult(
    Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight)
{
    const bool hasId = !instanceModel->id().isEmpty();
    const QPointer<Models::Instance> sent(instanceModel);
    auto request = Request::makeJson(
        hasId ? Request::Verb::Put : Request::Verb::Post, instancesUrl(instanceModel->id()),
        QJsonDocument(QJsonObject { { "instance"_L1, instanceModel->toJson() } }),
        [this, sent](int, const QJsonDocument &reply) {
            if (sent)
                onInstanceSubmitted(sent, reply);
        },
        [this, sent](int status, const QJsonDocument &reply) {
            if (sent)
                onInstanceSubmitError(sent, status, reply);
        },
        [this, sent] {
            if (sent)
                onInstanceNotSent(sent);
        },
        userWaits && hasId ? tr("Calculating your result") : QString());
    if (instanceModel == m_instanceModel && isTrainingResult())
        m_trainingMaybeApplied = true;
    dispatch(request, instanceModel, owner, inFlight);
}

void InstanceHandler::dispatch(const std::shared_ptr<NetworkManager::Request> &request, Models::Instance *instanceModel,
    const QString &owner, std::weak_ptr<void> &inFlight)
{
    const QPointer<Models::Instance> sent(instanceModel);
    request->setOnTransportFailure([this, sent](const QString &) {
        if (sent)
            onInstanceNotSent(sent);
    });
    request->addDecorator(std::make_shared<OwnerCheck>(owner, [this] { return currentAccount(); }));
    addSessionDecorators(*request, m_sessionHandler);
    inFlight = request;
    m_networkManager->send(request);
    if (request->isCancelled())
        onInstanceNotSent(instanceModel);
}

void InstanceHandler::onInstanceSubmitted(Models::Instance *sent, const QJsonDocument &reply)
{
    const bool current = sent == m_currentPending || (sent == m_instanceModel && isTrainingResult());
    if (findPending(sent))
        removePending(sent);
    if (!current)
        return;
    m_currentPending = nullptr;
    m_trainingSend.reset();
    m_trainingMaybeApplied = false;
    m_currentResult = CurrentResult::Accepted;
    // Accepted all the same when the reply holds no record: the result shown stays the one sent.
    if (const QJsonValue record = reply.object().value("instance"_L1); record.isObject()) {
        replaceInstanceModel(new Models::Instance(record.toObject(), this));
        emit instanceModelChanged(m_instanceModel);
    } else {
        qCWarning(lc()) << "The server accepted the result without its record";
    }
    emit instanceSubmitted();
}

void InstanceHandler::onInstanceSubmitError(Models::Instance *sent, int status, const QJsonDocument &reply)
{
    qCWarning(lc()).noquote() << "Instance submit error:" << status << loggedBody(reply);
    PendingResult *pending = findPending(sent);
    // A refusal says that the server did not apply it; a server error may come after it did.
    const bool refused = status >= 400 && status < 500;
    if (pending) {
        pending->inFlight.reset();
        if (refused)
            m_pendingResults->setMaybeApplied(pending->queueId, false);
    }
    if (refused && sent == m_instanceModel && isTrainingResult())
        m_trainingMaybeApplied = false;
    pending = findPending(sent);
    const bool current = sent == m_currentPending || (sent == m_instanceModel && isTrainingResult());
    if (!current) {
        if (pending && status == 400
            && NetworkManager::errorCode(reply) == "incompatible_offline_instance_version"_L1) {
            removePending(sent);
            return;
        }
        emit instanceSubmitFailure(errorText(status, reply), sent);
        return;
    }
    m_trainingSend.reset();
    // Only a result that the server can never take leaves the queue: any other refusal (a rate limit, a
    // timeout, a redirect, a server error) may pass at a later resend, and the result must not be lost.
    if (pending && status == 400 && NetworkManager::errorCode(reply) == "incompatible_offline_instance_version"_L1) {
        removePending(sent);
        m_currentPending = nullptr;
    }
    m_currentResult = CurrentResult::Failed;
    emit instanceSubmitFailure(errorText(status, reply), m_instanceModel);
}

void InstanceHandler::onInstanceNotSent(Models::Instance *sent)
{
    if (PendingResult *pending = findPending(sent))
        pending->inFlight.reset();
    if (sent == m_instanceModel && isTrainingResult()) {
        m_trainingSend.reset();
        m_currentResult = CurrentResult::Failed;
        emit instanceSubmitFailure(tr("Reconnect to submit this training result."), sent);
        return;
    }
    if (sent == m_currentPending && m_currentResult == CurrentResult::Sending) {
        m_currentResult = CurrentResult::Queued;
        emit instanceSubmitted();
    }
}

void InstanceHandler::retryInstanceSubmit(Models::Instance *instanceModel)
{
    const bool currentWaits = m_currentResult == CurrentResult::Sending || m_currentResult == CurrentResult::Queued
        || m_currentResult == CurrentResult::Failed;
    if (instanceModel && instanceModel == m_instanceModel && currentWaits) {
        m_currentResult = CurrentResult::Sending;
        if (isTrainingResult())
            sendTrainingResult();
        else if (m_currentPending)
            sendInstanceResult(m_currentPending);
        else
            queueCurrentResult();
        return;
    }
    if (instanceModel && findPending(instanceModel)) {
        sendInstanceResult(instanceModel);
        return;
    }
    qCWarning(lc()) << "Cannot retry an instance that is no longer pending submission:" << instanceModel;
}

void InstanceHandler::fetchLastInstances()
{
    auto request = Request::makeJson(
        Request::Verb::Get, instancesUrl(), QJsonDocument(),
        [this](int, const QJsonDocument &reply) { onLastInstancesFetched(reply); },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Last instances fetch error:" << status << loggedBody(reply);
            emit lastInstancesFetchFailure(errorText(status, reply));
        });
    addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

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
        resubmitPendingInstances();
        return;
    }
    const QJsonObject stanineClasses = reply.object().value("stanine_classes"_L1).toObject();
    m_stanineClassPerSelection = stanineClasses.value("selections"_L1).toObject().toVariantMap();
    m_stanineClassAndPeaPerTestVariant = stanineClasses.value("test_variants"_L1).toObject().toVariantMap();
    emit lastInstancesFetched();
    resubmitPendingInstances();
}

void InstanceHandler::resubmitPendingInstances()
{
    const QString account = currentAccount();
    if (account.isEmpty())
        return;
    // What the other copies of the program queued or sent meanwhile.
    m_pendingResults->refresh();
    const QList<PendingResults::Entry> entries = m_pendingResults->entries();
    QList<QPointer<Models::Instance>> toSend;
    for (const PendingResults::Entry &entry : entries) {
        // A result queued while nobody could be named is the next signed-in account's.
        if (entry.owner.isEmpty())
            m_pendingResults->setOwner(entry.queueId, account);
        else if (entry.owner != account)
            continue;
        if (const qint64 seed = entry.record.value("seed"_L1).toInteger(); seed < 0) {
            qCWarning(lc()) << "Garbage seed:" << seed;
            m_pendingResults->remove(entry.queueId);
            continue;
        }
        const auto pending = std::ranges::find_if(
            m_pending, [&entry](const std::unique_ptr<PendingResult> &held) { return held->queueId == entry.queueId; });
        if (pending != m_pending.cend())
            toSend.append((*pending)->model);
    }
    // The list is walked before anything is sent: a send may answer at once.
    for (const QPointer<Models::Instance> &model : std::as_const(toSend)) {
        if (model)
            sendInstanceResult(model);
    }
}

void InstanceHandler::fetchLastInstancesOfTestVariant(Models::TestVariant *testVariant)
{
    if (!testVariant)
        return;
    for (Models::Instance *instance : std::exchange(m_lastInstancesOfTestVariant, {}))
        instance->deleteLater();
    QUrl url = instancesUrl();
    url.setQuery(QUrlQuery { { u"test_variant_id"_s, testVariant->id() } });
    auto request = Request::makeJson(
        Request::Verb::Get, url, QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            if (m_sessionHandler->sessionId().isEmpty())
                return;
            Models::ReplyList instances
                = Models::readableReplyList(reply, "instances"_L1, &Models::Instance::jsonDefect, lc());
            const QJsonObject object = reply.object();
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
            m_testVariantStatistics = object.value("test_variant_statistics"_L1).toObject().toVariantMap();
            emit lastInstancesOfTestVariantFetched();
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "Last instances of test variant fetch error:" << status << loggedBody(reply);
            emit lastInstancesOfTestVariantFetchFailure(errorText(status, reply));
        },
        [this] { emit lastInstancesOfTestVariantFetchFailure(tr("Cannot get your last results when offline.")); });
    addSessionDecorators(*request, m_sessionHandler);
    m_networkManager->send(request);
}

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
    const auto found
        = std::ranges::find_if(variants, [&id](const Models::TestVariant *variant) { return variant->testId() == id; });
    if (found == variants.cend()) {
        qCWarning(lc()) << "Could not start the test of id" << id << "because it was not found";
        return;
    }
    qCInfo(lc()) << "Found the test of id" << id << "to start automatically, with the variant id" << (*found)->id();
    createInstance(nullptr, *found);
}

void InstanceHandler::onLoginSuccess()
{
    const Models::User *user = m_sessionHandler->user();
    if (!user || user->id().isEmpty())
        return;
    Misc::Settings settings;
    if (settings.value(lastAccountKey).toString() != user->id())
        settings.setValue(lastAccountKey, user->id());
}

QString InstanceHandler::currentAccount() const
{
    if (m_sessionHandler->sessionId().isEmpty())
        return {};
    if (const Models::User *user = m_sessionHandler->user(); user && !user->id().isEmpty())
        return user->id();
    return Misc::Settings().value(lastAccountKey).toString();
}

InstanceHandler::PendingResult *InstanceHandler::findPending(const Models::Instance *instanceModel) const
{
    const auto found = std::ranges::find_if(m_pending,
        [instanceModel](const std::unique_ptr<PendingResult> &pending) { return pending->model == instanceModel; });
    return found == m_pending.cend() ? nullptr : found->get();
}

Models::Instance *InstanceHandler::enqueue(const QJsonObject &json, const QString &owner)
{
    const QString queueId = m_pendingResults->add(json, owner);
    const auto pending = std::ranges::find_if(
        m_pending, [&queueId](const std::unique_ptr<PendingResult> &held) { return held->queueId == queueId; });
    return pending == m_pending.cend() ? nullptr : (*pending)->model;
}

void InstanceHandler::removePending(const Models::Instance *instanceModel)
{
    if (const PendingResult *pending = findPending(instanceModel))
        m_pendingResults->remove(pending->queueId);
}

void InstanceHandler::syncPending()
{
    std::vector<std::unique_ptr<PendingResult>> synced;
    for (const PendingResults::Entry &entry : m_pendingResults->entries()) {
        const auto held = std::ranges::find_if(m_pending, [&entry](const std::unique_ptr<PendingResult> &pending) {
            // Those moved already are null.
            return pending && pending->queueId == entry.queueId;
        });
        if (held != m_pending.end()) {
            synced.push_back(std::move(*held));
            continue;
        }
        synced.push_back(std::make_unique<PendingResult>(
            PendingResult { entry.queueId, new Models::Instance(entry.record, this), {} }));
    }
    for (const std::unique_ptr<PendingResult> &gone : m_pending) {
        if (!gone)
            continue;
        if (gone->model == m_currentPending)
            m_currentPending = nullptr;
        // A scene may still hold it, from a failure signal.
        gone->model->deleteLater();
    }
    m_pending = std::move(synced);
}

QQmlListProperty<Models::Instance> InstanceHandler::lastInstancesOfTestVariantList()
{
    return Models::readOnlyList(this, m_lastInstancesOfTestVariant);
}

} // namespace Services
