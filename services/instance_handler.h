#pragma once

#include <memory>
#include <vector>

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"
#include "services/network_manager.h"

Q_MOC_INCLUDE("core/instance.h")
Q_MOC_INCLUDE("models/exam.h")
Q_MOC_INCLUDE("models/instance.h")
Q_MOC_INCLUDE("models/test_variant.h")

class QJsonDocument;

namespace Core {
class Instance;
}

namespace Models {
class Exam;
class Instance;
class TestVariant;
} // namespace Models

namespace Services {

class DeviceHandler;
class PendingResults;
class SelectionFetcher;
class SessionHandler;
class TestVariantHandler;

// The main road: has the server create an instance of a test variant (or makes one here while
// offline), builds the running instance, reports its result when it ends, and fetches the user's last
// results and statistics. It also starts a variant named on the command line and builds the
// benchmark instance.
//
// A result is never lost and never applied twice. Before it is sent, every result that is not a
// training's goes into the pending results (shared with the other copies of the program), and it leaves
// them on the first successful reply, whatever the way it was sent; it stays there while no answer comes
// (offline, no session, no connection, a server error) and is sent again after the next successful
// fetch of the last results. A pending result is never sent while a send of it is under way, by one copy
// of the program only, and only for the account that made it: another account signed in on this
// machine neither sends nor retries it, and the queue keeps it for its owner. Once a send may have
// reached the server without its answer coming back, the result is sent again only when the server's
// last results of its variant do not hold it: the server has no key to tell two sends apart.
class InstanceHandler final : public QObject, public Misc::Loggable<InstanceHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstanceHandler)
    Q_PROPERTY(bool enableInstanceStartCountdown READ enableInstanceStartCountdown CONSTANT)
    Q_PROPERTY(Core::Instance *coreInstance READ coreInstance NOTIFY instanceChanged)
    Q_PROPERTY(Models::Instance *instanceModel READ instanceModel NOTIFY instanceModelChanged)
    Q_PROPERTY(QVariantMap stanineClassPerSelection READ stanineClassPerSelection NOTIFY lastInstancesFetched)
    Q_PROPERTY(
        QVariantMap stanineClassAndPeaPerTestVariant READ stanineClassAndPeaPerTestVariant NOTIFY lastInstancesFetched)
    Q_PROPERTY(QQmlListProperty<Models::Instance> lastInstancesOfTestVariant READ lastInstancesOfTestVariantList NOTIFY
            lastInstancesOfTestVariantFetched)
    Q_PROPERTY(QVariantMap testVariantStatistics READ testVariantStatistics NOTIFY lastInstancesOfTestVariantFetched)

public:
    // The pending results are keyed by the device handler's device id and the session handler's auth
    // token id, as the other offline copies.
    InstanceHandler(NetworkManager *networkManager, SelectionFetcher *selectionFetcher, SessionHandler *sessionHandler,
        TestVariantHandler *testVariantHandler, DeviceHandler *deviceHandler);
    ~InstanceHandler() override;

    bool enableInstanceStartCountdown() const;
    Core::Instance *coreInstance() const;
    Models::Instance *instanceModel() const;
    QVariantMap stanineClassPerSelection() const;
    QVariantMap stanineClassAndPeaPerTestVariant() const;
    QVariantMap testVariantStatistics() const;
    const QList<Models::Instance *> &lastInstancesOfTestVariant() const;
    // The results waiting to be sent, of every account, in order.
    QList<Models::Instance *> pendingInstances() const;

    // Start-up options, set before the event loop starts.
    void setCountdownEnabled(bool enabled);
    // Seeds every running instance built afterwards, the benchmark's included.
    void setForcedSeed(quint64 seed);
    // Milliseconds; every instance built afterwards lasts at most that long.
    void setForcedAllottedTime(qint64 allottedTime);
    void setAutostartVariantId(const QString &testVariantId);
    void setAutostartTestId(const QString &testId);

    // Has the server create an instance of the variant (or creates one here while offline); nothing
    // without a variant. The exam may be null, the training id empty.
    void requestInstanceCreation(
        Models::Exam *exam, Models::TestVariant *testVariant, const QString &trainingTestVariantId);

signals:
    void instanceChanged(Core::Instance *coreInstance);
    void instanceModelChanged(Models::Instance *coreInstance);
    void instanceCreated();
    void instanceCreationFailure(const QString &errorString);
    // The server accepted the current result, or it waits in the pending results for the next chance.
    void instanceSubmitted();
    void instanceSubmitFailure(const QString &error, Models::Instance *instanceModel);
    void lastInstancesFetched();
    void lastInstancesOfTestVariantFetched();
    void lastInstancesFetchFailure(const QString &errorString);
    void lastInstancesOfTestVariantFetchFailure(const QString &errorString);

public slots:
    void createInstance(Models::Exam *exam, Models::TestVariant *testVariant);
    void createTrainingInstance(const QString &trainingTestVariantId, Models::TestVariant *testVariant);
    void resumeTrainingInstance(const Models::Instance *instance);
    void createBenchmarkInstance();
    void destroyInstance();
    // Reports the result of the current instance; once per instance, whatever ends it.
    void submitInstance();
    void retryInstanceSubmit(Models::Instance *instanceModel);
    void fetchLastInstances();
    void fetchLastInstancesOfTestVariant(Models::TestVariant *testVariant);
    // Starts the variant or the test named on the command line, once.
    void autostartInstance();

private:
    struct PendingResult;

    // Where the result of the current instance stands.
    enum class CurrentResult {
        None, // not reported yet
        Sending, // reported, no answer yet
        Queued, // no answer came: it waits in the pending results, and the scene was told
        Failed, // the server refused it or failed; it can be retried
        Accepted, // the server holds it
    };

    void createOfflineInstance(const QString &testVariantId);
    void replaceInstanceModel(Models::Instance *instanceModel);
    void createCoreInstance();
    // Replaces the running instance (the previous one is deleted later) and keeps the variants it
    // runs on alive for as long as it lives.
    void replaceCoreInstance(Core::Instance *coreInstance, std::vector<std::shared_ptr<Models::TestVariant>> holds);
    void buildBenchmarkInstance(quint64 seed);
    bool isTrainingResult() const;
    void queueCurrentResult();
    void sendInstanceResult(Models::Instance *instanceModel);
    void sendTrainingResult();
    // Puts the record, or posts it while it has no id; inFlight holds the request while it runs. When
    // the user waits, a record that has an id runs with a message.
    void sendResult(
        Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight);
    void onInstanceSubmitted(Models::Instance *sent, const QJsonDocument &reply);
    void onInstanceSubmitError(Models::Instance *sent, int status, const QJsonDocument &reply);
    // No answer came: offline, no session, another account signed in, or no connection.
    void onInstanceNotSent(Models::Instance *sent);
    // Asks the server's last results of the variant whether a send that got no answer was applied, and
    // sends the result only when it was not.
    void sendUnlessApplied(
        Models::Instance *instanceModel, const QString &owner, bool userWaits, std::weak_ptr<void> &inFlight);
    // Sends a request about the result, for its owner only; no answer is taken as onInstanceNotSent.
    void dispatch(const std::shared_ptr<NetworkManager::Request> &request, Models::Instance *instanceModel,
        const QString &owner, std::weak_ptr<void> &inFlight);
    // Where the send of the result under way is held: its pending entry's, or the training result's.
    std::weak_ptr<void> *inFlightOf(const Models::Instance *instanceModel);
    void onLastInstancesFetched(const QJsonDocument &reply);
    // At the end of a session: the classes and the last results shown are of an account that is gone.
    // The pending results stay, each with its owner.
    void forgetLastResults();
    void resubmitPendingInstances();
    void onLoginSuccess();
    // The account of the current session, or the one that signed in online last; empty when unknown.
    QString currentAccount() const;
    PendingResult *findPending(const Models::Instance *instanceModel) const;
    // A copy of the record, appended to the pending results and saved.
    Models::Instance *enqueue(const QJsonObject &json, const QString &owner);
    void removePending(const Models::Instance *instanceModel);
    // Gives each stored pending result its record, in the stored order.
    void syncPending();
    QQmlListProperty<Models::Instance> lastInstancesOfTestVariantList();

    NetworkManager *m_networkManager;
    SelectionFetcher *m_selectionFetcher;
    SessionHandler *m_sessionHandler;
    TestVariantHandler *m_testVariantHandler;
    // Every record and running instance below is a child of the handler: the QML engine never takes
    // them, and a reply that comes after the handler is gone finds them gone too.
    Core::Instance *m_coreInstance = nullptr;
    Models::Instance *m_instanceModel = nullptr;
    // The account that the current instance was made for.
    QString m_instanceOwner;
    CurrentResult m_currentResult = CurrentResult::None;
    // The pending copy of the current result, while it waits to be accepted.
    Models::Instance *m_currentPending = nullptr;
    // The send of the current training result under way: a training result is never queued.
    std::weak_ptr<void> m_trainingSend;
    // A send of the current training result got no answer.
    bool m_trainingMaybeApplied = false;
    bool m_countdownEnabled = true;
    bool m_forcedSeedGiven = false;
    quint64 m_forcedSeed = 0;
    qint64 m_forcedAllottedTime = 0;
    QString m_autostartVariantId;
    QString m_autostartTestId;
    QVariantMap m_stanineClassPerSelection;
    QVariantMap m_stanineClassAndPeaPerTestVariant;
    QList<Models::Instance *> m_lastInstancesOfTestVariant;
    QVariantMap m_testVariantStatistics;
    std::vector<std::unique_ptr<PendingResult>> m_pending;
    std::unique_ptr<PendingResults> m_pendingResults;
};

} // namespace Services
