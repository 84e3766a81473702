/*
 * Turns requests to the joystick thread into SDL events that wake it from its wait, each marked
 * with the session's generation. The lock ties requests to the subsystem's state: setUp(false)
 * waits for a close request being pushed, and later ones are dropped.
 */
#include "services/joysticks/joystick_session.h"

namespace Services::Joysticks {

namespace {

// Incremented before use, so the first session gets 1 and a null data2 matches none.
std::atomic<quintptr> lastGeneration = 0;

} // namespace

JoystickSession::JoystickSession()
    : m_generation(++lastGeneration)
{ }

Uint32 JoystickSession::eventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

bool JoystickSession::isOwnEvent(const SDL_Event &event) const
{
    return event.type == eventType() && reinterpret_cast<quintptr>(event.user.data2) == m_generation;
}

void JoystickSession::setUp(bool up)
{
    QWriteLocker locker(&m_lock);
    m_up = up;
}

void JoystickSession::requestClose(SDL_Joystick *handle)
{
    QReadLocker locker(&m_lock);
    if (m_up)
        push(Request::Close, handle);
}

bool JoystickSession::requestStop()
{
    // Set before the push, so it holds even if the push fails.
    m_stopRequested = true;
    return push(Request::Exit, nullptr);
}

bool JoystickSession::isStopRequested() const
{
    return m_stopRequested;
}

bool JoystickSession::push(Request request, void *data) const
{
    SDL_Event event {};
    event.type = eventType();
    event.user.code = static_cast<Sint32>(request);
    event.user.data1 = data;
    event.user.data2 = reinterpret_cast<void *>(m_generation);
    return SDL_PushEvent(&event) > 0;
}

} // namespace Services::Joysticks
