/*
 * Reads the steady clock and wraps each alarm around a QTimer of its own. The caller owns the
 * alarm; destroying it destroys the timer and with it the connection to the callback.
 */
#include "misc/real_clock.h"

#include <utility>

#include <QTimer>

#include "misc/alarm.h"

namespace Misc {

namespace {

class TimerAlarm final : public Alarm
{
    Q_DISABLE_COPY_MOVE(TimerAlarm)

public:
    TimerAlarm(Qt::TimerType type, bool repeating, std::function<void()> onDue)
    {
        m_timer.setTimerType(type);
        m_timer.setSingleShot(!repeating);
        // Without a receiver object the callback lives as long as the timer and runs in the
        // timer's thread, which needs an event loop.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onDue));
    }
    ~TimerAlarm() override = default;

    // Starting an active alarm begins its interval anew.
    void start(std::chrono::milliseconds interval) override { m_timer.start(interval); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

Clock::TimePoint RealClock::now() const
{
    // The monotonic clock that Qt's timers and QDeadlineTimer read as well.
    return std::chrono::steady_clock::now();
}

std::unique_ptr<Alarm> RealClock::createAlarm(Qt::TimerType type, bool repeating, std::function<void()> onDue)
{
    return std::make_unique<TimerAlarm>(type, repeating, std::move(onDue));
}

} // namespace Misc
