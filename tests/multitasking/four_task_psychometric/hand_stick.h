#pragma once

#include <memory>

#include <QObject>

namespace Services::Joysticks {
class JoystickDevice;
}

namespace Tests::Multitasking::FourTaskPsychometric {

// The stick held in one hand, as the joystick service assigns it now: a stick found after the exercise
// started, or one unplugged during it, takes over or hands back to the keys at once. Nothing waits for
// the service's first list of sticks.
class HandStick final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HandStick)

public:
    enum Hand { Left, Right };

    HandStick(Hand hand, QObject *parent);
    ~HandStick() override;

    // Null when that hand has no stick.
    std::shared_ptr<Services::Joysticks::JoystickDevice> device() const;
    bool isPresent() const;

signals:
    // Also when a hand goes from a stick to none; connections to the old stick are the receiver's to end.
    void deviceChanged();

private:
    const Hand m_hand;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
