/*
 * Fetches the signed-in user's polls as JSON, holds them as objects that QML can list, and posts
 * the answers. A fetch hands its reply to onPollsReply or onPollsError, which rebuild or empty
 * m_polls through clearPolls. pollsFetched is the list property's notify signal, so it is emitted
 * after the list has changed. Sending an answer leaves m_polls alone and reports through
 * pollAnswered, which outside code turns into the next fetch.
 */
#include "services/poll_handler.h"

#include <utility>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>

#include "models/json_functions.h"
#include "models/poll.h"
#include "models/read_only_list.h"
#include "services/app_version_decorator.h"
#include "services/dialog_spawner.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/session_handler.h"
#include "services/session_id_decorator.h"

using namespace Qt::StringLiterals;

namespace Services {

PollHandler::PollHandler(NetworkManager *networkManager, SessionHandler *sessionHandler)
    : m_networkManager(networkManager)
    , m_sessionHandler(sessionHandler)
{
    connect(m_sessionHandler, &SessionHandler::logoutSuccess, this, &PollHandler::forgetPolls);
    connect(m_sessionHandler, &SessionHandler::sessionExpired, this, &PollHandler::forgetPolls);
}

// The polls are children: a replaced one whose later deletion never came goes now too.
PollHandler::~PollHandler() = default;

// The reference is to the member itself: a later clearPolls empties it under a caller that kept
// it.
const QList<Models::Poll *> &PollHandler::polls() const
{
    return m_polls;
}

void PollHandler::fetchPolls()
{
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Get, QUrl(u"/api/polls"_s), QJsonDocument(),
        [this](int, const QJsonDocument &reply) { onPollsReply(reply); },
        [this](int status, const QJsonDocument &reply) { onPollsError(status, reply); });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void PollHandler::sendAnswer(Models::Poll *poll, const QString &answer)
{
    if (!poll) {
        qCWarning(lc()) << "No poll to answer";
        return;
    }
    using Request = NetworkManager::Request;
    // The poll is read only while the request is built. The callbacks do not capture it, so a
    // fetch may replace it meanwhile.
    auto request = Request::makeJson(
        Request::Verb::Post, NetworkManager::routeUrl(u"/api/polls/", poll->id(), u"/answer"),
        QJsonDocument(QJsonObject { { "answer"_L1, answer } }),
        [this](int, const QJsonDocument &) {
            DialogSpawner::instance()->spawn(tr("Thank you for your answer, and good luck!"));
            emit pollAnswered();
        },
        [this](int status, const QJsonDocument &reply) {
            qCWarning(lc()) << "pollAnswerFailure" << status;
            qCWarning(lc()).noquote() << loggedBody(reply, QJsonDocument::Indented);
            emit pollAnswered();
        });
    request->addDecorator(SessionIdDecorator::make(m_sessionHandler));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void PollHandler::onPollsReply(const QJsonDocument &reply)
{
    // The session ended while the reply was on its way: the polls are of an account that is gone.
    if (m_sessionHandler->sessionId().isEmpty())
        return;
    // A reply without polls is an empty list. The polls on screen stay when a reply could not be read: it
    // says nothing about them.
    const bool withoutPolls = reply.isObject() && !reply.object().contains("polls"_L1);
    // The body {} gives a default list with no defect and no elements, so it goes on to clear the
    // polls. A body that is no object, or one that has the key, is judged by readableReplyList.
    const Models::ReplyList polls = withoutPolls
        ? Models::ReplyList()
        : Models::readableReplyList(reply, "polls"_L1, &Models::Poll::jsonDefect, lc());
    if (!polls.defect.isEmpty()) {
        qCWarning(lc()).noquote() << "Polls reply refused:" << polls.defect;
        return;
    }
    clearPolls();
    for (const QJsonValue &element : polls.elements) {
        auto *poll = new Models::Poll(element.toObject());
        poll->setParent(this);
        // Stated explicitly so that the QML engine never garbage-collects a poll that m_polls
        // still points to.
        QQmlEngine::setObjectOwnership(poll, QQmlEngine::CppOwnership);
        m_polls.append(poll);
    }
    // Emitted once, after the loop, so that listeners read the complete list.
    emit pollsFetched();
}

void PollHandler::onPollsError(int status, const QJsonDocument &reply)
{
    qCWarning(lc()) << "pollsFetchFailure" << status;
    qCWarning(lc()).noquote() << loggedBody(reply, QJsonDocument::Indented);
    clearPolls();
    emit pollsFetched();
}

void PollHandler::forgetPolls()
{
    // When logoutSuccess and sessionExpired both come for one session, the second finds nothing to
    // drop and emits nothing.
    if (m_polls.isEmpty())
        return;
    clearPolls();
    emit pollsFetched();
}

void PollHandler::clearPolls()
{
    // The member is empty before the first deletion is scheduled, so it never holds a poll on its
    // way out. Callers emit pollsFetched themselves, once the list is final.
    for (Models::Poll *poll : std::exchange(m_polls, {}))
        poll->deleteLater();
}

QQmlListProperty<Models::Poll> PollHandler::pollList()
{
    return Models::readOnlyList(this, m_polls);
}

} // namespace Services
