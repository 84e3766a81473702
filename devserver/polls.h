#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

// The stand-in's polls: the same for every account, each offered to an account until it answers it.
class Polls final
{
public:
    using Reply = RouteReply;

    struct Answer
    {
        QString userId;
        QString pollId;
        QString answer;
    };

    // A poll with a free answer and one that allows only its choices.
    void addDemoData();

    QJsonArray polls() const;
    void setPolls(const QJsonArray &polls);
    // The accepted ones, in arrival order. The server refuses a user's second answer to a poll
    // (poll_already_answered), so that a pair of a user and a poll stands here once at most.
    QList<Answer> answers() const;

    // The answer to the routes of the polls for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId);

private:
    Reply pollsOf(const QString &userId) const;
    Reply addAnswer(const RecordedRequest &request, const QString &pollId, const QString &userId);
    bool hasAnswered(const QString &userId, const QString &pollId) const;

    QJsonArray m_polls;
    QList<Answer> m_answers;
};

} // namespace DevServer
