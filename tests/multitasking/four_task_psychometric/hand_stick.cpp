/*
 * Follows the stick assigned to one hand by asking the joystick service at each call instead of
 * storing the device, and relays the service's change signal for that hand.
 */
#include "tests/multitasking/four_task_psychometric/hand_stick.h"

#include "services/joysticks/joystick_service.h"

namespace Tests::Multitasking::FourTaskPsychometric {

using Services::Joysticks::JoystickService;

HandStick::HandStick(Hand hand, QObject *parent)
    : QObject(parent)
    , m_hand(hand)
{
    JoystickService *service = JoystickService::instance();
    connect(service,
        hand == Left ? &JoystickService::leftHandJoystickDeviceChanged
                     : &JoystickService::rightHandJoystickDeviceChanged,
        this, &HandStick::deviceChanged);
}

HandStick::~HandStick() = default;

std::shared_ptr<Services::Joysticks::JoystickDevice> HandStick::device() const
{
    const JoystickService *service = JoystickService::instance();
    // The service's weak reference is locked, so the caller's pointer keeps the device alive while
    // it holds it.
    return (m_hand == Left ? service->leftHandDevice() : service->rightHandDevice()).lock();
}

bool HandStick::isPresent() const
{
    return device() != nullptr;
}

} // namespace Tests::Multitasking::FourTaskPsychometric
