#include "services/telemetry.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "misc/message_store.h"
#include "services/app_version_decorator.h"
#include "services/device_handler.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Services {

namespace {

constexpr auto uploadInterval = 60s;
constexpr int failuresBeforeStop = 3;

} // namespace

Telemetry::Telemetry(
    DeviceHandler *deviceHandler, Misc::MessageStore *messageStore, NetworkManager *networkManager, const QUuid &runId)
    : m_deviceHandler(deviceHandler)
    , m_messageStore(messageStore)
    , m_networkManager(networkManager)
    , m_runId(runId)
{
    m_timer.setInterval(uploadInterval);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
}

Telemetry::~Telemetry() = default;

QTimer *Telemetry::timer()
{
    return &m_timer;
}

bool Telemetry::isSending() const
{
    return m_sending;
}

void Telemetry::send()
{
    // The messages of the upload in flight are still stored: a second upload would send them twice.
    if (m_sending)
        return;

    const QString executionId = m_runId.toString(QUuid::WithoutBraces);
    const QString deviceId = m_deviceHandler->deviceId();
    QList<quint64> numbers;
    QJsonArray lines;
    for (const auto &[number, entry] : m_messageStore->messages()) {
        numbers.append(number);
        lines.append(QJsonObject {
            { "execution_id"_L1, executionId },
            { "number"_L1, qint64(number) },
            { "category"_L1, entry.category },
            { "type"_L1, entry.type },
            { "message"_L1, entry.message },
            { "device_id"_L1, deviceId },
        });
    }

    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/client_log_lines"_s),
        QJsonDocument(QJsonObject { { "client_log_lines"_L1, lines } }),
        [this, numbers](int, const QJsonDocument &) {
            // Messages stored since the upload began were not in it: they stay.
            m_messageStore->eraseMessages(numbers);
            m_failures = 0;
            m_sending = false;
            emit messagesSent();
        },
        [this](int, const QJsonDocument &) { onFailure(); }, [this] { onFailure(); });
    // A request that got no answer counts as failed too: it ends the upload in flight, so that neither the
    // next upload nor the wait at exit depends on an answer that will not come.
    request->setOnTransportFailure([this](const QString &) { onFailure(); });
    // A server that accepts the connection but never answers would hold the upload in flight for good.
    request->networkRequest().setTransferTimeout(int(std::chrono::milliseconds(uploadInterval).count()));
    request->addDecorator(AppVersionDecorator::make());
    m_sending = true;
    m_networkManager->send(request);
}

void Telemetry::flush(std::chrono::milliseconds bound)
{
    QEventLoop loop;
    bool timedOut = false;
    connect(this, &Telemetry::messagesSent, &loop, &QEventLoop::quit);
    // The flag, not the time left: a very coarse timer may fire a little before the bound.
    QTimer::singleShot(bound, Qt::VeryCoarseTimer, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    for (int uploads = m_sending ? 2 : 1; uploads > 0 && !timedOut; --uploads) {
        send();
        // Offline, the upload fails before it is in flight.
        if (m_sending)
            loop.exec();
    }
}

void Telemetry::onFailure()
{
    qCWarning(lc()) << "Error when sending log lines to the server";
    if (++m_failures >= failuresBeforeStop)
        m_timer.stop();
    m_sending = false;
    emit messagesSent();
}

} // namespace Services
