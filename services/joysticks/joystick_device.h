#pragma once

#include <array>
#include <memory>

#include <SDL_joystick.h>

#include <QDebug>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"
#include "services/joysticks/device.h"

namespace Services::Joysticks {

class JoystickSession;

// One opened stick. Created by the joystick thread from a handle it opened, then moved to the GUI
// thread, where it lives and is destroyed; its handle goes back to the joystick thread to be closed.
// Always owned by shared pointers; others keep weak ones, QML plain ones.
class JoystickDevice final : public Device,
                             public Misc::Loggable<JoystickDevice>,
                             public Misc::RegisteredInQml<JoystickDevice>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JoystickDevice)
    Q_PROPERTY(QString instanceId READ instanceIdText CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString guid READ guid CONSTANT)
    Q_PROPERTY(uchar horizontalAxis READ horizontalAxis WRITE setHorizontalAxis NOTIFY horizontalAxisChanged)
    Q_PROPERTY(uchar verticalAxis READ verticalAxis WRITE setVerticalAxis NOTIFY verticalAxisChanged)
    Q_PROPERTY(uchar previousGaugeButton READ previousGaugeButton WRITE setPreviousGaugeButton NOTIFY
            previousGaugeButtonChanged)
    Q_PROPERTY(
        uchar toggleGaugeButton READ toggleGaugeButton WRITE setToggleGaugeButton NOTIFY toggleGaugeButtonChanged)
    Q_PROPERTY(uchar nextGaugeButton READ nextGaugeButton WRITE setNextGaugeButton NOTIFY nextGaugeButtonChanged)

public:
    // Takes the mapping stored for the stick's model. The handle stays the joystick thread's.
    JoystickDevice(SDL_Joystick *handle, std::shared_ptr<JoystickSession> session);
    ~JoystickDevice() override;

    using Misc::Loggable<JoystickDevice>::lc;

    SDL_JoystickID instanceId() const;
    QString instanceIdText() const;
    QString name() const;
    // Names a model of stick, not one unit: identical sticks share it, and their mapping.
    QString guid() const;

    uchar horizontalAxis() const;
    uchar verticalAxis() const;
    uchar previousGaugeButton() const;
    uchar toggleGaugeButton() const;
    uchar nextGaugeButton() const;
    void setHorizontalAxis(uchar axis);
    void setVerticalAxis(uchar axis);
    void setPreviousGaugeButton(uchar button);
    void setToggleGaugeButton(uchar button);
    void setNextGaugeButton(uchar button);
    // Takes the mapping again from the settings, where another stick of the model saved it.
    void reloadMapping();

    short horizontalAxisValue() const override;
    short verticalAxisValue() const override;
    bool previousGaugeButtonValue() const override;
    bool toggleGaugeButtonValue() const override;
    bool nextGaugeButtonValue() const override;

    // What the stick has and where it is now, for a settings scene that offers only what exists. Zero
    // once SDL is shut down.
    Q_INVOKABLE int axesCount() const;
    Q_INVOKABLE short axisValue(uchar axis) const;
    Q_INVOKABLE int ballsCount() const;
    Q_INVOKABLE int buttonsCount() const;
    Q_INVOKABLE bool buttonValue(uchar button) const;
    Q_INVOKABLE int hatsCount() const;

    friend QDebug operator<<(QDebug debug, const JoystickDevice *device);

signals:
    // Every motion and button change, mapped or not, emitted on the joystick thread.
    void axisMoved(uchar axis, short value);
    void buttonEvent(uchar button, bool pressed);
    void horizontalAxisChanged();
    void verticalAxisChanged();
    void previousGaugeButtonChanged();
    void toggleGaugeButtonChanged();
    void nextGaugeButtonChanged();
    // After each effective mapping write, once the settings hold it.
    void mappingSaved();

private:
    // Indices into the mapping, in the order in which a write looks for a control to swap with.
    enum Control { HorizontalAxis, VerticalAxis, PreviousGaugeButton, ToggleGaugeButton, NextGaugeButton };
    using Mapping = std::array<uchar, 5>;

    Mapping storedMapping() const;
    void setMappingIndex(Control control, uchar index);
    void emitMappingChanged(int control);
    void saveMapping() const;
    void onAxisMoved(uchar axis, short value);
    void onButtonEvent(uchar button, bool pressed);
    short axis(Control control) const;
    bool button(Control control) const;

    SDL_Joystick *const m_handle;
    const std::shared_ptr<JoystickSession> m_session;
    const SDL_JoystickID m_instanceId;
    const QString m_name;
    const QString m_guid;
    Mapping m_mapping;
};

// The GUID text of an open stick: 32 hexadecimal digits.
QString guidString(SDL_Joystick *handle);

} // namespace Services::Joysticks
