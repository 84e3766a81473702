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
class ResultSender;
class SelectionFetcher;
class SessionHandler;
class TestVariantHandler;

// The main road: has the server create an instance of a test variant (or makes one here while
// offline), builds the running instance, hands its result to the result sender when it ends, and
// fetches the user's last results and statistics, after which the pending results are sent again. It
// also starts a variant named on the command line and builds the benchmark instance.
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
    void createOfflineInstance(const QString &testVariantId);
    void replaceInstanceModel(Models::Instance *instanceModel);
    void createCoreInstance();
    // Replaces the running instance (the previous one is deleted later) and keeps the variants it
    // runs on alive for as long as it lives.
    void replaceCoreInstance(Core::Instance *coreInstance, std::vector<std::shared_ptr<Models::TestVariant>> holds);
    void buildBenchmarkInstance(quint64 seed);
    // Shows the server's record of the current result, when the reply holds it.
    void onResultAccepted(const QJsonDocument &reply);
    void onLastInstancesFetched(const QJsonDocument &reply);
    // At the end of a session: the classes and the last results shown are of an account that is gone.
    // The pending results stay, each with its owner.
    void forgetLastResults();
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
    std::unique_ptr<ResultSender> m_results;
};

} // namespace Services
