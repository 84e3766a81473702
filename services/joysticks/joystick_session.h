#pragma once

#include <atomic>

#include <SDL_events.h>
#include <SDL_joystick.h>

#include <QReadWriteLock>

namespace Services::Joysticks {

// SDL's joystick subsystem as one joystick thread keeps it, shared by that thread and the devices it
// opened. A device queries its handle only while the subsystem is up, and hands the handle back to the
// thread to close, since the thread that opened it owns it. The thread's own events carry the session's
// generation: an event left in SDL's queue by an earlier session (SDL stays up while something else
// holds it) never ends or closes anything of a later one.
class JoystickSession final
{
public:
    enum class Request : Sint32 { Exit, Close };

    JoystickSession();
    JoystickSession(const JoystickSession &) = delete;
    JoystickSession &operator=(const JoystickSession &) = delete;

    // The one SDL event type of the process for the joystick threads' own events.
    static Uint32 eventType();

    bool isOwnEvent(const SDL_Event &event) const;

    // Set by the thread once SDL is initialised, cleared before it closes the handles and quits SDL.
    void setUp(bool up);

    // Runs read while the subsystem is up, else gives fallback.
    template <typename Result, typename Read> Result query(Result fallback, Read read) const
    {
        QReadLocker locker(&m_lock);
        return m_up ? read() : fallback;
    }

    // Asks the thread to close handle; nothing to do once the thread has closed every handle itself.
    void requestClose(SDL_Joystick *handle);

    // The thread checks the flag before every wait, so a stop that comes before SDL is up, or whose
    // exit event SDL refuses, still ends it. Returns whether the exit event was pushed.
    bool requestStop();
    bool isStopRequested() const;

private:
    bool push(Request request, void *data) const;

    const quintptr m_generation;
    mutable QReadWriteLock m_lock;
    bool m_up = false;
    std::atomic_bool m_stopRequested = false;
};

} // namespace Services::Joysticks
