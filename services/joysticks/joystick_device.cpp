/*
 * Maps the raw axes and buttons of one SDL joystick to five controls, with a mapping stored in the
 * settings under the stick's GUID. Live reads go from a control through the mapping to its raw
 * index, then to SDL inside a query of the shared session. Events take the opposite path: a raw
 * index is compared with the mapping and comes out as the change signal of the matching control.
 * Changing one control may swap it with another, after which the whole mapping is saved and
 * announced, while a reload only takes over what is stored.
 */
#include "services/joysticks/joystick_device.h"

#include <QThread>

#include "misc/settings.h"
#include "services/joysticks/joystick_session.h"

using namespace Qt::StringLiterals;

namespace Services::Joysticks {

namespace {

// Setting names under the GUID, by control.
constexpr std::array<QLatin1StringView, 5> mappingKeys = { "horizontalAxis"_L1, "verticalAxis"_L1,
    "previousGaugeButton"_L1, "toggleGaugeButton"_L1, "nextGaugeButton"_L1 };
// Same order as the setting names. Index 0 appears twice without a clash, once as an axis and once
// as a button, because SDL numbers the two separately.
constexpr std::array<uchar, 5> defaultMapping = { 0, 1, 0, 1, 2 };

// The controls a write keeps distinct from one another.
constexpr std::array<std::array<int, 3>, 2> groups = { { { 0, 1, -1 }, { 2, 3, 4 } } };

// Controls 0 and 1 are the axes, 2 to 4 the buttons. The -1 only pads the shorter group and has to
// be skipped before it is used as an index.
const std::array<int, 3> &groupOf(int control)
{
    return control <= 1 ? groups[0] : groups[1];
}

QString mappingKey(const QString &guid, int control)
{
    return guid + u'/' + mappingKeys[control];
}

// The default branch also catches any value that the cases don't list, so the result is never
// null.
const char *typeName(SDL_JoystickType type)
{
    switch (type) {
    case SDL_JOYSTICK_TYPE_UNKNOWN:
        return "UNKNOWN";
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER:
        return "GAMECONTROLLER";
    case SDL_JOYSTICK_TYPE_WHEEL:
        return "WHEEL";
    case SDL_JOYSTICK_TYPE_ARCADE_STICK:
        return "ARCADE_STICK";
    case SDL_JOYSTICK_TYPE_FLIGHT_STICK:
        return "FLIGHT_STICK";
    case SDL_JOYSTICK_TYPE_DANCE_PAD:
        return "DANCE_PAD";
    case SDL_JOYSTICK_TYPE_GUITAR:
        return "GUITAR";
    case SDL_JOYSTICK_TYPE_DRUM_KIT:
        return "DRUM_KIT";
    case SDL_JOYSTICK_TYPE_THROTTLE:
        return "THROTTLE";
    default:
        return "ARCADE_PAD";
    }
}

// Pads on the left to four hexadecimal digits: 1118 is 45e in base 16 and becomes 045e. A Uint16
// never needs more than four.
QString hex4(Uint16 value)
{
    return QString::number(value, 16).rightJustified(4, u'0');
}

} // namespace

// An SDL GUID is written as 32 hexadecimal digits, and the 33rd char holds the terminating zero.
QString guidString(SDL_Joystick *handle)
{
    std::array<char, 33> text {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(handle), text.data(), int(text.size()));
    return QString::fromLocal8Bit(text.data());
}

// The mapping is read with keys that contain the GUID, so m_guid must be declared before m_mapping
// in the class: members are initialised in declaration order, whatever the order of this list.
JoystickDevice::JoystickDevice(SDL_Joystick *handle, std::shared_ptr<JoystickSession> session)
    : m_handle(handle)
    , m_session(std::move(session))
    , m_instanceId(SDL_JoystickInstanceID(handle))
    , m_name(QString::fromUtf8(SDL_JoystickName(handle)))
    , m_guid(guidString(handle))
    , m_mapping(storedMapping())
{
    // With the default connection type, an emission from another thread is queued to the thread
    // this object lives in, so the handlers read the mapping there.
    connect(this, &JoystickDevice::axisMoved, this, &JoystickDevice::onAxisMoved);
    connect(this, &JoystickDevice::buttonEvent, this, &JoystickDevice::onButtonEvent);
}

// The handle is not closed here but handed to the session, through which the other SDL calls on it
// also pass. The shared pointer keeps the session alive at least until this request is made.
JoystickDevice::~JoystickDevice()
{
    qCInfo(lc()) << "Destroying" << this << "in" << thread();
    m_session->requestClose(m_handle);
}

SDL_JoystickID JoystickDevice::instanceId() const
{
    return m_instanceId;
}

QString JoystickDevice::instanceIdText() const
{
    return QString::number(m_instanceId);
}

QString JoystickDevice::name() const
{
    return m_name;
}

QString JoystickDevice::guid() const
{
    return m_guid;
}

uchar JoystickDevice::horizontalAxis() const
{
    return m_mapping[HorizontalAxis];
}

uchar JoystickDevice::verticalAxis() const
{
    return m_mapping[VerticalAxis];
}

uchar JoystickDevice::previousGaugeButton() const
{
    return m_mapping[PreviousGaugeButton];
}

uchar JoystickDevice::toggleGaugeButton() const
{
    return m_mapping[ToggleGaugeButton];
}

uchar JoystickDevice::nextGaugeButton() const
{
    return m_mapping[NextGaugeButton];
}

void JoystickDevice::setHorizontalAxis(uchar axis)
{
    setMappingIndex(HorizontalAxis, axis);
}

void JoystickDevice::setVerticalAxis(uchar axis)
{
    setMappingIndex(VerticalAxis, axis);
}

void JoystickDevice::setPreviousGaugeButton(uchar button)
{
    setMappingIndex(PreviousGaugeButton, button);
}

void JoystickDevice::setToggleGaugeButton(uchar button)
{
    setMappingIndex(ToggleGaugeButton, button);
}

void JoystickDevice::setNextGaugeButton(uchar button)
{
    setMappingIndex(NextGaugeButton, button);
}

// Takes over the stored mapping and signals just the controls whose index differs. Nothing is
// written and mappingSaved is not emitted, so a reload made in answer to that signal does not set
// off another.
void JoystickDevice::reloadMapping()
{
    const Mapping stored = storedMapping();
    for (int control = 0; control < int(stored.size()); ++control) {
        // std::exchange returns the old index after storing the new one, so the getter already
        // gives the new index when the signal goes out.
        if (std::exchange(m_mapping[control], stored[control]) != stored[control])
            emitMappingChanged(control);
    }
}

short JoystickDevice::horizontalAxisValue() const
{
    return axis(HorizontalAxis);
}

short JoystickDevice::verticalAxisValue() const
{
    return axis(VerticalAxis);
}

bool JoystickDevice::previousGaugeButtonValue() const
{
    return button(PreviousGaugeButton);
}

bool JoystickDevice::toggleGaugeButtonValue() const
{
    return button(ToggleGaugeButton);
}

bool JoystickDevice::nextGaugeButtonValue() const
{
    return button(NextGaugeButton);
}

int JoystickDevice::axesCount() const
{
    return m_session->query(0, [this] { return SDL_JoystickNumAxes(m_handle); });
}

short JoystickDevice::axisValue(uchar axis) const
{
    return m_session->query(short(0), [this, axis] { return SDL_JoystickGetAxis(m_handle, axis); });
}

int JoystickDevice::ballsCount() const
{
    return m_session->query(0, [this] { return SDL_JoystickNumBalls(m_handle); });
}

int JoystickDevice::buttonsCount() const
{
    return m_session->query(0, [this] { return SDL_JoystickNumButtons(m_handle); });
}

bool JoystickDevice::buttonValue(uchar button) const
{
    return m_session->query(false, [this, button] { return SDL_JoystickGetButton(m_handle, button) != 0; });
}

int JoystickDevice::hatsCount() const
{
    return m_session->query(0, [this] { return SDL_JoystickNumHats(m_handle); });
}

// Each control falls back to its own default when its key is missing, so a partly stored mapping
// still fills all five entries. A value that is not a number reads as 0, and the cast keeps the
// low eight bits.
JoystickDevice::Mapping JoystickDevice::storedMapping() const
{
    const Misc::Settings settings;
    Mapping mapping;
    for (int control = 0; control < int(mapping.size()); ++control)
        mapping[control] = uchar(settings.value(mappingKey(m_guid, control), defaultMapping[control]).toUInt());
    return mapping;
}

// Gives the control a new index and swaps with a control of the same group that already holds it.
// From the defaults, setting the horizontal axis to 1 moves the vertical axis to 0. Setting the
// toggle button to 0 gives the previous button 1, and the axes stay as they are. An unchanged
// index returns early, without a signal or a write.
void JoystickDevice::setMappingIndex(Control control, uchar index)
{
    const uchar previous = m_mapping[control];
    if (index == previous)
        return;
    for (const int other : groupOf(control)) {
        if (other >= 0 && other != control && m_mapping[other] == index) {
            m_mapping[other] = previous;
            emitMappingChanged(other);
        }
    }
    m_mapping[control] = index;
    emitMappingChanged(control);
    // Saved after both sides of a swap are in place, and before mappingSaved, so that a listener
    // which reads the settings finds the new mapping.
    saveMapping();
    emit mappingSaved();
}

void JoystickDevice::emitMappingChanged(int control)
{
    using Signal = void (JoystickDevice::*)();
    // Indexed by control, so the order must stay that of the setting names and the defaults.
    static constexpr std::array<Signal, 5> signalsByControl = { &JoystickDevice::horizontalAxisChanged,
        &JoystickDevice::verticalAxisChanged, &JoystickDevice::previousGaugeButtonChanged,
        &JoystickDevice::toggleGaugeButtonChanged, &JoystickDevice::nextGaugeButtonChanged };
    emit(this->*signalsByControl[control])();
}

// Writes all five entries, since a swap changes two of them; defaults that were never stored
// become explicit settings too.
void JoystickDevice::saveMapping() const
{
    Misc::Settings settings;
    for (int control = 0; control < int(m_mapping.size()); ++control)
        settings.setValue(mappingKey(m_guid, control), uint(m_mapping[control]));
}

// The mapping is consulted when the event is handled, so a remapped control follows its new axis
// from the next event on. Movement of an unmapped axis emits nothing.
void JoystickDevice::onAxisMoved(uchar axis, short value)
{
    if (axis == m_mapping[HorizontalAxis])
        emit horizontalAxisValueChanged(value);
    else if (axis == m_mapping[VerticalAxis])
        emit verticalAxisValueChanged(value);
}

void JoystickDevice::onButtonEvent(uchar button, bool pressed)
{
    if (button == m_mapping[PreviousGaugeButton])
        emit previousGaugeButtonValueChanged(pressed);
    else if (button == m_mapping[ToggleGaugeButton])
        emit toggleGaugeButtonValueChanged(pressed);
    else if (button == m_mapping[NextGaugeButton])
        emit nextGaugeButtonValueChanged(pressed);
}

// Looks up the raw index at each call, so a read after a remap uses the new axis at once.
short JoystickDevice::axis(Control control) const
{
    return axisValue(m_mapping[control]);
}

bool JoystickDevice::button(Control control) const
{
    return buttonValue(m_mapping[control]);
}

// The state saver restores the stream's spacing and other settings on return, so nospace does not
// leak into the caller's output. A null device is printed as such, before any member is touched.
QDebug operator<<(QDebug debug, const JoystickDevice *device)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << JoystickDevice::staticMetaObject.className() << '(';
    if (!device)
        return debug << "nullptr)";
    debug << static_cast<const void *>(device) << ", instanceId = " << device->m_instanceId
          << ", name = " << device->m_name << ", guid = " << device->m_guid;
    // The SDL details are read within a session query like every other read of the handle. The
    // lambda writes to the caller's stream by reference, and its 0 merely gives the query a value
    // to return.
    device->m_session->query(0, [&debug, handle = device->m_handle] {
        debug << ", type = " << typeName(SDL_JoystickGetType(handle)) << ", usb = "
              << qPrintable(hex4(SDL_JoystickGetVendor(handle)) + u':' + hex4(SDL_JoystickGetProduct(handle)))
              << ", version = " << qPrintable(hex4(SDL_JoystickGetProductVersion(handle)))
              << ", axes = " << SDL_JoystickNumAxes(handle) << ", balls = " << SDL_JoystickNumBalls(handle)
              << ", buttons = " << SDL_JoystickNumButtons(handle) << ", hats = " << SDL_JoystickNumHats(handle)
              << ", attached = " << (SDL_JoystickGetAttached(handle) == SDL_TRUE);
        return 0;
    });
    // The indexes are uchar, which would print as characters without the cast to uint.
    return debug << ", previousGaugeButton = " << uint(device->m_mapping[JoystickDevice::PreviousGaugeButton])
                 << ", toggleGaugeButton = " << uint(device->m_mapping[JoystickDevice::ToggleGaugeButton])
                 << ", nextGaugeButton = " << uint(device->m_mapping[JoystickDevice::NextGaugeButton]) << ')';
}

} // namespace Services::Joysticks
