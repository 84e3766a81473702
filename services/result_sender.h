#pragma once

#include <memory>
#include <vector>

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include "misc/loggable.h"
#include "services/network_manager.h"

Q_MOC_INCLUDE("models/instance.h")

class QJsonDocument;

namespace Models {
class Instance;
}

namespace Services {

class DeviceHandler;
class PendingResults;
class SessionHandler;

// The way of a result to the server, from the end of its run to the server's reply: the current run's
// result and those that wait in the pending results.
//
// A result is never lost and never applied twice. Before it is sent, every result that is not a
// training's goes into the pending results (shared with the other copies of the program), and it leaves
// them on the first successful reply, whatever the way it was sent; it stays there while no answer comes
// (offline, no session, no connection, a server error) and is sent again at each resend. A pending
// result is never sent while a send of it is under way, by one copy of the program only, and only for the
// account that made it: another account signed in on this machine neither sends nor retries it, and the
// queue keeps it for its owner. Once a send may have reached the server without its answer coming back,
// the result is sent again only when the server's last results of its variant do not hold it: the server
// has no key to tell two sends apart.
class ResultSender final : public QObject, public Misc::Loggable<ResultSender>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultSender)

public:
    // The pending results are keyed by the device handler's device id and the session handler's auth
    // token id, as the other offline copies.
    ResultSender(NetworkManager *networkManager, SessionHandler *sessionHandler, DeviceHandler *deviceHandler,
        QObject *parent = nullptr);
    ~ResultSender() override;

    // The results waiting to be sent, of every account, in order.
    QList<Models::Instance *> pendingInstances() const;
    // The account of the current session, or the one that signed in online last; empty when unknown.
    QString currentAccount() const;

    // The record of the current run, whose result is reported by submit(); null when none runs.
    void setCurrentResult(Models::Instance *current);
    // A new run starts, or none: the previous result, when it waits, stays pending and is sent later.
    void startRun();
    // Whether the current run's result was reported.
    bool currentSubmitted() const;
    // Reports the result of the current run, made for owner: queued, unless a training's, and sent.
    void submit(const QString &owner);
    // Sends the current result again while it waits, or a pending result.
    void retry(Models::Instance *instanceModel);
    // Sends every pending result of the current account, each checked against the server's records
    // first when a send of it may have been applied.
    void resendPending();

signals:
    // The server accepted the current result; the reply may hold its record.
    void currentAccepted(const QJsonDocument &reply);
    // The current result got no answer: it waits in the pending results for the next chance.
    void currentQueued();
    void submitFailure(const QString &error, Models::Instance *instanceModel);

private:
    struct PendingResult;

    // Where the result of the current run stands.
    enum class CurrentResult {
        None, // not reported yet
        Sending, // reported, no answer yet
        Queued, // no answer came: it waits in the pending results, and the scene was told
        Failed, // the server refused it or failed; it can be retried
        Accepted, // the server holds it
    };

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
    void onLoginSuccess();
    PendingResult *findPending(const Models::Instance *instanceModel) const;
    // A copy of the record, appended to the pending results and saved.
    Models::Instance *enqueue(const QJsonObject &json, const QString &owner);
    void removePending(const Models::Instance *instanceModel);
    // Gives each stored pending result its record, in the stored order.
    void syncPending();

    NetworkManager *m_networkManager;
    SessionHandler *m_sessionHandler;
    // Every pending record is a child of the sender: the QML engine never takes them, and a reply that
    // comes after the sender is gone finds them gone too.
    Models::Instance *m_current = nullptr;
    // The account that the current result was made for.
    QString m_currentOwner;
    CurrentResult m_currentResult = CurrentResult::None;
    // The pending copy of the current result, while it waits to be accepted.
    Models::Instance *m_currentPending = nullptr;
    // The send of the current training result under way: a training result is never queued.
    std::weak_ptr<void> m_trainingSend;
    // A send of the current training result got no answer.
    bool m_trainingMaybeApplied = false;
    std::vector<std::unique_ptr<PendingResult>> m_pending;
    std::unique_ptr<PendingResults> m_pendingResults;
};

} // namespace Services
