#pragma once

#include <memory>
#include <vector>

#include <SDL_events.h>
#include <SDL_joystick.h>

#include <QThread>

namespace Services::Joysticks {

class JoystickDevice;
class JoystickService;
class JoystickSession;

// Does all of the service's SDL work: initialises SDL's joystick subsystem, opens the sticks present and
// those plugged in later, turns SDL's events into the devices' signals, and closes what it opened. It
// hands every new list of devices to the service on the GUI thread, never shares one.
class JoystickThread final : public QThread
{
public:
    // The devices are moved to `home`, where the service lives.
    JoystickThread(JoystickService *service, std::shared_ptr<JoystickSession> session, QThread *home);
    JoystickThread(const JoystickThread &) = delete;
    JoystickThread &operator=(const JoystickThread &) = delete;
    ~JoystickThread() override;

protected:
    void run() override;

private:
    using Devices = std::vector<std::shared_ptr<JoystickDevice>>;

    void allowBackgroundEvents() const;
    bool startSdl();
    // Opens every stick present that is not known yet; false when SDL cannot count them.
    bool addConnectedDevices();
    void postEnumerated() const;
    void dispatchEvents();
    // Returns false when the event ends the thread.
    bool handleOwnEvent(const SDL_UserEvent &event);
    void addDevice(int deviceIndex, SDL_JoystickID instanceId);
    void removeDevice(SDL_JoystickID instanceId);
    std::shared_ptr<JoystickDevice> findDevice(SDL_JoystickID instanceId) const;
    // Hands the current list to the service; `removed` are released there, on the GUI thread.
    void postDevices(Devices removed) const;
    void closeHandle(SDL_Joystick *handle);
    void stopSdl();

    JoystickService *const m_service;
    const std::shared_ptr<JoystickSession> m_session;
    QThread *const m_home;
    // Touched by the running thread only.
    Devices m_devices;
    std::vector<SDL_Joystick *> m_openHandles;
};

} // namespace Services::Joysticks
