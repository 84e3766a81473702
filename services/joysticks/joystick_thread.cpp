#include "services/joysticks/joystick_thread.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_hints.h>
#include <SDL_thread.h>

#include <QScopeGuard>

#include "services/joysticks/joystick_device.h"
#include "services/joysticks/joystick_service.h"
#include "services/joysticks/joystick_session.h"

namespace Services::Joysticks {

namespace {

const QLoggingCategory &lc()
{
    return JoystickService::lc();
}

} // namespace

JoystickThread::JoystickThread(JoystickService *service, std::shared_ptr<JoystickSession> session, QThread *home)
    : m_service(service)
    , m_session(std::move(session))
    , m_home(home)
{ }

JoystickThread::~JoystickThread() = default;

void JoystickThread::run()
{
    // SDL frees what it keeps per thread (its error text among it) only for the threads it starts itself.
    const auto cleanup = qScopeGuard(&SDL_TLSCleanup);
    if (!startSdl()) {
        postEnumerated();
        return;
    }
    qCInfo(lc()) << "Will try to add" << SDL_NumJoysticks() << "already connected joysticks";
    const bool counted = addConnectedDevices();
    postEnumerated();
    if (counted)
        dispatchEvents();
    stopSdl();
}

void JoystickThread::allowBackgroundEvents() const
{
    // Events keep coming while the window is not focused.
    if (SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"))
        return;
    // SDL refuses a hint that a variable of the environment of the same name sets: that value holds,
    // and the sticks work either way.
    if (qEnvironmentVariableIsSet(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS))
        qCInfo(lc()) << "The environment sets" << SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS << "to"
                     << qgetenv(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS) << "and SDL keeps it";
    else
        JoystickService::logSdlError("SDL_SetHint");
}

bool JoystickThread::startSdl()
{
    allowBackgroundEvents();
    // The program handles its quit signals itself, a second one ending it at once: SDL, which may start
    // after the first of them, installs no handler of its own in their place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        JoystickService::logSdlError("SDL_InitSubSystem");
        return false;
    }
    qCInfo(lc()) << "SDL successfully initialized";
    m_session->setUp(true);
    if (SDL_JoystickEventState(SDL_ENABLE) != SDL_ENABLE) {
        JoystickService::logSdlError("SDL_JoystickEventState");
        stopSdl();
        return false;
    }
    return true;
}

bool JoystickThread::addConnectedDevices()
{
    const int count = SDL_NumJoysticks();
    if (count < 0) {
        JoystickService::logSdlError("SDL_NumJoysticks");
        return false;
    }
    for (int index = 0; index < count && !m_session->isStopRequested(); ++index) {
        const SDL_JoystickID instanceId = SDL_JoystickGetDeviceInstanceID(index);
        if (instanceId < 0) {
            // Pulled out since it was counted.
            qCInfo(lc()) << "No joystick at device index" << index << "any more";
            continue;
        }
        if (const auto known = findDevice(instanceId)) {
            qCInfo(lc()) << "The joystick of device index" << index << "is already created with instanceId"
                         << instanceId << known.get();
            continue;
        }
        qCInfo(lc()) << "Try to add" << index << QString::fromUtf8(SDL_JoystickNameForIndex(index));
        addDevice(index, instanceId);
    }
    return true;
}

void JoystickThread::postEnumerated() const
{
    QMetaObject::invokeMethod(m_service, &JoystickService::onEnumerated, Qt::QueuedConnection);
}

void JoystickThread::dispatchEvents()
{
    SDL_Event event;
    while (!m_session->isStopRequested()) {
        if (SDL_WaitEvent(&event) != 1) {
            JoystickService::logSdlError("SDL_WaitEvent");
            return;
        }
        if (m_session->isOwnEvent(event)) {
            if (!handleOwnEvent(event.user))
                return;
            continue;
        }
        switch (event.type) {
        // The event's device index is the stick's place when it came: sticks plugged and pulled out since
        // move the places, so every stick present and not yet known is added.
        case SDL_JOYDEVICEADDED:
            if (!addConnectedDevices())
                return;
            break;
        case SDL_JOYDEVICEREMOVED:
            removeDevice(event.jdevice.which);
            break;
        case SDL_JOYAXISMOTION:
            // A stick pulled out is recentred before it is reported removed: what it steered stays where
            // the hand left it. Moves of a stick already closed are as stale.
            if (SDL_Joystick *handle = SDL_JoystickFromInstanceID(event.jaxis.which);
                !handle || !SDL_JoystickGetAttached(handle))
                break;
            // Another opener of a stick not opened here yet (its arrival is on its way) has its moves
            // reported too.
            if (const auto device = findDevice(event.jaxis.which))
                emit device->axisMoved(event.jaxis.axis, event.jaxis.value);
            else
                qCInfo(lc()) << "Received an AxisEvent for an unknown joystick of instanceId" << event.jaxis.which;
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (const auto device = findDevice(event.jbutton.which))
                emit device->buttonEvent(event.jbutton.button, event.jbutton.state == SDL_PRESSED);
            else
                qCInfo(lc()) << "Received a ButtonEvent for an unknown joystick of instanceId" << event.jbutton.which;
            break;
        default:
            break;
        }
    }
    qCInfo(lc()) << "Exit requested, terminating" << this;
}

bool JoystickThread::handleOwnEvent(const SDL_UserEvent &event)
{
    switch (static_cast<JoystickSession::Request>(event.code)) {
    case JoystickSession::Request::Exit:
        qCInfo(lc()) << "Exit event received, terminating" << this;
        return false;
    case JoystickSession::Request::Close:
        closeHandle(static_cast<SDL_Joystick *>(event.data1));
        break;
    }
    return true;
}

void JoystickThread::addDevice(int deviceIndex, SDL_JoystickID instanceId)
{
    SDL_Joystick *handle = SDL_JoystickOpen(deviceIndex);
    // Sticks plugged or pulled out since the scan move the indices: only the stick scanned is taken, so
    // that no stick has two devices.
    if (handle && SDL_JoystickInstanceID(handle) != instanceId) {
        SDL_JoystickClose(handle);
        qCInfo(lc()) << "The joystick of device index" << deviceIndex << "changed since it was counted";
        return;
    }
    if (!handle) {
        if (SDL_JoystickGetDeviceInstanceID(deviceIndex) != instanceId)
            qCInfo(lc()) << "The joystick of instance id" << instanceId << "went before it could be opened";
        else
            qCWarning(JoystickDevice::lc())
                << "Could not create the joystick of device index" << deviceIndex << ":" << SDL_GetError();
        SDL_ClearError();
        return;
    }
    m_openHandles.push_back(handle);
    auto device = std::make_shared<JoystickDevice>(handle, m_session);
    qCInfo(JoystickDevice::lc()) << device.get() << "of device index" << deviceIndex << "created from"
                                 << QThread::currentThread();
    // This thread runs no Qt event loop: the device's queued calls are delivered where the service lives.
    device->moveToThread(m_home);
    m_devices.push_back(device);
    postDevices({});
}

void JoystickThread::removeDevice(SDL_JoystickID instanceId)
{
    const auto found = std::ranges::find_if(
        m_devices, [instanceId](const auto &device) { return device->instanceId() == instanceId; });
    if (found == m_devices.end()) {
        // Pulled out before it could be opened.
        qCInfo(lc()) << "The joystick of instance id" << instanceId << "was never opened";
        return;
    }
    Devices removed { *found };
    m_devices.erase(found);
    postDevices(std::move(removed));
}

std::shared_ptr<JoystickDevice> JoystickThread::findDevice(SDL_JoystickID instanceId) const
{
    const auto found = std::ranges::find_if(
        m_devices, [instanceId](const auto &device) { return device->instanceId() == instanceId; });
    return found == m_devices.end() ? nullptr : *found;
}

void JoystickThread::postDevices(Devices removed) const
{
    // The devices are released on the GUI thread, with the event that carries them, whether or not it is
    // ever delivered.
    QMetaObject::invokeMethod(
        m_service,
        [service = m_service, devices = m_devices, removed = std::move(removed)]() mutable {
            service->takeDevices(std::move(devices));
            removed.clear();
        },
        Qt::QueuedConnection);
}

void JoystickThread::closeHandle(SDL_Joystick *handle)
{
    const auto found = std::ranges::find(m_openHandles, handle);
    if (found == m_openHandles.end())
        return;
    SDL_JoystickClose(handle);
    m_openHandles.erase(found);
}

void JoystickThread::stopSdl()
{
    // A device that outlives the thread reads nothing more from its handle, and never closes it.
    m_session->setUp(false);
    for (SDL_Joystick *handle : m_openHandles)
        SDL_JoystickClose(handle);
    m_openHandles.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (!m_devices.empty()) {
        Devices removed = std::exchange(m_devices, {});
        postDevices(std::move(removed));
    }
}

} // namespace Services::Joysticks
