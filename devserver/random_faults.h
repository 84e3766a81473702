#pragma once

#include <optional>

#include <QMap>
#include <QRandomGenerator>
#include <QString>

#include "devserver/recorded_request.h"
#include "devserver/route_script.h"

namespace DevServer {

// Faults drawn at random for a soak run of the program against the stand-in. Only the requests that change
// instances, tickets or poll answers, and the reads of the instances, can get one: never those of the
// sessions, devices and auth tokens, so that the program can always sign in. A generator of the given seed
// draws them, so that the same seed over the same requests draws the same faults.
class RandomFaults final
{
public:
    struct Fault
    {
        // "applied_then_dropped", "applied_then_500", "dropped_connection", "slow_body", "garbage_body",
        // "status_500" or "status_503".
        QString kind;
        RouteScript script;
    };

    // `rate`: the probability, from 0 to 1, that a request that can get a fault gets one.
    RandomFaults(double rate, quint32 seed);

    std::optional<Fault> faultFor(const RecordedRequest &request);
    // The faults drawn so far, by kind.
    QMap<QString, int> counts() const;

private:
    double m_rate;
    QRandomGenerator m_generator;
    QMap<QString, int> m_counts;
};

} // namespace DevServer
