#pragma once

#include <QObject>

#include "misc/loggable.h"

class QSocketNotifier;

// While it exists, SIGTERM and SIGINT end the program as a quit does: aboutToQuit runs, with the last log
// upload, and the services are torn down. Only the first of them is handled so: a second one, once the quit
// is under way, takes its default action, so that a quit that hangs can still be ended. One per process,
// made on the thread of the application object after it.
class QuitSignals final : public QObject, public Misc::Loggable<QuitSignals>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuitSignals)

public:
    QuitSignals();
    ~QuitSignals() override;

private:
    void onSignalled();

    // The handler writes the signal's number into one end; the event loop reads it from the other.
    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
