#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

class Catalogue;
class Instances;

// The stand-in's takes of the mock exams. An exam runs every test of its selection in the selection's
// order, each with the first variant of the server's own for the test; the next test of a take is the
// first whose instance in the exam has no result yet, and once every test has one the take is over: the
// next-test request is refused with status 400.
class ExamTakes final
{
public:
    using Reply = RouteReply;

    struct Take
    {
        QString userId;
        QString examId;
    };

    ExamTakes(const Catalogue &catalogue, const Instances &instances);

    // In registration order.
    QList<Take> takes() const;

    // The answer to the routes of the exam takes for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId);

private:
    Reply create(const RecordedRequest &request, const QString &userId);
    Reply nextTest(const QString &examId, const QString &userId) const;
    bool isRegistered(const QString &userId, const QString &examId) const;
    // The selection that holds the exam; empty when none does.
    QJsonObject selectionOfExam(const QString &examId) const;

    const Catalogue &m_catalogue;
    const Instances &m_instances;
    QList<Take> m_takes;
};

} // namespace DevServer
