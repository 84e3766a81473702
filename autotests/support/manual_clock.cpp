/*
 * Keeps time as a plain value and fires alarms synchronously from advance(). Each alarm enters
 * itself in m_alarms when made and leaves when destroyed; the caller owns it, the clock holds only
 * a bare pointer. advance() takes the earliest due alarm from nextDue(), moves the time to it,
 * fires it and searches again, since a callback may start, stop or destroy alarms. The counters
 * m_starts and m_advances are shared with the alarms to settle ties and limit repeats.
 */
#include "support/manual_clock.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDebug>

#include "misc/alarm.h"

namespace TestSupport {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class ManualClock::ManualAlarm final : public Misc::Alarm
{
    Q_DISABLE_COPY_MOVE(ManualAlarm)

public:
    ManualAlarm(ManualClock &clock, bool repeating, std::function<void()> onDue)
        : m_clock(&clock)
        , m_repeating(repeating)
        , m_onDue(std::move(onDue))
    {
        m_clock->m_alarms.push_back(this);
    }

    ~ManualAlarm() override
    {
        if (m_clock)
            std::erase(m_clock->m_alarms, this);
    }

    void start(milliseconds interval) override
    {
        if (!m_clock)
            return;
        m_active = true;
        m_interval = interval;
        m_due = m_clock->m_now + interval;
        m_order = ++m_clock->m_starts;
        // advance() counts up before it fires, so no advance has the number 0 and a freshly
        // started alarm never counts as already fired.
        m_firedInAdvance = 0;
    }

    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Whether the alarm is to fire by target in the current advance.
    bool isDueBy(TimePoint target) const
    {
        const bool oncePerAdvance = m_repeating && m_interval == milliseconds::zero();
        return m_active && m_due <= target && !(oncePerAdvance && m_firedInAdvance == m_clock->m_advances);
    }

    // Earlier due time first, then earlier start.
    bool isBefore(const ManualAlarm &other) const
    {
        return std::pair(m_due, m_order) < std::pair(other.m_due, other.m_order);
    }

    void fire()
    {
        // The state is settled before the callback runs, so a stop() or start() made in it has the
        // last word.
        if (m_repeating) {
            // Counted from the due time: with 100 ms started at 0, advancing by 250 ms fires at
            // 100 and 200 and leaves 300 due.
            m_due += m_interval;
            m_order = ++m_clock->m_starts;
            m_firedInAdvance = m_clock->m_advances;
        } else {
            m_active = false;
        }
        // The callback may destroy the alarm.
        const std::function<void()> onDue = m_onDue;
        onDue();
    }

    TimePoint due() const { return m_due; }
    void detach() { m_clock = nullptr; }

private:
    ManualClock *m_clock;
    const bool m_repeating;
    const std::function<void()> m_onDue;
    bool m_active = false;
    milliseconds m_interval {};
    TimePoint m_due;
    quint64 m_order = 0;
    quint64 m_firedInAdvance = 0;
};

ManualClock::ManualClock()
    : m_previous(Misc::Clock::setInstance(this))
{ }

ManualClock::~ManualClock()
{
    Misc::Clock::setInstance(m_previous);
    if (!m_alarms.empty())
        qWarning() << "A manual clock was destroyed before" << m_alarms.size() << "alarms it made";
    // Alarms that outlive the clock lose their pointer to it, so their destructors skip m_alarms
    // and a later start() does nothing.
    for (ManualAlarm *alarm : m_alarms) {
        alarm->stop();
        alarm->detach();
    }
}

Misc::Clock::TimePoint ManualClock::now() const
{
    return m_now;
}

std::unique_ptr<Misc::Alarm> ManualClock::createAlarm(Qt::TimerType, bool repeating, std::function<void()> onDue)
{
    return std::make_unique<ManualAlarm>(*this, repeating, std::move(onDue));
}

void ManualClock::advance(nanoseconds duration)
{
    Q_ASSERT(duration >= nanoseconds::zero());
    const TimePoint target = m_now + duration;
    ++m_advances;
    for (;;) {
        // Runs once more after the last firing, with now() still at that alarm's time, so an alarm
        // started by a queued reaction is found before the loop ends.
        QCoreApplication::sendPostedEvents();
        ManualAlarm *alarm = nextDue(target);
        if (!alarm)
            break;
        // Only a repeating alarm without interval, held over from the last advance, is due before now.
        m_now = std::max(m_now, alarm->due());
        alarm->fire();
    }
    m_now = target;
}

std::chrono::milliseconds ManualClock::elapsed() const
{
    // The time point starts at its epoch, so its distance from there is the time advanced; 1.9 ms
    // is cut to 1.
    return std::chrono::duration_cast<milliseconds>(m_now.time_since_epoch());
}

ManualClock::ManualAlarm *ManualClock::nextDue(TimePoint target) const
{
    ManualAlarm *first = nullptr;
    for (ManualAlarm *alarm : m_alarms) {
        if (alarm->isDueBy(target) && (!first || alarm->isBefore(*first)))
            first = alarm;
    }
    return first;
}

} // namespace TestSupport
