/*
 * Plugs a virtual flight stick into SDL, moves it and unplugs it. The constructor goes from
 * subsystem to device to open handle and stops at the first failure with the handle still null,
 * which is what isPlugged(), guid() and unplug() test for.
 */
#include "support/virtual_joystick.h"

#include <SDL.h>

#include "services/joysticks/joystick_device.h"

namespace TestSupport {

VirtualJoystick::VirtualJoystick(const Model &model)
    : m_name(model.name)
    , m_sdlUp(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0)
{
    if (!m_sdlUp)
        return;
    SDL_VirtualJoystickDesc description {};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    description.naxes = Uint16(model.axes);
    description.nbuttons = Uint16(model.buttons);
    description.vendor_id = model.vendor;
    description.product_id = model.product;
    // Points into the member, which outlives the attach call.
    description.name = m_name.constData();
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (deviceIndex < 0)
        return;
    // The driver's own handle: SDL moves a virtual stick only through an open one.
    m_handle = SDL_JoystickOpen(deviceIndex);
    m_instanceId = m_handle ? SDL_JoystickInstanceID(m_handle) : -1;
}

VirtualJoystick::~VirtualJoystick()
{
    // Before the subsystem goes down, since detaching and closing need it.
    unplug();
    if (m_sdlUp)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool VirtualJoystick::isPlugged() const
{
    return m_handle && SDL_JoystickGetAttached(m_handle);
}

SDL_JoystickID VirtualJoystick::instanceId() const
{
    // Kept after unplug(), so a test can still name the stick that left.
    return m_instanceId;
}

QString VirtualJoystick::guid() const
{
    return m_handle ? Services::Joysticks::guidString(m_handle) : QString();
}

void VirtualJoystick::moveAxis(int axis, short value)
{
    SDL_JoystickSetVirtualAxis(m_handle, axis, value);
}

void VirtualJoystick::setButton(int button, bool pressed)
{
    SDL_JoystickSetVirtualButton(m_handle, button, pressed ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualJoystick::unplug()
{
    if (!m_handle)
        return;
    // Device indices shift as sticks come and go, so the current one is looked up by instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == m_instanceId) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
    // Leaves the handle null, so that the destructor's unplug() after an explicit one returns at
    // once.
    SDL_JoystickClose(std::exchange(m_handle, nullptr));
}

} // namespace TestSupport
