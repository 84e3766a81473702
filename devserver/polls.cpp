/*
 * Serves the polls and collects the answers to them. The polls and the accepted answers are two
 * separate lists joined by the poll's id: addAnswer() stores an answer, and from then on
 * hasAnswered() makes pollsOf() leave that poll out for that user. The polls themselves are not
 * changed by an answer, so other users still get them.
 */
#include "devserver/polls.h"

#include <algorithm>

#include <QJsonValue>
#include <QRegularExpression>

#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;

namespace DevServer {

void Polls::addDemoData()
{
    // The second poll has no "allow_free_answer", which addAnswer() reads as false.
    m_polls = {
        QJsonObject { { "id"_L1, u"poll-heard-of"_s }, { "question"_L1, u"How did you hear about Trivola?"_s },
            { "allow_free_answer"_L1, true },
            { "choices"_L1, QJsonArray { u"A friend"_s, u"My flight school"_s, u"A search engine"_s } } },
        QJsonObject { { "id"_L1, u"poll-selection-date"_s }, { "question"_L1, u"When is your selection?"_s },
            { "choices"_L1,
                QJsonArray { u"Within a month"_s, u"Within six months"_s, u"Later"_s, u"I do not know yet"_s } } },
    };
}

QJsonArray Polls::polls() const
{
    return m_polls;
}

// The answers stay, so a new poll that reuses an id counts as answered for the users who answered
// the old one.
void Polls::setPolls(const QJsonArray &polls)
{
    m_polls = polls;
}

QList<Polls::Answer> Polls::answers() const
{
    return m_answers;
}

// An empty optional leaves the request to other routes; a known path with the wrong method is a
// violation.
std::optional<Polls::Reply> Polls::answer(const RecordedRequest &request, const QString &userId)
{
    static const QRegularExpression answerPath(u"^/api/polls/([^/]+)/answer$"_s);
    if (request.path == "/api/polls"_L1) {
        if (request.method != "GET")
            return violation(u"unexpected request"_s);
        if (!request.body.isEmpty())
            return violation(u"a body"_s);
        return pollsOf(userId);
    }
    const QRegularExpressionMatch match = answerPath.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    if (request.method != "POST")
        return violation(u"unexpected request"_s);
    return addAnswer(request, match.captured(1), userId);
}

Polls::Reply Polls::pollsOf(const QString &userId) const
{
    QJsonArray polls;
    for (const QJsonValue &poll : m_polls) {
        if (!hasAnswered(userId, poll["id"_L1].toString()))
            polls.append(poll);
    }
    return { 200, jsonBody({ { "polls"_L1, polls } }), {} };
}

// The order of the checks decides the reply: a second answer gets poll_already_answered even when
// its text is blank or not a choice.
Polls::Reply Polls::addAnswer(const RecordedRequest &request, const QString &pollId, const QString &userId)
{
    const QJsonObject body = request.json();
    if (body.keys() != QStringList { u"answer"_s } || !body.value("answer"_L1).isString())
        return violation(u"no answer text alone"_s);
    const auto poll = std::ranges::find_if(
        m_polls, [&pollId](const QJsonValue &candidate) { return candidate["id"_L1].toString() == pollId; });
    if (poll == m_polls.end())
        return { 404, errorBody(u"poll_not_found"_s, u"This poll does not exist"_s), {} };
    if (hasAnswered(userId, pollId))
        return { 422, errorBody(u"poll_already_answered"_s, u"You have already answered this poll"_s), {} };
    const QString answer = body.value("answer"_L1).toString();
    // Trimming serves only this test; the text is compared and stored as it was sent, with its
    // outer spaces.
    if (answer.trimmed().isEmpty())
        return { 422, fieldErrorBody(u"answer"_s, u"can't be blank"_s), {} };
    const QJsonObject pollObject = (*poll).toObject();
    // The match with a choice is exact. Of the demo polls, the one on the selection date takes
    // "Later" but refuses "later", while the other takes any text that is not blank.
    if (!pollObject.value("allow_free_answer"_L1).toBool()
        && !pollObject.value("choices"_L1).toArray().contains(QJsonValue(answer)))
        return { 422, fieldErrorBody(u"answer"_s, u"is not one of the choices"_s), {} };
    // The only place that adds an answer. It has to stay behind the hasAnswered() check, which
    // keeps each pair of user and poll unique.
    m_answers.append({ userId, pollId, answer });
    return { 201, jsonBody({ { "poll_answer"_L1, QJsonObject { { "poll_id"_L1, pollId }, { "answer"_L1, answer } } } }),
        {} };
}

bool Polls::hasAnswered(const QString &userId, const QString &pollId) const
{
    return std::ranges::any_of(
        m_answers, [&](const Answer &answer) { return answer.userId == userId && answer.pollId == pollId; });
}

} // namespace DevServer
