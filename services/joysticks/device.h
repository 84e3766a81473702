#pragma once

#include <QObject>

#include "misc/loggable.h"

namespace Services::Joysticks {

// A stick as the five controls that the exercises use. The change signals arrive on the GUI thread.
class Device : public QObject, public Misc::Loggable<Device>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Device)
    Q_PROPERTY(short horizontalAxisValue READ horizontalAxisValue NOTIFY horizontalAxisValueChanged)
    Q_PROPERTY(short verticalAxisValue READ verticalAxisValue NOTIFY verticalAxisValueChanged)
    Q_PROPERTY(bool previousGaugeButtonValue READ previousGaugeButtonValue NOTIFY previousGaugeButtonValueChanged)
    Q_PROPERTY(bool toggleGaugeButtonValue READ toggleGaugeButtonValue NOTIFY toggleGaugeButtonValueChanged)
    Q_PROPERTY(bool nextGaugeButtonValue READ nextGaugeButtonValue NOTIFY nextGaugeButtonValueChanged)

public:
    ~Device() override;

    // The live state of the stick, never a cached value.
    virtual short horizontalAxisValue() const = 0;
    virtual short verticalAxisValue() const = 0;
    virtual bool previousGaugeButtonValue() const = 0;
    virtual bool toggleGaugeButtonValue() const = 0;
    virtual bool nextGaugeButtonValue() const = 0;

signals:
    void horizontalAxisValueChanged(short value);
    void verticalAxisValueChanged(short value);
    void previousGaugeButtonValueChanged(bool pressed);
    void toggleGaugeButtonValueChanged(bool pressed);
    void nextGaugeButtonValueChanged(bool pressed);

protected:
    Device();
};

} // namespace Services::Joysticks
