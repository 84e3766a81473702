#include "misc/timer.h"

#include <algorithm>
#include <limits>

#include <QDebug>
#include <QMetaMethod>
#include <QMetaType>

#include "misc/alarm.h"

namespace Misc {

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr int tickInterval = 16;

// A Qt timer holds its interval as int milliseconds; a wrapped value would fire at once.
qint64 clampedInterval(qint64 interval)
{
    return std::clamp<qint64>(interval, 0, std::numeric_limits<int>::max());
}

// Rounded up, so that a countdown reports 0 only once its time is really up and the alarm never fires
// before the deadline.
qint64 ceilMilliseconds(nanoseconds duration)
{
    return std::chrono::ceil<milliseconds>(duration).count();
}

QMetaMethod remainingTimeChangedSignal()
{
    return QMetaMethod::fromSignal(&Timer::remainingTimeChanged);
}

} // namespace

Timer::Timer(qint64 interval, bool repeating)
    : m_clock(Clock::instance())
    , m_countdown(m_clock.createAlarm(Qt::PreciseTimer, repeating, [this] { onTimeout(); }))
    , m_tick(m_clock.createAlarm(Qt::CoarseTimer, true, [this] { onTick(); }))
{
    // Lets the slots that take a policy be invoked by name, also through queued calls.
    [[maybe_unused]] static const int startPolicyType = qRegisterMetaType<StartPolicy>("Misc::Timer::StartPolicy");

    setInterval(interval);
}

Timer::~Timer() = default;

qint64 Timer::interval() const
{
    return m_interval;
}

void Timer::setInterval(qint64 interval)
{
    // The running periods are counted from the interval: a new one would misplace their deadlines.
    if (m_countdown->isActive()) {
        qCWarning(lc()) << "The interval of a running timer stays" << m_interval << "ms";
        return;
    }
    m_interval = clampedInterval(interval);
    if (m_interval != interval)
        qCWarning(lc()) << "Interval" << interval << "ms is out of range; using" << m_interval << "ms";
    m_storedRemaining.reset();
    if (m_interval != 0)
        m_storedRemaining = milliseconds(m_interval);
}

qint64 Timer::remainingTime() const
{
    if (m_countdown->isActive())
        return ceilMilliseconds(timeToDeadline());
    return m_storedRemaining ? ceilMilliseconds(*m_storedRemaining) : -1;
}

qint64 Timer::elapsedTime() const
{
    // Without a stored time nothing has elapsed; interval minus -1 would claim a millisecond.
    const qint64 remaining = remainingTime();
    return remaining < 0 ? 0 : m_interval - remaining;
}

bool Timer::hasExpired() const
{
    return m_expired;
}

Clock::TimePoint Timer::lastDeadline() const
{
    return m_lastDeadline;
}

bool Timer::isRunning() const
{
    return m_countdown->isActive();
}

void Timer::start(Misc::Timer::StartPolicy startPolicy)
{
    if (startPolicy == Restart || !m_countdown->isActive()) {
        m_resumedRun = false;
        runCountdown(milliseconds(m_interval));
    }
    emit started();
}

void Timer::pause()
{
    if (!m_countdown->isActive())
        return;
    m_storedRemaining = timeToDeadline();
    m_countdown->stop();
    updateTick();
    emit paused();
}

void Timer::resume()
{
    if (m_countdown->isActive() || !m_storedRemaining)
        return;
    m_resumedRun = true;
    runCountdown(*m_storedRemaining);
    emit resumed();
}

void Timer::startOrResume(Misc::Timer::StartPolicy startPolicy)
{
    if (!m_countdown->isActive() && m_storedRemaining)
        resume();
    else
        start(startPolicy);
}

void Timer::stop()
{
    if (m_countdown->isActive())
        m_storedRemaining = timeToDeadline();
    m_countdown->stop();
    updateTick();
    emit stopped();
}

void Timer::connectNotify(const QMetaMethod &signal)
{
    if (signal == remainingTimeChangedSignal())
        updateTick();
}

void Timer::runCountdown(nanoseconds length)
{
    // The deadline is taken first so that the alarm, which rounds up, never fires before it.
    m_deadline = m_clock.now() + length;
    m_countdown->start(milliseconds(ceilMilliseconds(length)));
    updateTick();
}

void Timer::onTimeout()
{
    m_lastDeadline = m_deadline;
    if (m_resumedRun) {
        // The next period of a repeating timer, and any later run, gets the whole interval back;
        // starting the running repeating alarm again restarts it from now.
        m_resumedRun = false;
        if (m_countdown->isActive()) {
            m_deadline = m_clock.now() + milliseconds(m_interval);
            m_countdown->start(milliseconds(m_interval));
        }
    } else if (m_countdown->isActive()) {
        // A repeating alarm, as a repeating Qt timer, is next due one interval after the previous
        // time, or one interval from now when it fell behind.
        const Clock::TimePoint now = m_clock.now();
        m_deadline += milliseconds(m_interval);
        if (m_deadline <= now)
            m_deadline = now + milliseconds(m_interval);
    }
    m_expired = true;
    updateTick();
    emit timeout();
}

void Timer::onTick()
{
    // Qt calls disconnectNotify with its signal-slot mutex held, where asking for the remaining
    // receivers would deadlock; so the tick itself notices that the last listener has gone.
    if (!isSignalConnected(remainingTimeChangedSignal())) {
        m_tick->stop();
        return;
    }
    emit elapsedTimeChanged();
    emit remainingTimeChanged();
}

void Timer::updateTick()
{
    if (m_countdown->isActive() && isSignalConnected(remainingTimeChangedSignal())) {
        if (!m_tick->isActive())
            m_tick->start(milliseconds(tickInterval));
    } else {
        m_tick->stop();
    }
}

nanoseconds Timer::timeToDeadline() const
{
    return std::max(nanoseconds::zero(), m_deadline - m_clock.now());
}

} // namespace Misc
