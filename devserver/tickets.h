#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "devserver/recorded_request.h"
#include "devserver/route_reply.h"

namespace DevServer {

// The stand-in's support desk: tickets arrive as multipart forms, checked part by part as strictly as the
// server reads them (names, order, values, the screenshot's type and content), and are kept for the tests.
class Tickets final
{
public:
    using Reply = RouteReply;

    struct Part
    {
        QString name;
        // Empty for a part that is not a file.
        QString fileName;
        QByteArray contentType;
        QByteArray body;
    };

    struct Ticket
    {
        // As the reply names it.
        QString id;
        QString userId;
        // In the order of the form.
        QList<Part> parts;

        // The body of the first part of that name; empty when there is none.
        QByteArray value(const QString &name) const;
        QString subject() const;
        QString message() const;
    };

    // The accepted ones, in arrival order: a ticket sent twice is kept twice.
    QList<Ticket> tickets() const;

    // The answer to the route of the tickets for the signed-in user; none for another route.
    std::optional<Reply> answer(const RecordedRequest &request, const QString &userId);

private:
    Reply create(const RecordedRequest &request, const QString &userId);

    QList<Ticket> m_tickets;
};

} // namespace DevServer
