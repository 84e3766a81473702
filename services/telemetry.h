#pragma once

#include <chrono>

#include <QObject>
#include <QTimer>
#include <QUuid>

#include "misc/loggable.h"

namespace Misc {
class MessageStore;
}

namespace Services {

class DeviceHandler;
class NetworkManager;

// Uploads the program's own log messages to the server: each upload sends every stored message, and
// those the server accepted leave the store. Three failed uploads in a row stop the periodic upload
// for the rest of the run.
class Telemetry final : public QObject, public Misc::Loggable<Telemetry>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Telemetry)

public:
    // `runId` identifies this run of the program in the uploaded lines.
    Telemetry(DeviceHandler *deviceHandler, Misc::MessageStore *messageStore, NetworkManager *networkManager,
        const QUuid &runId);
    ~Telemetry() override;

    // The upload clock: 60 s, very coarse, repeating; not started here.
    QTimer *timer();
    // An upload is in flight.
    bool isSending() const;

    // One upload, unless one is still in flight: it carries the same messages.
    void send();
    // Sends every message stored now and returns when that is done or `bound` has passed, the event loop
    // running meanwhile. An upload in flight carries only the messages stored when it began: the rest go
    // in one more upload after it.
    void flush(std::chrono::milliseconds bound);

signals:
    // An upload has ended, with success or failure.
    void messagesSent();

private:
    void onFailure();

    QTimer m_timer;
    DeviceHandler *m_deviceHandler;
    Misc::MessageStore *m_messageStore;
    NetworkManager *m_networkManager;
    const QUuid m_runId;
    int m_failures = 0;
    bool m_sending = false;
};

} // namespace Services
