#include "services/result_sender.h"

#include <algorithm>
#include <functional>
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

#include "misc/secure_store.h"
#include "misc/settings.h"
#include "models/instance.h"
#include "models/user.h"
#include "services/device_handler.h"
#include "services/instance_requests.h"
#include "services/logged_body.h"
#include "services/network_manager_json_request.h"
#include "services/pending_results.h"
#include "services/request_decorator.h"
#include "services/session_handler.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

using Request = NetworkManager::Request;
// The texts shown of the results are translated in the instance handler's context, where the catalogues
// hold them.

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

struct ResultSender::PendingResult
{
    QString queueId;
    Models::Instance *model;
    // The request of the send under way; it expires when the network manager lets the request go
    // (answered, failed, or refused when a parked request goes out again).
    std::weak_ptr<void> inFlight;
};

ResultSender::ResultSender(
    NetworkManager *networkManager, SessionHandler *sessionHandler, DeviceHandler *deviceHandler, QObject *parent)
    : QObject(parent)
    , m_networkManager(networkManager)
    , m_sessionHandler(sessionHandler)
    , m_pendingResults(std::make_unique<PendingResults>(
          Misc::SecureStore::Identifier::of(deviceHandler, &DeviceHandler::deviceId, &DeviceHandler::deviceIdChanged),
          Misc::SecureStore::Identifier::of(
              sessionHandler, &SessionHandler::authTokenId, &SessionHandler::authTokenIdChanged),
          lockDirectory()))
{
    syncPending();
    connect(m_pendingResults.get(), &PendingResults::changed, this, &ResultSender::syncPending);
    connect(m_sessionHandler, &SessionHandler::loginSuccess, this, &ResultSender::onLoginSuccess);
}

ResultSender::~ResultSender() = default;

QList<Models::Instance *> ResultSender::pendingInstances() const
{
    QList<Models::Instance *> models;
    for (const std::unique_ptr<PendingResult> &pending : m_pending)
        models.append(pending->model);
    return models;
}

QString ResultSender::currentAccount() const
{
    if (m_sessionHandler->sessionId().isEmpty())
        return {};
    if (const Models::User *user = m_sessionHandler->user(); user && !user->id().isEmpty())
        return user->id();
    return Misc::Settings().value(lastAccountKey).toString();
}

void ResultSender::setCurrentResult(Models::Instance *current)
{
    m_current = current;
}

void ResultSender::startRun()
{
    m_currentResult = CurrentResult::None;
    // The previous result, when it waits, stays pending and is sent later.
    m_currentPending = nullptr;
    m_trainingSend.reset();
}

bool ResultSender::currentSubmitted() const
{
    return m_currentResult != CurrentResult::None;
}

void ResultSender::submit(const QString &owner)
{
    m_currentOwner = owner;
    m_currentResult = CurrentResult::Sending;
    if (isTrainingResult())
        sendTrainingResult();
    else
        queueCurrentResult();
}

bool ResultSender::isTrainingResult() const
{
    return m_current && !m_current->trainingTestVariantId().isEmpty();
}

void ResultSender::queueCurrentResult()
{
    m_currentPending = enqueue(m_current->toJson(), m_currentOwner);
    sendInstanceResult(m_currentPending);
}

void ResultSender::sendInstanceResult(Models::Instance *instanceModel)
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

void ResultSender::sendTrainingResult()
{
    if (!m_trainingSend.expired())
        return;
    if (m_trainingMaybeApplied) {
        sendUnlessApplied(m_current, m_currentOwner, m_current->finished(), m_trainingSend);
        return;
    }
    sendResult(m_current, m_currentOwner, m_current->finished(), m_trainingSend);
}

void ResultSender::sendUnlessApplied(
    Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight)
{
    QUrl url = InstanceRequests::url();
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

std::weak_ptr<void> *ResultSender::inFlightOf(const Models::Instance *instanceModel)
{
    if (PendingResult *pending = findPending(instanceModel))
        return &pending->inFlight;
    if (instanceModel == m_current && isTrainingResult())
        return &m_trainingSend;
    return nullptr;
}

void ResultSender::sendResult(
    Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight)
{
    const bool hasId = !instanceModel->id().isEmpty();
    const QPointer<Models::Instance> sent(instanceModel);
    auto request = Request::makeJson(
        hasId ? Request::Verb::Put : Request::Verb::Post, InstanceRequests::url(instanceModel->id()),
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
        userWaits && hasId ? QCoreApplication::translate("Services::InstanceHandler", "Calculating your result")
                           : QString());
    if (instanceModel == m_current && isTrainingResult())
        m_trainingMaybeApplied = true;
    dispatch(request, instanceModel, owner, inFlight);
}

void ResultSender::dispatch(const std::shared_ptr<NetworkManager::Request> &request, Models::Instance *instanceModel,
    const QString &owner, std::weak_ptr<void> &inFlight)
{
    const QPointer<Models::Instance> sent(instanceModel);
    request->setOnTransportFailure([this, sent](const QString &) {
        if (sent)
            onInstanceNotSent(sent);
    });
    request->addDecorator(std::make_shared<OwnerCheck>(owner, [this] { return currentAccount(); }));
    InstanceRequests::addSessionDecorators(*request, m_sessionHandler);
    inFlight = request;
    m_networkManager->send(request);
    if (request->isCancelled())
        onInstanceNotSent(instanceModel);
}

void ResultSender::onInstanceSubmitted(Models::Instance *sent, const QJsonDocument &reply)
{
    const bool current = sent == m_currentPending || (sent == m_current && isTrainingResult());
    if (findPending(sent))
        removePending(sent);
    if (!current)
        return;
    m_currentPending = nullptr;
    m_trainingSend.reset();
    m_trainingMaybeApplied = false;
    m_currentResult = CurrentResult::Accepted;
    emit currentAccepted(reply);
}

void ResultSender::onInstanceSubmitError(Models::Instance *sent, int status, const QJsonDocument &reply)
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
    if (refused && sent == m_current && isTrainingResult())
        m_trainingMaybeApplied = false;
    pending = findPending(sent);
    const bool current = sent == m_currentPending || (sent == m_current && isTrainingResult());
    if (!current) {
        if (pending && status == 400
            && NetworkManager::errorCode(reply) == "incompatible_offline_instance_version"_L1) {
            removePending(sent);
            return;
        }
        emit submitFailure(InstanceRequests::errorText(status, reply), sent);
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
    emit submitFailure(InstanceRequests::errorText(status, reply), m_current);
}

void ResultSender::onInstanceNotSent(Models::Instance *sent)
{
    if (PendingResult *pending = findPending(sent))
        pending->inFlight.reset();
    if (sent == m_current && isTrainingResult()) {
        m_trainingSend.reset();
        m_currentResult = CurrentResult::Failed;
        emit submitFailure(
            QCoreApplication::translate("Services::InstanceHandler", "Reconnect to submit this training result."),
            sent);
        return;
    }
    if (sent == m_currentPending && m_currentResult == CurrentResult::Sending) {
        m_currentResult = CurrentResult::Queued;
        emit currentQueued();
    }
}

void ResultSender::retry(Models::Instance *instanceModel)
{
    const bool currentWaits = m_currentResult == CurrentResult::Sending || m_currentResult == CurrentResult::Queued
        || m_currentResult == CurrentResult::Failed;
    if (instanceModel && instanceModel == m_current && currentWaits) {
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

void ResultSender::resendPending()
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

void ResultSender::onLoginSuccess()
{
    const Models::User *user = m_sessionHandler->user();
    if (!user || user->id().isEmpty())
        return;
    Misc::Settings settings;
    if (settings.value(lastAccountKey).toString() != user->id())
        settings.setValue(lastAccountKey, user->id());
}

ResultSender::PendingResult *ResultSender::findPending(const Models::Instance *instanceModel) const
{
    const auto found = std::ranges::find_if(m_pending,
        [instanceModel](const std::unique_ptr<PendingResult> &pending) { return pending->model == instanceModel; });
    return found == m_pending.cend() ? nullptr : found->get();
}

Models::Instance *ResultSender::enqueue(const QJsonObject &json, const QString &owner)
{
    const QString queueId = m_pendingResults->add(json, owner);
    const auto pending = std::ranges::find_if(
        m_pending, [&queueId](const std::unique_ptr<PendingResult> &held) { return held->queueId == queueId; });
    return pending == m_pending.cend() ? nullptr : (*pending)->model;
}

void ResultSender::removePending(const Models::Instance *instanceModel)
{
    if (const PendingResult *pending = findPending(instanceModel))
        m_pendingResults->remove(pending->queueId);
}

void ResultSender::syncPending()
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

} // namespace Services
