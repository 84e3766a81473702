#pragma once

#include "core/base/visualizable.h"
#include "misc/loggable.h"

namespace Core::Base {

// A visualizable with a time budget and the timing protocol of the question tree: start, pause and
// resume travel down the tree as calls, started, paused, resumed and timeout travel up as signals.
// Times are milliseconds.
class TimeableVisualizable : public Visualizable, public Misc::Loggable<TimeableVisualizable>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeableVisualizable)
    Q_PROPERTY(qint64 allottedTime READ allottedTime NOTIFY allottedTimeChanged)
    Q_PROPERTY(qint64 elapsedTime READ elapsedTime NOTIFY elapsedTimeChanged)
    Q_PROPERTY(qint64 remainingTime READ remainingTime NOTIFY remainingTimeChanged)

public:
    ~TimeableVisualizable() override = default;

    virtual bool isTimed() const;
    virtual qint64 allottedTime() const;
    virtual qint64 elapsedTime() const;
    virtual qint64 remainingTime() const;

signals:
    void started();
    void paused();
    void resumed();
    // The time budget of this object, or of the part of it that decides, is used up.
    void timeout();
    void allottedTimeChanged();
    void elapsedTimeChanged();
    void remainingTimeChanged();

public slots:
    virtual void start();
    virtual void pause();
    virtual void resume();

protected:
    TimeableVisualizable() = default;
};

} // namespace Core::Base
