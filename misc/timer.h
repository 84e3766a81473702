#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QObject>

#include "misc/clock.h"
#include "misc/loggable.h"

namespace Misc {

class Alarm;

// A pausable countdown: a precise alarm fires when the allotted time is used up (every interval for
// a repeating timer), and a coarse 16 ms tick lets observers redraw the elapsed and remaining time.
// Elapsed and remaining time are read from a monotonic deadline kept to the nanosecond next to the
// alarm, so any number of pauses and resumes loses nothing. The tick runs only while the countdown
// runs and somebody listens to remainingTimeChanged: the many timers of a test instance cost nothing
// while nothing shows them. A timer runs on the clock installed when it was made.
class Timer final : public QObject, public Loggable<Timer>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Timer)

public:
    enum StartPolicy {
        Restart = 0, // a running countdown starts over
        KeepRunning = 1, // a running countdown is left alone
    };

    // The interval is clamped to what a Qt timer can hold (0 to INT_MAX milliseconds).
    Timer(qint64 interval, bool repeating);
    ~Timer() override;

    qint64 interval() const;
    // Before a start: the stored remaining time becomes the new interval, clamped as the constructor
    // clamps it. A running timer keeps its interval, logged.
    void setInterval(qint64 interval);
    // While the countdown runs, the time left of this run; otherwise the time left at the last pause
    // or stop, or -1 for a zero interval that was never paused. Not 0 after a timeout: see hasExpired.
    qint64 remainingTime() const;
    qint64 elapsedTime() const;
    // Set at the first timeout and never cleared.
    bool hasExpired() const;
    // The time the last timeout was due, which its handlers may run well after; the clock's epoch before
    // the first timeout.
    Clock::TimePoint lastDeadline() const;
    // Whether the countdown runs: started or resumed, and neither paused, stopped nor run out.
    bool isRunning() const;

signals:
    void started();
    void elapsedTimeChanged();
    void remainingTimeChanged();
    void paused();
    void resumed();
    void stopped();
    void timeout();

public slots:
    // Always runs the full interval, also after a resumed run was paused or stopped.
    void start(Misc::Timer::StartPolicy startPolicy = Restart);
    void pause();
    // Runs the countdown for the time left at the last pause or stop.
    void resume();
    void startOrResume(Misc::Timer::StartPolicy startPolicy = Restart);
    // Emits stopped also when nothing was running.
    void stop();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void runCountdown(std::chrono::nanoseconds length);
    void onTimeout();
    void onTick();
    void updateTick();
    std::chrono::nanoseconds timeToDeadline() const;

    Clock &m_clock;
    const std::unique_ptr<Alarm> m_countdown;
    const std::unique_ptr<Alarm> m_tick;
    Clock::TimePoint m_deadline;
    Clock::TimePoint m_lastDeadline;
    qint64 m_interval;
    // The time left at the last pause or stop; none for a zero interval that was never paused.
    std::optional<std::chrono::nanoseconds> m_storedRemaining;
    // True while the countdown runs for the stored time instead of the interval.
    bool m_resumedRun = false;
    bool m_expired = false;
};

} // namespace Misc
