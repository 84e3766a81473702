#pragma once

#include <chrono>

#include <QByteArray>
#include <QtGlobal>

namespace DevServer {

// How the stand-in answers the next requests of one route in place of its own handling, or how it delivers
// what its own handling answered.
struct RouteScript
{
    static RouteScript reply(int status, QByteArray body)
    {
        RouteScript script;
        script.status = status;
        script.body = std::move(body);
        return script;
    }
    // Reads the request, then closes the connection without a byte of an answer: nothing is applied.
    static RouteScript droppedConnection()
    {
        RouteScript script;
        script.dropConnection = true;
        return script;
    }
    // Handles the request as usual, so that it is applied, then closes the connection without a byte of
    // the answer: the client cannot tell it from a dropped connection.
    static RouteScript appliedThenDropped()
    {
        RouteScript script = droppedConnection();
        script.applied = true;
        return script;
    }
    // Handles the request as usual, so that it is applied, then answers `status` in place of its own answer:
    // a server that failed after its change was made.
    static RouteScript appliedThenFailed(int status = 500, QByteArray body = "{}")
    {
        RouteScript script = reply(status, std::move(body));
        script.applied = true;
        script.failsAfterApplying = true;
        return script;
    }
    // Handles the request and sends the answer's headers at once, then its body in `pieces` pieces, one
    // every `over / pieces`: a client whose transfer timeout is shorter than that gap gives up.
    static RouteScript slowBody(std::chrono::milliseconds over, int pieces = 10)
    {
        RouteScript script;
        script.applied = true;
        script.slowBodyOver = over;
        script.slowBodyPieces = pieces;
        return script;
    }
    // Handles the request, then sends its whole answer, headers included, a byte every `interval`: a
    // client that gives up only after a silence longer than that waits as long as the answer takes.
    static RouteScript trickled(std::chrono::milliseconds interval)
    {
        RouteScript script;
        script.applied = true;
        script.trickleInterval = interval;
        return script;
    }
    // Handles the request and answers 200 with a body that no JSON reader takes, the same bytes for the same
    // request so that a run can be repeated.
    static RouteScript garbageBody()
    {
        RouteScript script;
        script.applied = true;
        script.garbledBody = true;
        return script;
    }
    // Answers `status` with `size` bytes of filler made up as they go, never held whole, with or without a
    // Content-Length (without one, the body ends when the connection closes): a reply too large to read.
    static RouteScript hugeBody(qint64 size, bool announced = true, int status = 200)
    {
        RouteScript script;
        script.status = status;
        script.generatedBytes = size;
        script.announced = announced;
        return script;
    }
    // Answers `status` with a body of filler that goes on until the client goes.
    static RouteScript endlessBody(int status = 200) { return hugeBody(-1, false, status); }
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

    // Ignored when the request is applied, unless it fails after applying: its own answer goes then.
    int status = 200;
    // Sent as JSON.
    QByteArray body;
    std::chrono::milliseconds delay { 0 };
    // The stand-in handles the request as it would without a script; the rest of the script says only how
    // the answer reaches the client.
    bool applied = false;
    // `status` and `body` go in place of the applied request's own answer.
    bool failsAfterApplying = false;
    // Closes the connection without an answer.
    bool dropConnection = false;
    // Zero: the body goes with the headers.
    std::chrono::milliseconds slowBodyOver { 0 };
    int slowBodyPieces = 1;
    // Zero: the answer goes as fast as the socket takes it.
    std::chrono::milliseconds trickleInterval { 0 };
    // Status 200 and bytes that are not JSON in place of the answer.
    bool garbledBody = false;
    // Filler bytes in place of `body`: zero for none, -1 without end.
    qint64 generatedBytes = 0;
    // A generated body announces its size in a Content-Length.
    bool announced = true;
    // Expires the session the request carries and refuses it as "session_expired".
    bool expireSession = false;
    // How many requests it answers; -1 for all of them until the scripts are cleared.
    int times = 1;
};

} // namespace DevServer
