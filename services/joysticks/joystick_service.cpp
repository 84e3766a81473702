/*
 * Works out which stick each hand holds by matching two preferred model GUIDs against the newest
 * device list from the joystick thread. The result is not stored: the getters search m_devices
 * afresh, so after construction a change to the list or to a GUID goes through updateHands, which
 * compares both hands before and after it and emits what differs. A GUID chosen before
 * onEnumerated has run waits to be saved, since storePreference would look for its stick in a list
 * that may still be incomplete.
 */
#include "services/joysticks/joystick_service.h"

#include <algorithm>

#include <SDL_error.h>

#include "misc/settings.h"
#include "services/joysticks/joystick_session.h"

using namespace Qt::StringLiterals;

namespace Services::Joysticks {

namespace {

// The keys say "prefered" where the properties say "preferred".
struct PreferenceKeys
{
    QLatin1StringView guid;
    QLatin1StringView name;
};
// Indexed by Hand, so the order must stay left, then right.
constexpr std::array<PreferenceKeys, 2> preferenceKeys = { {
    { "preferedLeftHandJoystickGuid"_L1, "preferedLeftHandJoystickName"_L1 },
    { "preferedRightHandJoystickGuid"_L1, "preferedRightHandJoystickName"_L1 },
} };

// Gives the first match in list order. An empty GUID means no preference and matches nothing.
std::weak_ptr<JoystickDevice> findDeviceByGuid(const JoystickService::Devices &devices, const QString &guid)
{
    if (guid.isEmpty())
        return {};
    const auto found = std::ranges::find(devices, guid, &JoystickDevice::guid);
    return found == devices.end() ? std::weak_ptr<JoystickDevice>() : *found;
}

// The property keeps a pointer to the vector, not a copy, so the vector must be a member that
// outlives the call. With only count and at functions given, QML can read the list but not change
// it.
QQmlListProperty<JoystickDevice> listView(QObject *owner, JoystickService::Devices *devices)
{
    return QQmlListProperty<JoystickDevice>(
        owner, devices,
        [](QQmlListProperty<JoystickDevice> *list) {
            return qsizetype(static_cast<JoystickService::Devices *>(list->data)->size());
        },
        [](QQmlListProperty<JoystickDevice> *list, qsizetype index) {
            return static_cast<JoystickService::Devices *>(list->data)->at(index).get();
        });
}

} // namespace

JoystickService::JoystickService()
    : m_session(std::make_shared<JoystickSession>())
    , m_thread(this, m_session, thread())
{
    const Misc::Settings settings;
    for (const Hand hand : { Left, Right }) {
        m_preferences[hand].guid = settings.value(preferenceKeys[hand].guid).toString();
        m_preferences[hand].name = settings.value(preferenceKeys[hand].name).toString();
    }
    // The free sticks depend on the whole list, so they may change even when neither hand does.
    connect(this, &JoystickService::joystickDevicesChanged, this,
        &JoystickService::joystickDevicesAvailableForAssignmentChanged);
    m_thread.setObjectName(u"JoystickThread"_s);
    // Started last, once the preferences are loaded. What the thread posts is queued to this
    // object's thread, so none of it runs inside the constructor.
    m_thread.start(QThread::HighestPriority);
}

JoystickService::~JoystickService()
{
    // Before SDL is up the push fails; the thread sees the request before it waits.
    if (!m_session->requestStop())
        qCInfo(lc()) << "The exit event was not pushed:" << SDL_GetError() << "- the thread ends on the request";
    SDL_ClearError();
    // The thread posts to this service through a plain pointer, and a QThread must not be
    // destroyed while it runs, so it has to end before any member goes.
    m_thread.wait();
}

// SDL keeps its error text per thread, so call this on the thread where the function failed.
void JoystickService::logSdlError(const char *function)
{
    qCWarning(lc()) << "SDL function" << QString::fromLatin1(function)
                    << "reported an error:" << qPrintable(QString::fromUtf8(SDL_GetError()));
    SDL_ClearError();
}

bool JoystickService::isEnumerated() const
{
    return m_enumerated;
}

const JoystickService::Devices &JoystickService::joystickDevices() const
{
    return m_devices;
}

std::weak_ptr<JoystickDevice> JoystickService::leftHandDevice() const
{
    return handDevice(Left);
}

std::weak_ptr<JoystickDevice> JoystickService::rightHandDevice() const
{
    return handDevice(Right);
}

// Compares instance ids rather than GUIDs: a second stick of a held model still counts as free.
// The device must not be null.
bool JoystickService::isAssignedToHand(const JoystickDevice *device) const
{
    return std::ranges::any_of(std::array { leftHandDevice().lock(), rightHandDevice().lock() },
        [device](const auto &hand) { return hand && hand->instanceId() == device->instanceId(); });
}

JoystickDevice *JoystickService::leftHandJoystickDevice() const
{
    // The pointer outlives the temporary shared one because m_devices owns the device too.
    return leftHandDevice().lock().get();
}

JoystickDevice *JoystickService::rightHandJoystickDevice() const
{
    return rightHandDevice().lock().get();
}

QQmlListProperty<JoystickDevice> JoystickService::joystickDevicesProperty()
{
    return listView(this, &m_devices);
}

QQmlListProperty<JoystickDevice> JoystickService::joystickDevicesAvailableForAssignment()
{
    // Refilled on each read, in a member because the returned property points into it. A list
    // returned earlier therefore shows the new content as well.
    m_availableDevices.clear();
    m_availableDevices.push_back(nullptr);
    std::ranges::copy_if(m_devices, std::back_inserter(m_availableDevices),
        [this](const auto &device) { return !isAssignedToHand(device.get()); });
    return listView(this, &m_availableDevices);
}

QString JoystickService::preferredLeftHandJoystickGuid() const
{
    return m_preferences[Left].guid;
}

QString JoystickService::preferredRightHandJoystickGuid() const
{
    return m_preferences[Right].guid;
}

QString JoystickService::preferredLeftHandJoystickName() const
{
    return m_preferences[Left].name;
}

QString JoystickService::preferredRightHandJoystickName() const
{
    return m_preferences[Right].name;
}

void JoystickService::setPreferredLeftHandJoystickGuid(const QString &guid)
{
    setPreferredGuid(Left, guid);
}

void JoystickService::setPreferredRightHandJoystickGuid(const QString &guid)
{
    setPreferredGuid(Right, guid);
}

// With sticks A1 and A2 of one model and both hands preferring it, the left gets A1 and the right
// A2; with A1 alone, the right gets none. If the left prefers another model, the right gets A1.
std::weak_ptr<JoystickDevice> JoystickService::handDevice(Hand hand) const
{
    const auto left = findDeviceByGuid(m_devices, m_preferences[Left].guid);
    if (hand == Left)
        return left;
    // Of two sticks of one model, the left hand holds the first.
    Devices others = m_devices;
    if (const auto leftDevice = left.lock())
        std::erase_if(
            others, [&leftDevice](const auto &device) { return device->instanceId() == leftDevice->instanceId(); });
    return findDeviceByGuid(others, m_preferences[Right].guid);
}

void JoystickService::setPreferredGuid(Hand hand, const QString &guid)
{
    Preference &preference = m_preferences[hand];
    if (guid == preference.guid)
        return;
    // The right hand takes the next stick of the left one's model, so either may change.
    updateHands([&] {
        // Assigned before the signal, so that its receivers read the new GUID.
        preference.guid = guid;
        emit(hand == Left ? preferredLeftHandJoystickGuidChanged() : preferredRightHandJoystickGuidChanged());
        if (m_enumerated)
            storePreference(hand);
        else
            preference.storePending = true;
    });
    emit joystickDevicesAvailableForAssignmentChanged();
}

void JoystickService::storePreference(Hand hand)
{
    Preference &preference = m_preferences[hand];
    preference.storePending = false;
    // A model of which no stick is connected is not remembered: the next run starts without a preference.
    // One whose stick the other hand holds is: a second stick of it may come.
    const auto device = findDeviceByGuid(m_devices, preference.guid).lock();
    preference.name = device ? device->name() : QString();
    Misc::Settings settings;
    // Only the settings lose the GUID of an absent stick. The one in memory stays, so the stick
    // still goes to this hand if it is plugged in later in this run.
    settings.setValue(preferenceKeys[hand].guid, device ? device->guid() : QString());
    settings.setValue(preferenceKeys[hand].name, preference.name);
    emit(hand == Left ? preferredLeftHandJoystickNameChanged() : preferredRightHandJoystickNameChanged());
}

template <typename Change> void JoystickService::updateHands(Change change)
{
    // Holding the old devices keeps them alive during the change, so no new device can reuse an
    // address and pass for the old one.
    const std::array before { leftHandDevice().lock(), rightHandDevice().lock() };
    change();
    if (leftHandDevice().lock() != before[Left])
        emit leftHandJoystickDeviceChanged();
    if (rightHandDevice().lock() != before[Right])
        emit rightHandJoystickDeviceChanged();
}

void JoystickService::onEnumerated()
{
    if (m_enumerated)
        return;
    m_enumerated = true;
    // The device lists were queued before this call, so m_devices is filled by now. A preference
    // merely read from the settings is not pending and stays stored, even if its stick is absent.
    for (const Hand hand : { Left, Right }) {
        if (m_preferences[hand].storePending)
            storePreference(hand);
    }
    emit enumeratedChanged();
}

void JoystickService::takeDevices(Devices devices)
{
    for (const auto &device : devices) {
        // Each list repeats the devices that stay, so only newcomers are connected; otherwise one
        // save would run the handler several times.
        if (std::ranges::find(m_devices, device) == m_devices.end())
            connect(device.get(), &JoystickDevice::mappingSaved, this,
                [this, device = device.get()] { onMappingSaved(device); });
    }
    updateHands([&] {
        m_devices = std::move(devices);
        emit joystickDevicesChanged();
    });
}

void JoystickService::onMappingSaved(const JoystickDevice *device)
{
    // Sticks of one model share their mapping: the others take what this one saved, or a later save of
    // theirs would write their old mapping over it.
    for (const auto &other : m_devices) {
        if (other.get() != device && other->guid() == device->guid())
            other->reloadMapping();
    }
}

} // namespace Services::Joysticks
