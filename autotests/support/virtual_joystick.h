#pragma once

#include <SDL_joystick.h>

#include <QByteArray>
#include <QString>

namespace TestSupport {

// A stick that SDL lists as plugged in, from construction until unplug() or destruction: the joystick
// service finds it, opens it and reads it as it reads a real one. Moves take effect when the service's
// thread next pumps SDL's events. Keeps SDL's joystick subsystem up while it lives, so that the service
// can be stopped and started again around it.
class VirtualJoystick
{
public:
    struct Model
    {
        // Sticks of the same name, vendor and product share their GUID.
        QByteArray name = "Virtual stick";
        quint16 vendor = 0x1209;
        quint16 product = 0x0001;
        int axes = 2;
        int buttons = 3;
    };

    explicit VirtualJoystick(const Model &model);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick &) = delete;
    VirtualJoystick &operator=(const VirtualJoystick &) = delete;

    // False when SDL refused the stick (the test says why with SDL's error).
    bool isPlugged() const;
    SDL_JoystickID instanceId() const;
    QString guid() const;

    void moveAxis(int axis, short value);
    void setButton(int button, bool pressed);
    void unplug();

private:
    QByteArray m_name;
    bool m_sdlUp = false;
    SDL_Joystick *m_handle = nullptr;
    SDL_JoystickID m_instanceId = -1;
};

} // namespace TestSupport
