#pragma once

#include <QByteArray>
#include <QString>

namespace DevServer {

// What a route of the stand-in answers: a status and a JSON body, or the text of a violation of the interface.
struct RouteReply
{
    int status = 200;
    QByteArray body;
    QString violation;
};

// A request that the real client never sends is well formed HTTP that the server cannot process: 422, as
// the server answers it. 400 stays for the refusals that the server's interface answers so itself.
constexpr int violationStatus = 422;

inline RouteReply violation(const QString &text)
{
    return { violationStatus, {}, text };
}

} // namespace DevServer
