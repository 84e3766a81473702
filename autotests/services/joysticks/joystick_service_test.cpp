/*
 * Tests the joystick service end to end with virtual sticks: a stick is plugged, moved or pulled
 * out, and the test waits for the service to report it through its device list, its two hands or a
 * device's control signals. The service works on a thread of its own, so tests wait with QTRY
 * macros for what comes from it, and several check that signals and destruction come on the GUI
 * thread. Virtual sticks are paired with the service's devices by instance id. Choices and
 * mappings are kept in the settings by GUID, so tests build a second service to see what a later
 * run reads back. The settings store is shared by the whole run and is cleared before each test.
 */
#include "services/joysticks/joystick_service.h"

#include <memory>
#include <vector>

#include <SDL_error.h>

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "misc/settings.h"
#include "misc/startup_hooks.h"
#include "support/message_capture.h"
#include "support/qml_creation.h"
#include "support/unexpected_warnings.h"
#include "support/virtual_joystick.h"

using namespace Qt::StringLiterals;
using Services::Joysticks::JoystickDevice;
using Services::Joysticks::JoystickService;
using TestSupport::VirtualJoystick;

namespace {

using Sticks = std::vector<std::unique_ptr<VirtualJoystick>>;

// Models by number in the tables. They differ in vendor only: the same name, another GUID.
VirtualJoystick::Model model(int number)
{
    // The local variable hides the function of the same name from here on.
    VirtualJoystick::Model model;
    model.name = "Stick";
    // Number 0 gives vendor 0x1209 and number 2 gives 0x120b. Using a number twice gives two
    // sticks with one GUID, which the tests of sticks of one model depend on.
    model.vendor = quint16(0x1209 + number);
    // Each count is one more than the default mapping uses: axes 0 and 1 and buttons 0, 1 and 2
    // are mapped, so axis 2 and button 3 stay free for the rows that expect no signal.
    model.axes = 3;
    model.buttons = 4;
    return model;
}

// Plugs one virtual stick per model number, in the order given. That order gives the stick indexes
// used in the tables, so { 0, 1, 2 } makes index 2 the stick of model 2. A failed plug is not
// reported here, since QVERIFY needs a function that returns void: callers check allPlugged()
// first.
Sticks plug(const QList<int> &models)
{
    Sticks sticks;
    for (const int number : models)
        sticks.push_back(std::make_unique<VirtualJoystick>(model(number)));
    return sticks;
}

// True for an empty list too, so table rows without sticks pass this check.
bool allPlugged(const Sticks &sticks)
{
    return std::ranges::all_of(sticks, [](const auto &stick) { return stick->isPlugged(); });
}

// Finds the service's device for a stick, or null while the service does not list it. Callers
// check the result before they use it, or wait on it where the stick was plugged a moment ago.
std::shared_ptr<JoystickDevice> deviceOf(const JoystickService &service, const VirtualJoystick &stick)
{
    for (const auto &device : service.joystickDevices()) {
        // The GUID would not do here: two sticks of one model share it, while the instance id
        // tells them apart.
        if (device->instanceId() == stick.instanceId())
            return device;
    }
    return nullptr;
}

// The index of the stick that the device opened, -1 for none.
int stickOf(const JoystickDevice *device, const Sticks &sticks)
{
    // A null device, which is what a hand without a stick returns, ends the loop before its first
    // pass and gives -1.
    for (std::size_t index = 0; device && index < sticks.size(); ++index) {
        if (sticks[index]->instanceId() == device->instanceId())
            return int(index);
    }
    return -1;
}

// Takes the property by value because its count function wants a pointer to a non-const list, and
// callers pass a temporary.
int listCount(QQmlListProperty<JoystickDevice> list)
{
    return int(list.count(&list));
}

// The GUI thread is here the thread the application object lives in, which is also the one that
// runs the tests.
bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// What the device's five controls emit, as "<control> <value>", with a mark for a signal that comes
// on another thread than the GUI thread.
std::shared_ptr<QStringList> recordControls(JoystickDevice *device)
{
    // Shared between the caller and the connections below: the lambda holds a copy of the pointer,
    // so the list stays valid for a late signal even when the test has already let go of it.
    auto record = std::make_shared<QStringList>();
    const auto add = [record](const QString &control, int value) {
        record->append(control + u' ' + QString::number(value) + (onGuiThread() ? QString() : u" off the GUI"_s));
    };
    QObject::connect(device, &JoystickDevice::horizontalAxisValueChanged, device,
        [add](short value) { add(u"horizontal"_s, value); });
    QObject::connect(
        device, &JoystickDevice::verticalAxisValueChanged, device, [add](short value) { add(u"vertical"_s, value); });
    // Button values go through the same int parameter as axis values, so a press is recorded as
    // "previous 1" and a release as "previous 0".
    QObject::connect(device, &JoystickDevice::previousGaugeButtonValueChanged, device,
        [add](bool pressed) { add(u"previous"_s, pressed); });
    QObject::connect(device, &JoystickDevice::toggleGaugeButtonValueChanged, device,
        [add](bool pressed) { add(u"toggle"_s, pressed); });
    QObject::connect(
        device, &JoystickDevice::nextGaugeButtonValueChanged, device, [add](bool pressed) { add(u"next"_s, pressed); });
    return record;
}

// The names of the mapping properties whose change signals the device emits, in order.
std::shared_ptr<QStringList> recordMappingChanges(JoystickDevice *device)
{
    using Signal = void (JoystickDevice::*)();
    // Owned jointly by the caller and the five connections, as in recordControls(). The order of
    // the entries is the order of emission, which the mapping tests compare as well.
    auto record = std::make_shared<QStringList>();
    const std::array<std::pair<Signal, QString>, 5> changes = { {
        { &JoystickDevice::horizontalAxisChanged, u"horizontalAxis"_s },
        { &JoystickDevice::verticalAxisChanged, u"verticalAxis"_s },
        { &JoystickDevice::previousGaugeButtonChanged, u"previousGaugeButton"_s },
        { &JoystickDevice::toggleGaugeButtonChanged, u"toggleGaugeButton"_s },
        { &JoystickDevice::nextGaugeButtonChanged, u"nextGaugeButton"_s },
    } };
    // The five signals have one signature, so a table of member pointers can connect them in a
    // loop. Each lambda copies its name, since the table is gone when the signals come.
    for (const auto &[signal, name] : changes)
        QObject::connect(device, signal, device, [record, name] { record->append(name); });
    return record;
}

// The mapping as one list, in the fixed order horizontal, vertical, previous, toggle, next. The
// first two are axis indexes and the last three button indexes, so the default { 0, 1, 0, 1, 2 }
// holds no conflict: axis 0 and button 0 are different things.
QList<int> mappingOf(const JoystickDevice &device)
{
    return { device.horizontalAxis(), device.verticalAxis(), device.previousGaugeButton(), device.toggleGaugeButton(),
        device.nextGaugeButton() };
}

} // namespace

// Qt Test runs the private slots as tests, takes the rows of a test from the slot with the suffix
// _data, and calls init() before each row. A QVERIFY or QCOMPARE that fails returns from the
// function it stands in, so cleanup must hang on the destructors of locals.
class JoystickServiceTest : public QObject
{
    Q_OBJECT

private slots:
    // A settings store of this run alone.
    void initTestCase()
    {
        // Checked first because the path of a directory that could not be made would be of no use
        // as the settings location.
        QVERIFY(m_configHome.isValid());
        // Must be set before the first settings object looks up its location, or the tests would
        // clear and write the settings of the user who runs them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    }

    void init()
    {
        // Set again for every row, because Qt Test drops the message rules of a test when that
        // test ends.
        TestSupport::failOnUnexpectedWarnings();
        // Mappings and hand choices from the previous row would otherwise be read by the next
        // service: a stored horizontal axis of 1, for instance, would break a row that expects the
        // default 0.
        Misc::Settings().clear();
    }

    void findsTheSticksPresentAtStart_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
    }

    void findsTheSticksPresentAtStart()
    {
        QFETCH(int, count);
        // The list constructor repeats the value, so a count of 2 gives { 0, 0 }: two sticks of
        // one model, which must still come out as two devices.
        const Sticks sticks = plug(QList<int>(count, 0));
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        // Installed before the service is built, since the messages checked below are logged while
        // it starts.
        const TestSupport::MessageCapture capture;
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        QCOMPARE(listCount(service.joystickDevicesProperty()), count);
        QVERIFY(capture.messages().contains(u"SDL successfully initialized"_s));
        QVERIFY(capture.messages().contains(u"Will try to add %1 already connected joysticks"_s.arg(count)));
        for (int index = 0; index < count; ++index) {
            QVERIFY(capture.messages().contains(u"Try to add %1 \"Stick\""_s.arg(index)));
            // Device order must follow plugging order: the device at index 1 has to be the one
            // opened for sticks[1].
            QCOMPARE(stickOf(service.joystickDevices()[index].get(), sticks), index);
            // SDL announces the sticks it had when they were plugged; they are not opened twice.
            QTRY_VERIFY(capture.hasMessageStartingWith(
                u"The joystick of device index %1 is already created with instanceId"_s.arg(index)));
        }
        // Counted once more after the wait above, because a stick opened a second time from SDL's
        // announcement would show only by now.
        QCOMPARE(int(service.joystickDevices().size()), count);
    }

    void pluggingReachesTheGuiThread()
    {
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        QStringList emissions;
        // The direct connection runs the lambda on whichever thread emits. A queued one would move
        // it to the thread of the test and record "on the GUI" whatever the service did.
        connect(
            &service, &JoystickService::joystickDevicesChanged, this,
            [&emissions] { emissions.append(onGuiThread() ? u"on the GUI"_s : u"off the GUI"_s); },
            Qt::DirectConnection);
        QSignalSpy available(&service, &JoystickService::joystickDevicesAvailableForAssignmentChanged);
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        QTRY_COMPARE(emissions, QStringList { u"on the GUI"_s });
        // Compared without a further wait, so this signal has to be there by the time the list
        // change is seen.
        QCOMPARE(available.count(), 1);
        const auto device = deviceOf(service, stick);
        QVERIFY(device);
        QCOMPARE(device->guid(), stick.guid());
        QCOMPARE(device->name(), u"Stick"_s);
        // The device must also belong to this thread, since that decides where its queued slots
        // and deferred deletion run.
        QCOMPARE(device->thread(), thread());
        stick.unplug();
        // The record now holds two entries, one from plugging and one from unplugging, so a
        // doubled signal fails this as surely as a missing one.
        QTRY_COMPARE(emissions, QStringList(2, u"on the GUI"_s));
        QVERIFY(service.joystickDevices().empty());
    }

    void unpluggingTellsTheHands_data()
    {
        QTest::addColumn<QList<int>>("models");
        QTest::addColumn<int>("leftStick");
        QTest::addColumn<int>("rightStick");
        QTest::addColumn<int>("unplugged");
        QTest::addColumn<bool>("leftChanged");
        QTest::addColumn<bool>("rightChanged");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("rightAfter");
        // Columns after the models: stick of the left hand, stick of the right hand, stick pulled
        // out, whether each hand signals, and the stick each hand has afterwards. Here stick 0
        // leaves the left hand, which ends with -1, while the right hand keeps stick 1 and stays
        // silent.
        QTest::newRow("left-hand stick") << QList { 0, 1 } << 0 << 1 << 0 << true << false << -1 << 1;
        QTest::newRow("right-hand stick") << QList { 0, 1 } << 0 << 1 << 1 << false << true << 0 << -1;
        QTest::newRow("stick in no hand") << QList { 0, 1, 2 } << 0 << 1 << 2 << false << false << 0 << 1;
        // The right hand then has no stick of its model left: it changes too.
        QTest::newRow("first of one model in both hands") << QList { 0, 0 } << 0 << 0 << 0 << true << true << 1 << -1;
        // The left hand has the first stick of the model and keeps it. The right hand had the
        // second, and no third one is there to replace it.
        QTest::newRow("second of one model in both hands") << QList { 0, 0 } << 0 << 0 << 1 << false << true << 0 << -1;
    }

    void unpluggingTellsTheHands()
    {
        QFETCH(QList<int>, models);
        QFETCH(int, leftStick);
        QFETCH(int, rightStick);
        QFETCH(int, unplugged);
        QFETCH(bool, leftChanged);
        QFETCH(bool, rightChanged);
        QFETCH(int, leftAfter);
        QFETCH(int, rightAfter);
        Sticks sticks = plug(models);
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        // The left hand is set first, so with one model in both hands it takes stick 0 and the
        // right hand gets stick 1.
        service.setPreferredLeftHandJoystickGuid(sticks[leftStick]->guid());
        service.setPreferredRightHandJoystickGuid(sticks[rightStick]->guid());
        // The spies start after both choices, so they count only what unplugging causes.
        QSignalSpy devices(&service, &JoystickService::joystickDevicesChanged);
        QSignalSpy left(&service, &JoystickService::leftHandJoystickDeviceChanged);
        QSignalSpy right(&service, &JoystickService::rightHandJoystickDeviceChanged);
        sticks[unplugged]->unplug();
        QTRY_COMPARE(devices.count(), 1);
        // A bool converted to int is the expected count: 1 for a hand that changed, 0 for one that
        // did not. More than one signal for a single change fails too.
        QCOMPARE(left.count(), int(leftChanged));
        QCOMPARE(right.count(), int(rightChanged));
        QCOMPARE(stickOf(service.leftHandJoystickDevice(), sticks), leftAfter);
        QCOMPARE(stickOf(service.rightHandJoystickDevice(), sticks), rightAfter);
    }

    void controlsReachTheGuiThread_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("isAxis");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("emitted");
        const QVariantMap defaults;
        // Moves the horizontal axis to axis 2 and the next button to button 3. That leaves axis 0
        // and button 2 without a control, which the "no longer mapped" rows check.
        const QVariantMap remapped { { u"horizontalAxis"_s, 2u }, { u"nextGaugeButton"_s, 3u } };
        QTest::newRow("horizontal axis") << defaults << true << 0 << 12000 << QStringList { u"horizontal 12000"_s };
        QTest::newRow("vertical axis") << defaults << true << 1 << -8000 << QStringList { u"vertical -8000"_s };
        QTest::newRow("axis mapped to nothing") << defaults << true << 2 << 5000 << QStringList();
        QTest::newRow("previous gauge button") << defaults << false << 0 << 1 << QStringList { u"previous 1"_s };
        QTest::newRow("toggle gauge button") << defaults << false << 1 << 1 << QStringList { u"toggle 1"_s };
        QTest::newRow("next gauge button") << defaults << false << 2 << 1 << QStringList { u"next 1"_s };
        QTest::newRow("button mapped to nothing") << defaults << false << 3 << 1 << QStringList();
        QTest::newRow("stored horizontal axis") << remapped << true << 2 << 700 << QStringList { u"horizontal 700"_s };
        QTest::newRow("axis no longer mapped") << remapped << true << 0 << 700 << QStringList();
        QTest::newRow("stored next gauge button") << remapped << false << 3 << 1 << QStringList { u"next 1"_s };
        QTest::newRow("button no longer mapped") << remapped << false << 2 << 1 << QStringList();
    }

    void controlsReachTheGuiThread()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, isAxis);
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(QStringList, emitted);
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        {
            // Written before the service is built, as a device is expected to have its stored
            // mapping when it is first listed. The keys are the GUID, a slash and the property
            // name.
            Misc::Settings settings;
            for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
                settings.setValue(stick.guid() + u'/' + entry.key(), entry.value());
        }
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        const auto device = deviceOf(service, stick);
        QVERIFY(device);
        const auto record = recordControls(device.get());
        // The raw signal comes queued after the device's own reaction to it, which emits the mapped one.
        int rawEvents = 0;
        connect(
            device.get(), &JoystickDevice::axisMoved, this, [&rawEvents] { ++rawEvents; }, Qt::QueuedConnection);
        connect(
            device.get(), &JoystickDevice::buttonEvent, this, [&rawEvents] { ++rawEvents; }, Qt::QueuedConnection);
        if (isAxis)
            stick.moveAxis(index, short(value));
        else
            stick.setButton(index, value != 0);
        // The raw signal comes for unmapped controls as well, so the rows that expect no mapped
        // signal also have something to wait for. Without it their empty record would match before
        // the event had even arrived.
        QTRY_COMPARE(rawEvents, 1);
        QCOMPARE(*record, emitted);
        // The getters read the stick itself.
        if (isAxis && !emitted.isEmpty() && emitted.first().startsWith(u"horizontal"_s))
            QCOMPARE(device->horizontalAxisValue(), value);
        // In a button row the axis of the same index was not moved and reads 0. For button 3 that
        // index is past the model's last axis, 2, and the getter must give 0 there too.
        QCOMPARE(device->axisValue(uchar(index)), isAxis ? value : 0);
        // The value is true just in the button rows, all of which press the button; in an axis row
        // the button of that index was never touched.
        QCOMPARE(device->buttonValue(uchar(index)), !isAxis);
    }

    void mappingWritesKeepTheControlsApart_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QList<int>>("mapping");
        // Taking an index that another control has swaps the two. From { 0, 1, 0, 1, 2 },
        // horizontal takes axis 1 and vertical gets the old axis 0, which gives { 1, 0, 0, 1, 2 }.
        // The control that was displaced signals first, then the one that was written.
        QTest::newRow("horizontal takes the vertical axis")
            << "horizontalAxis"_ba << 1 << QStringList { u"verticalAxis"_s, u"horizontalAxis"_s }
            << QList { 1, 0, 0, 1, 2 };
        QTest::newRow("vertical takes the horizontal axis")
            << "verticalAxis"_ba << 0 << QStringList { u"horizontalAxis"_s, u"verticalAxis"_s }
            << QList { 1, 0, 0, 1, 2 };
        // Nothing has axis 2, so there is no swap and just one signal.
        QTest::newRow("horizontal takes a free axis")
            << "horizontalAxis"_ba << 2 << QStringList { u"horizontalAxis"_s } << QList { 2, 1, 0, 1, 2 };
        QTest::newRow("toggle takes the previous button")
            << "toggleGaugeButton"_ba << 0 << QStringList { u"previousGaugeButton"_s, u"toggleGaugeButton"_s }
            << QList { 0, 1, 1, 0, 2 };
        // Buttons swap among the three button controls: previous goes from 0 to 2 and next from 2
        // to 0, while toggle and both axes stay as they were.
        QTest::newRow("previous takes the next button")
            << "previousGaugeButton"_ba << 2 << QStringList { u"nextGaugeButton"_s, u"previousGaugeButton"_s }
            << QList { 0, 1, 2, 1, 0 };
        QTest::newRow("next takes the toggle button")
            << "nextGaugeButton"_ba << 1 << QStringList { u"toggleGaugeButton"_s, u"nextGaugeButton"_s }
            << QList { 0, 1, 0, 2, 1 };
        QTest::newRow("the index it has") << "toggleGaugeButton"_ba << 1 << QStringList() << QList { 0, 1, 0, 1, 2 };
    }

    // The mapping goes with the model: a stick of it opened in a later run takes it back.
    void mappingWritesKeepTheControlsApart()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, index);
        QFETCH(QStringList, changes);
        QFETCH(QList<int>, mapping);
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        auto service = std::make_unique<JoystickService>();
        QTRY_VERIFY(service->isEnumerated());
        auto device = deviceOf(*service, stick);
        QVERIFY(device);
        const auto record = recordMappingChanges(device.get());
        // Writing by property name lets one table drive all five setters. setProperty() returns
        // true only for a declared property that took the value, so a misspelt name in the table
        // fails here.
        QVERIFY(device->setProperty(control.constData(), QVariant::fromValue(uchar(index))));
        QCOMPARE(*record, changes);
        QCOMPARE(mappingOf(*device), mapping);
        const QStringList keys = Misc::Settings().allKeys();
        // A change stores the whole mapping, all five keys, even if a single control moved.
        // Writing the index a control already has stores nothing.
        QCOMPARE(keys.size(), changes.isEmpty() ? 0 : 5);
        // Both go before the second service is built, the device first, so that the stick is
        // opened afresh and its mapping comes from the settings and not from a device still in
        // memory.
        device.reset();
        service.reset();
        service = std::make_unique<JoystickService>();
        QTRY_VERIFY(service->isEnumerated());
        device = deviceOf(*service, stick);
        QVERIFY(device);
        QCOMPARE(mappingOf(*device), mapping);
    }

    // A later write on one of them would otherwise store its stale mapping over the other's.
    void sticksOfOneModelShareTheirMapping()
    {
        const Sticks sticks = plug({ 0, 0 });
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        const auto first = deviceOf(service, *sticks[0]);
        const auto second = deviceOf(service, *sticks[1]);
        QVERIFY(first && second);
        const auto secondChanges = recordMappingChanges(second.get());
        // Swaps the axes of the first stick, giving { 1, 0, 0, 1, 2 }. The second stick must take
        // over both values and signal them.
        first->setHorizontalAxis(1);
        // The stick that follows signals in the order of the properties, unlike the one written
        // to, where the displaced control comes first.
        QCOMPARE(*secondChanges, (QStringList { u"horizontalAxis"_s, u"verticalAxis"_s }));
        second->setToggleGaugeButton(2);
        // Both writes have to survive: the swapped axes from the first stick, and toggle on 2 with
        // next moved to 1 from the second. Had the second kept its own old axes, the list would
        // begin with 0, 1.
        const QList expected { 1, 0, 0, 2, 1 };
        QCOMPARE(mappingOf(*first), expected);
        QCOMPARE(mappingOf(*second), expected);
    }

    void handPreferencesAreStoredAndRead_data()
    {
        QTest::addColumn<QList<int>>("models");
        // The stick whose GUID each hand is given: -1 none, -2 a stick that is not connected.
        QTest::addColumn<int>("leftStick");
        QTest::addColumn<int>("rightStick");
        QTest::addColumn<int>("leftDevice");
        QTest::addColumn<int>("rightDevice");
        // The length of the list offered for a choice: one empty entry, plus each connected stick
        // that no hand has. In "left hand", two sticks less the one taken, plus the empty entry,
        // make 2; in "both hands" only the empty entry is left.
        QTest::addColumn<int>("availableCount");
        QTest::newRow("left hand") << QList { 0, 1 } << 0 << -1 << 0 << -1 << 2;
        QTest::newRow("right hand") << QList { 0, 1 } << -1 << 1 << -1 << 1 << 2;
        QTest::newRow("both hands") << QList { 0, 1 } << 1 << 0 << 1 << 0 << 1;
        QTest::newRow("a stick not connected") << QList { 0 } << -2 << -1 << -1 << -1 << 2;
        // Both hands name the same GUID, and each gets a stick of its own: the left the first, the
        // right the second. With a single stick of the model, as in the next row, the right hand
        // goes without.
        QTest::newRow("two sticks of one model") << QList { 0, 0 } << 0 << 0 << 0 << 1 << 1;
        QTest::newRow("one stick of the model of both") << QList { 0 } << 0 << 0 << 0 << -1 << 1;
        QTest::newRow("no stick") << QList<int>() << -1 << -1 << -1 << -1 << 1;
    }

    void handPreferencesAreStoredAndRead()
    {
        QFETCH(QList<int>, models);
        QFETCH(int, leftStick);
        QFETCH(int, rightStick);
        const Sticks sticks = plug(models);
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        // Turns a table index into the GUID to choose. The fixed GUID for -2 belongs to none of
        // the virtual sticks, and an index of -1 gives an empty string.
        const auto guidOf = [&sticks](int stick) {
            return stick == -2 ? u"030000000000000000000000deadbeef"_s : stick < 0 ? QString() : sticks[stick]->guid();
        };
        auto service = std::make_unique<JoystickService>();
        QTRY_VERIFY(service->isEnumerated());
        // A hand marked -1 is not set at all, rather than set to an empty string, so that its keys
        // stay out of the settings.
        if (leftStick != -1)
            service->setPreferredLeftHandJoystickGuid(guidOf(leftStick));
        if (rightStick != -1)
            service->setPreferredRightHandJoystickGuid(guidOf(rightStick));
        QCOMPARE(service->preferredLeftHandJoystickGuid(), guidOf(leftStick));
        checkHands(*service, sticks);
        // A check that fails inside checkHands() returns from that helper alone, so the test has
        // to stop here by itself.
        if (QTest::currentTestFailed())
            return;
        // What is stored: the GUID and name of a model of which a stick was there when it was chosen, else
        // nothing.
        const Misc::Settings settings;
        for (const auto &[hand, chosen] :
            { std::pair { u"Left"_s, leftStick }, std::pair { u"Right"_s, rightStick } }) {
            const QString guidKey = u"prefered%1HandJoystickGuid"_s.arg(hand);
            const QString nameKey = u"prefered%1HandJoystickName"_s.arg(hand);
            // Choosing a stick that is not connected still creates both keys, but with empty
            // values, so presence and content are compared separately.
            QCOMPARE(settings.contains(guidKey), chosen != -1);
            QCOMPARE(settings.contains(nameKey), chosen != -1);
            QCOMPARE(settings.value(guidKey).toString(), chosen >= 0 ? guidOf(chosen) : QString());
            QCOMPARE(settings.value(nameKey).toString(), chosen >= 0 ? u"Stick"_s : QString());
        }
        // The next run starts from what was stored.
        service.reset();
        service = std::make_unique<JoystickService>();
        QTRY_VERIFY(service->isEnumerated());
        // For the stick that is not connected this differs from the first service: that one still
        // returned the GUID it was given, while the new one reads the empty value from the
        // settings.
        QCOMPARE(service->preferredLeftHandJoystickGuid(), leftStick >= 0 ? guidOf(leftStick) : QString());
        QCOMPARE(service->preferredRightHandJoystickGuid(), rightStick >= 0 ? guidOf(rightStick) : QString());
        checkHands(*service, sticks);
    }

    // Nothing waits for the thread: until the list arrives the service has none, and a choice made meanwhile
    // is stored once the sticks are known, not taken for a stick that is not there.
    void aChoiceBeforeTheListIsStoredOnceItArrives()
    {
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        JoystickService service;
        QSignalSpy left(&service, &JoystickService::leftHandJoystickDeviceChanged);
        service.setPreferredLeftHandJoystickGuid(stick.guid());
        // No events have been processed since the constructor, and the test relies on the list
        // being delivered through them: however fast the thread is, the service must still count
        // as not enumerated here.
        QVERIFY(!service.isEnumerated());
        QVERIFY(service.joystickDevices().empty());
        QVERIFY(!Misc::Settings().contains(u"preferedLeftHandJoystickGuid"_s));
        QTRY_VERIFY(service.isEnumerated());
        // One signal for the choice and the arrival of the list together: the early choice must
        // not signal a change of its own and then a second one.
        QCOMPARE(left.count(), 1);
        QCOMPARE(service.leftHandJoystickDevice(), deviceOf(service, stick).get());
        QCOMPARE(service.preferredLeftHandJoystickName(), u"Stick"_s);
        QCOMPARE(Misc::Settings().value(u"preferedLeftHandJoystickGuid"_s).toString(), stick.guid());
        QCOMPARE(Misc::Settings().value(u"preferedLeftHandJoystickName"_s).toString(), u"Stick"_s);
    }

    void theRightHandFollowsTheLeftOne()
    {
        // Sticks 0 and 1 are of one model and stick 2 is of another, so the left hand can compete
        // with the right for a model and then leave it.
        const Sticks sticks = plug({ 0, 0, 1 });
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        // The left hand has no choice yet, so the right hand gets the first stick of the model
        // although a second one is there.
        service.setPreferredRightHandJoystickGuid(sticks[0]->guid());
        QCOMPARE(stickOf(service.rightHandJoystickDevice(), sticks), 0);
        QSignalSpy right(&service, &JoystickService::rightHandJoystickDeviceChanged);
        // Taking the right hand's model leaves it the second stick of it...
        service.setPreferredLeftHandJoystickGuid(sticks[0]->guid());
        QCOMPARE(right.count(), 1);
        QCOMPARE(stickOf(service.rightHandJoystickDevice(), sticks), 1);
        // ...and leaving it gives the first back.
        service.setPreferredLeftHandJoystickGuid(sticks[2]->guid());
        QCOMPARE(right.count(), 2);
        QCOMPARE(stickOf(service.rightHandJoystickDevice(), sticks), 0);
        QCOMPARE(stickOf(service.leftHandJoystickDevice(), sticks), 2);
    }

    void devicesEndOnTheGuiThread_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("heldPastTheService");
        QTest::newRow("held by nothing") << false << false;
        QTest::newRow("held by a reader") << true << false;
        QTest::newRow("held past the service") << true << true;
    }

    // An unplugged stick stays readable while something holds its device, and is closed once, by the
    // thread that opened it, or with everything when that thread ends.
    void devicesEndOnTheGuiThread()
    {
        QFETCH(bool, held);
        QFETCH(bool, heldPastTheService);
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        auto service = std::make_unique<JoystickService>();
        QTRY_VERIFY(service->isEnumerated());
        std::shared_ptr<JoystickDevice> device = deviceOf(*service, stick);
        QVERIFY(device);
        // Filled when the device is destroyed, so it shows both that this happened and on which
        // thread.
        QStringList ends;
        connect(
            device.get(), &QObject::destroyed, this,
            [&ends] { ends.append(onGuiThread() ? u"on the GUI"_s : u"off the GUI"_s); }, Qt::DirectConnection);
        stick.moveAxis(0, 900);
        // Waits until the opened stick reports the move, so the device is known to be in use
        // before it is pulled out.
        QTRY_COMPARE(device->horizontalAxisValue(), 900);
        // A weak pointer lets the test see the end of the device without prolonging its life.
        const std::weak_ptr<JoystickDevice> watched = device;
        // Leaves the service as the only holder known to the test, so that unplugging alone must
        // bring the device to its end.
        if (!held)
            device.reset();
        stick.unplug();
        QTRY_VERIFY(service->joystickDevices().empty());
        if (heldPastTheService)
            service.reset();
        if (held) {
            QVERIFY(ends.isEmpty());
            // While the service lives, a held device still answers for its unplugged stick, with
            // the model's 3 axes. Once the service and its thread are gone the stick is closed,
            // and the same call must return 0 and not reach into SDL.
            QCOMPARE(device->axesCount(), heldPastTheService ? 0 : 3);
            device.reset();
        }
        // Exactly one entry is expected, so the device must end once, and on the GUI thread even
        // when the last holder outlived the service.
        QTRY_COMPARE(ends, QStringList { u"on the GUI"_s });
        QVERIFY(watched.expired());
    }

    // SDL recentres a stick as it goes: what the hand last did stands, nothing reads as a move to the centre.
    void aStickPulledOutEmitsNoRecentring()
    {
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        const auto device = deviceOf(service, stick);
        QVERIFY(device);
        const auto record = recordControls(device.get());
        stick.moveAxis(0, 900);
        stick.setButton(1, true);
        // Both events must be in before the stick goes, or a late "horizontal 900" could be mixed
        // up with what unplugging causes.
        QTRY_COMPARE(*record, (QStringList { u"horizontal 900"_s, u"toggle 1"_s }));
        stick.unplug();
        QTRY_VERIFY(service.joystickDevices().empty());
        // Compares the axis entries alone: a recentring would add "horizontal 0". Entries of the
        // button are left out of this check.
        QCOMPARE(record->filter(u"horizontal"_s), QStringList { u"horizontal 900"_s });
    }

    // Sticks plugged and pulled out faster than the service lists them, moved all the while: the list
    // ends as the sticks do, every device closed.
    void keepsUpWithFastReplugging()
    {
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        // Weak pointers, because shared ones would keep each device alive and the last check could
        // never pass.
        std::vector<std::weak_ptr<JoystickDevice>> seen;
        connect(&service, &JoystickService::joystickDevicesChanged, this, [&] {
            for (const auto &device : service.joystickDevices())
                seen.push_back(device);
        });
        Sticks kept;
        for (int round = 0; round < 20; ++round) {
            // The model numbers move on each round: 0 and 1, then 1 and 2, then 2 and 0. Each
            // round thus shares one model with the round before it.
            Sticks sticks = plug({ round % 3, (round + 1) % 3 });
            QVERIFY2(allPlugged(sticks), SDL_GetError());
            for (const auto &stick : sticks)
                stick->moveAxis(round % 2, short(round * 1000));
            // Events are handled in rounds 0, 4, 8, 12 and 16 only, so the changes of the other
            // rounds pile up and the service often hears of sticks that are already gone.
            if (round % 4 == 0)
                QCoreApplication::processEvents();
            sticks.front()->unplug();
            // Moves the second stick of the last round out of the local list, which would
            // otherwise take it along at the end of the round. It is the one stick left when the
            // loop ends.
            if (round == 19)
                kept.push_back(std::move(sticks.back()));
        }
        // The list may pass through one stick on its way.
        QTRY_VERIFY(service.joystickDevices().size() == 1
            && service.joystickDevices().front()->instanceId() == kept.front()->instanceId());
        kept.clear();
        QTRY_VERIFY(service.joystickDevices().empty());
        // Covers each device that was ever listed, so one that is leaked or held on to after its
        // stick went fails here.
        QTRY_VERIFY(std::ranges::all_of(seen, [](const auto &device) { return device.expired(); }));
    }

    void quittingEndsTheThreadWhereverItIs_data()
    {
        QTest::addColumn<bool>("enumerated");
        QTest::addColumn<int>("count");
        // The service is destroyed right after it is built, so its thread is told to end while it
        // may still be starting.
        QTest::newRow("before SDL is up") << false << 0;
        QTest::newRow("while it waits") << true << 0;
        QTest::newRow("with sticks open") << true << 2;
    }

    // What one service leaves in SDL's queue, an exit event among it, does not end the next.
    void quittingEndsTheThreadWhereverItIs()
    {
        QFETCH(bool, enumerated);
        QFETCH(int, count);
        const Sticks sticks = plug(QList<int>(count, 0));
        QVERIFY2(allPlugged(sticks), SDL_GetError());
        // Repeated because the point at which the thread is stopped varies from run to run, above
        // all in the row that does not wait for the list.
        for (int run = 0; run < 20; ++run) {
            JoystickService service;
            if (enumerated)
                QTRY_VERIFY(service.isEnumerated());
        }
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        QCOMPARE(int(service.joystickDevices().size()), count);
        // A stick plugged now shows that the thread of the last service is still handling events,
        // which the list made at its start would not prove.
        VirtualJoystick plugged(model(1));
        QTRY_VERIFY(deviceOf(service, plugged));
    }

    // SDL refuses a hint that the environment sets.
    void anEnvironmentHintKeepsTheSticks()
    {
        // Set before the service is built, so that it is in place when SDL is asked for the hint.
        qputenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "0");
        // A guard rather than a call at the end, since a failed check returns early and would
        // leave the variable set for the tests that follow.
        const auto restore = qScopeGuard([] { qunsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"); });
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        JoystickService service;
        QTRY_VERIFY(service.isEnumerated());
        const auto device = deviceOf(service, stick);
        QVERIFY(device);
        QSignalSpy moved(device.get(), &JoystickDevice::horizontalAxisValueChanged);
        stick.moveAxis(0, -300);
        // The service must still deliver stick movement when it cannot have the hint its own way.
        QTRY_COMPARE(moved.count(), 1);
    }

    void theScenesBindToTheService()
    {
        // The types must be registered before the engine resolves the import in the scene.
        Misc::runQmlRegistrations();
        // The test takes ownership of the instance. It is declared before the engine, so the
        // engine and the scene bound to the service are destroyed first.
        const std::unique_ptr<JoystickService> service(JoystickService::instance());
        QTRY_VERIFY(service->isEnumerated());
        QQmlEngine engine;
        const auto scene = TestSupport::createFromQml(engine, R"(
import QtQml
import Services.Joysticks

QtObject {
    property int count: JoystickService.joystickDevices.length
    property int available: JoystickService.joystickDevicesAvailableForAssignment.length
    property string left: JoystickService.leftHandJoystickDevice ? JoystickService.leftHandJoystickDevice.name : ""
    function chooseLeft(guid) { JoystickService.preferredLeftHandJoystickGuid = guid }
}
)"_ba);
        QVERIFY(scene);
        QCOMPARE(scene->property("count").toInt(), 0);
        // The list for a choice has its empty entry even with no stick, so it starts at 1, goes to
        // 2 with the stick and is back at 1 once the left hand takes it.
        QCOMPARE(scene->property("available").toInt(), 1);
        VirtualJoystick stick(model(0));
        QVERIFY2(stick.isPlugged(), SDL_GetError());
        QTRY_COMPARE(scene->property("count").toInt(), 1);
        QCOMPARE(scene->property("available").toInt(), 2);
        // Writes through the scene, as a user interface would. The bindings are read right after
        // it without a wait, because a choice made with the list known takes effect at once.
        QVERIFY(QMetaObject::invokeMethod(scene.get(), "chooseLeft", Q_ARG(QVariant, stick.guid())));
        QCOMPARE(scene->property("left").toString(), u"Stick"_s);
        QCOMPARE(scene->property("available").toInt(), 1);
        QVERIFY(TestSupport::refusesToCreate(engine, "import Services.Joysticks\nJoystickDevice {}\n"_ba,
            u"Services::Joysticks::JoystickDevice cannot be created in QML"_s));
    }

private:
    // Compares both hands, the list for a choice and the stored names with the current table row.
    // It fetches the columns itself, so it works only in a test whose rows have them; the service
    // must be enumerated.
    static void checkHands(JoystickService &service, const Sticks &sticks)
    {
        QFETCH(int, leftStick);
        QFETCH(int, rightStick);
        QFETCH(int, leftDevice);
        QFETCH(int, rightDevice);
        QFETCH(int, availableCount);
        QCOMPARE(stickOf(service.leftHandJoystickDevice(), sticks), leftDevice);
        QCOMPARE(stickOf(service.rightHandJoystickDevice(), sticks), rightDevice);
        auto available = service.joystickDevicesAvailableForAssignment();
        QCOMPARE(listCount(available), availableCount);
        // The first entry is null and stands for no stick. The function is asked through a named
        // variable because it needs the address of the list.
        QCOMPARE(available.at(&available, 0), nullptr);
        QCOMPARE(service.preferredLeftHandJoystickName(), leftStick >= 0 ? u"Stick"_s : QString());
        QCOMPARE(service.preferredRightHandJoystickName(), rightStick >= 0 ? u"Stick"_s : QString());
    }

    // Lives as long as the test object, so the settings stay on disk between the services of a
    // test. The directory is removed when the object is destroyed.
    QTemporaryDir m_configHome;
};

// Runs with a core application and no display, which is enough for the event loop and for QML
// without visual items. The include that follows is needed because the class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(JoystickServiceTest)
#include "joystick_service_test.moc"
