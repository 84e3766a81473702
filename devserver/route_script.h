#pragma once

#include <chrono>

#include <QByteArray>

namespace DevServer {

// How the stand-in answers the next requests of one route in place of its own handling.
struct RouteScript
{
    static RouteScript reply(int status, QByteArray body)
    {
        RouteScript script;
        script.status = status;
        script.body = std::move(body);
        return script;
    }
    static RouteScript droppedConnection()
    {
        RouteScript script;
        script.dropConnection = true;
        return script;
    }
    static RouteScript expiredSession()
    {
        RouteScript script;
        script.expireSession = true;
        return script;
    }
    RouteScript delayedBy(std::chrono::milliseconds by) const
    {
        RouteScript script = *this;
        script.delay = by;
        return script;
    }
    // -1: every request until the scripts are cleared.
    RouteScript repeated(int count) const
    {
        RouteScript script = *this;
        script.times = count;
        return script;
    }

    int status = 200;
    // Sent as JSON.
    QByteArray body;
    std::chrono::milliseconds delay { 0 };
    // Closes the connection without an answer.
    bool dropConnection = false;
    // Expires the session the request carries and refuses it as "session_expired".
    bool expireSession = false;
    // How many requests it answers; -1 for all of them until the scripts are cleared.
    int times = 1;
};

} // namespace DevServer
