/*
 * Decides by chance whether a request gets a fault, and which one. faultFor() first asks canFail()
 * whether the request may get one, then draws against the rate, then draws the kind and counts it.
 * All draws come from one seeded generator, so their order matters for repeating a run.
 */
#include "devserver/random_faults.h"

#include <QRegularExpression>

#include "devserver/reply_bodies.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace DevServer {

namespace {

bool canFail(const RecordedRequest &request)
{
    // Takes /api/instances and /api/instances/7, but not a path with a further segment.
    static const QRegularExpression instances(u"^/api/instances(/[^/]+)?$"_s);
    static const QRegularExpression changes(u"^/api/(tickets|polls/[^/]+/answer)$"_s);
    const bool changing = request.method == "POST" || request.method == "PUT" || request.method == "DELETE";
    return instances.match(request.path).hasMatch() ? changing || request.method == "GET"
                                                    : changing && changes.match(request.path).hasMatch();
}

} // namespace

RandomFaults::RandomFaults(double rate, quint32 seed)
    : m_rate(rate)
    , m_generator(seed)
{ }

std::optional<RandomFaults::Fault> RandomFaults::faultFor(const RecordedRequest &request)
{
    // The eligibility test comes first, so other requests use up no number. generateDouble() stays
    // below 1, so a rate of 1 hits each eligible request and 0 hits none.
    if (!canFail(request) || m_generator.generateDouble() >= m_rate)
        return std::nullopt;
    Fault fault;
    // Seven kinds, equally likely.
    switch (m_generator.bounded(7)) {
    case 0:
        fault = { u"applied_then_dropped"_s, RouteScript::appliedThenDropped() };
        break;
    case 1:
        fault = { u"dropped_connection"_s, RouteScript::droppedConnection() };
        break;
    // bounded(2001) gives 0 to 2000, so the body takes 1000 to 3000 ms; in the default 10 pieces
    // that is a gap of 100 to 300 ms.
    case 2:
        // Slow enough for the client to wait, well within its transfer timeout.
        fault
            = { u"slow_body"_s, RouteScript::slowBody(1000ms + std::chrono::milliseconds(m_generator.bounded(2001))) };
        break;
    case 3:
        fault = { u"garbage_body"_s, RouteScript::garbageBody() };
        break;
    case 4:
        // The change is made, and the client hears a server error: it must not take it as a refusal.
        fault = { u"applied_then_500"_s,
            RouteScript::appliedThenFailed(500, errorBody(u"internal_server_error"_s, u"Something went wrong"_s)) };
        break;
    case 5:
        fault = { u"status_500"_s,
            RouteScript::reply(500, errorBody(u"internal_server_error"_s, u"Something went wrong"_s)) };
        break;
    default:
        fault = { u"status_503"_s,
            RouteScript::reply(503, errorBody(u"service_unavailable"_s, u"The server is busy, try again later"_s)) };
        break;
    }
    ++m_counts[fault.kind];
    return fault;
}

QMap<QString, int> RandomFaults::counts() const
{
    return m_counts;
}

} // namespace DevServer
