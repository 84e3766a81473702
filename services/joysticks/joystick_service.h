#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "misc/loggable.h"
#include "misc/registered_in_qml.h"
#include "misc/singleton.h"
#include "services/joysticks/joystick_device.h"
#include "services/joysticks/joystick_thread.h"

namespace Services::Joysticks {

class JoystickSession;

// The sticks of the process and the hand each is held in. Its own thread does the SDL work and hands
// each new list of devices over; everything here runs on the GUI thread and never waits for that
// thread, except the destructor for its end. Readers that need the sticks present at start wait for
// `enumerated`.
class JoystickService final : public QObject,
                              public Misc::Loggable<JoystickService>,
                              public Misc::Singleton<JoystickService>,
                              public Misc::RegisteredInQml<JoystickService>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JoystickService)
    Q_PROPERTY(bool enumerated READ isEnumerated NOTIFY enumeratedChanged)
    Q_PROPERTY(QQmlListProperty<Services::Joysticks::JoystickDevice> joystickDevices READ joystickDevicesProperty NOTIFY
            joystickDevicesChanged)
    Q_PROPERTY(Services::Joysticks::JoystickDevice *leftHandJoystickDevice READ leftHandJoystickDevice NOTIFY
            leftHandJoystickDeviceChanged)
    Q_PROPERTY(Services::Joysticks::JoystickDevice *rightHandJoystickDevice READ rightHandJoystickDevice NOTIFY
            rightHandJoystickDeviceChanged)
    Q_PROPERTY(QQmlListProperty<Services::Joysticks::JoystickDevice> joystickDevicesAvailableForAssignment READ
            joystickDevicesAvailableForAssignment NOTIFY joystickDevicesAvailableForAssignmentChanged)
    Q_PROPERTY(QString preferredLeftHandJoystickGuid READ preferredLeftHandJoystickGuid WRITE
            setPreferredLeftHandJoystickGuid NOTIFY preferredLeftHandJoystickGuidChanged)
    Q_PROPERTY(QString preferredRightHandJoystickGuid READ preferredRightHandJoystickGuid WRITE
            setPreferredRightHandJoystickGuid NOTIFY preferredRightHandJoystickGuidChanged)
    Q_PROPERTY(QString preferredLeftHandJoystickName READ preferredLeftHandJoystickName NOTIFY
            preferredLeftHandJoystickNameChanged)
    Q_PROPERTY(QString preferredRightHandJoystickName READ preferredRightHandJoystickName NOTIFY
            preferredRightHandJoystickNameChanged)

public:
    using Devices = std::vector<std::shared_ptr<JoystickDevice>>;

    // Reads the preferred sticks and starts the thread.
    JoystickService();
    // Ends the thread, wherever it is, and waits for it.
    ~JoystickService() override;

    using Misc::Loggable<JoystickService>::lc;

    // Logs the failure of an SDL function with SDL's error text, and clears it.
    static void logSdlError(const char *function);

    // Whether the sticks present at start are listed (or SDL could not start).
    bool isEnumerated() const;
    // In the order in which they were opened.
    const Devices &joystickDevices() const;
    std::weak_ptr<JoystickDevice> leftHandDevice() const;
    std::weak_ptr<JoystickDevice> rightHandDevice() const;
    bool isAssignedToHand(const JoystickDevice *device) const;

    JoystickDevice *leftHandJoystickDevice() const;
    JoystickDevice *rightHandJoystickDevice() const;
    QQmlListProperty<JoystickDevice> joystickDevicesProperty();
    // The sticks held in neither hand, after a null entry that stands for no stick.
    QQmlListProperty<JoystickDevice> joystickDevicesAvailableForAssignment();

    QString preferredLeftHandJoystickGuid() const;
    QString preferredRightHandJoystickGuid() const;
    QString preferredLeftHandJoystickName() const;
    QString preferredRightHandJoystickName() const;
    void setPreferredLeftHandJoystickGuid(const QString &guid);
    void setPreferredRightHandJoystickGuid(const QString &guid);

signals:
    void enumeratedChanged();
    void joystickDevicesChanged();
    void leftHandJoystickDeviceChanged();
    void rightHandJoystickDeviceChanged();
    void joystickDevicesAvailableForAssignmentChanged();
    void preferredLeftHandJoystickGuidChanged();
    void preferredRightHandJoystickGuidChanged();
    void preferredLeftHandJoystickNameChanged();
    void preferredRightHandJoystickNameChanged();

private:
    friend class JoystickThread;

    enum Hand { Left, Right };
    struct Preference
    {
        QString guid;
        QString name;
        // Chosen before the sticks present at start were known: stored once they are.
        bool storePending = false;
    };

    std::weak_ptr<JoystickDevice> handDevice(Hand hand) const;
    void setPreferredGuid(Hand hand, const QString &guid);
    void storePreference(Hand hand);
    // Runs change, then tells of each hand whose device it changed.
    template <typename Change> void updateHands(Change change);
    void onEnumerated();
    void takeDevices(Devices devices);
    void onMappingSaved(const JoystickDevice *device);

    const std::shared_ptr<JoystickSession> m_session;
    JoystickThread m_thread;
    // The joystick thread's latest list, as handed over.
    Devices m_devices;
    Devices m_availableDevices;
    std::array<Preference, 2> m_preferences;
    bool m_enumerated = false;
};

} // namespace Services::Joysticks
