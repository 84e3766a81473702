#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/poll.h")

class QJsonDocument;

namespace Models {
class Poll;
}

namespace Services {

class NetworkManager;
class SessionHandler;

// The polls that the server wants the signed-in user to answer, and the answers. The list is fetched
// again after every answer, whatever its outcome, so that an answered poll leaves the scenes.
//
// Lifetime: a fetch replaces the list and deletes the replaced polls later, from the event loop, so that a
// scene still showing one keeps a valid object until control returns there.
class PollHandler final : public QObject, public Misc::Loggable<PollHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PollHandler)
    Q_PROPERTY(QQmlListProperty<Models::Poll> polls READ pollList NOTIFY pollsFetched)

public:
    PollHandler(NetworkManager *networkManager, SessionHandler *sessionHandler);
    ~PollHandler() override;

    // In the server's order.
    const QList<Models::Poll *> &polls() const;

    // Connected by the application to the catalogue's fetch and to pollAnswered.
    void fetchPolls();

signals:
    // The list was replaced; also, emptied, after a failed fetch and at the end of a session. A reply without a list of
    // polls leaves the list as it was and emits nothing.
    void pollsFetched();
    // An answer was sent, accepted or not.
    void pollAnswered();

public slots:
    // Nothing for a null poll.
    void sendAnswer(Models::Poll *poll, const QString &answer);

private:
    void onPollsReply(const QJsonDocument &reply);
    void onPollsError(int status, const QJsonDocument &reply);
    void forgetPolls();
    void clearPolls();
    QQmlListProperty<Models::Poll> pollList();

    NetworkManager *m_networkManager;
    SessionHandler *m_sessionHandler;
    QList<Models::Poll *> m_polls;
};

} // namespace Services
