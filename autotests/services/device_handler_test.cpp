#include "services/device_handler.h"

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "services/dialog_data.h"
#include "services/dialog_spawner.h"
#include "services/network_manager.h"
#include "support/message_capture.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Services::DeviceHandler;
namespace ServerFixture = TestSupport::ServerFixture;

// Stands for the framework's hardware-rendered item, which this version of the framework lacks: the
// handler recognises such items by their class name.
class QQuickRhiItem : public QQuickItem
{
    Q_OBJECT

public:
    // The parent becomes the visual parent as well, which makes the item reachable from the
    // window's content item.
    explicit QQuickRhiItem(QQuickItem *parent)
        : QQuickItem(parent)
    { }
};

// The tests count on the base class for a server without earlier requests or devices: one compares
// the whole list of device IDs, another expects no request at all.
class DeviceHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void describesTheMachine()
    {
        // The handler keeps working with this manager, so it is declared first and destroyed last,
        // here and in the tests below.
        Services::NetworkManager network;
        DeviceHandler device(&network);
        const QJsonObject descriptor = device.deviceDescriptor();
        // A missing key yields an undefined value, so isString() checks presence as well as type.
        // The text may be empty.
        for (const char *key : { "user_name", "host_name", "kind", "platform", "os_name", "os_version", "product_name",
                 "qt_prefix", "qt_version" })
            QVERIFY2(descriptor.value(QLatin1String(key)).isString(), key);
        QCOMPARE(descriptor.value("kind"_L1).toString(), u"desktop"_s);
        QCOMPARE(descriptor.value("platform"_L1).toString(), u"linux"_s);
        QCOMPARE(descriptor.value("host_name"_L1).toString(), QSysInfo::machineHostName());
        QCOMPARE(descriptor.value("qt_version"_L1).toString(), QString::fromLatin1(qVersion()));
        // The minus signs admit -1, which Qt's QOperatingSystemVersion gives for an unknown part:
        // both 12.4.0 and 12.-1.-1 match.
        QVERIFY(QRegularExpression(u"^-?\\d+\\.-?\\d+\\.-?\\d+$"_s)
                    .match(descriptor.value("os_version"_L1).toString())
                    .hasMatch());

        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (qsizetype i = 0; i < interfaces.size(); ++i)
            QCOMPARE(descriptor.value(u"netif%1_mac"_s.arg(i)).toString(), interfaces.at(i).hardwareAddress());
        // Numbering runs from 0 without a surplus entry: with two interfaces, netif0_mac and
        // netif1_mac exist and netif2_mac must not.
        QVERIFY(!descriptor.contains(u"netif%1_mac"_s.arg(interfaces.size())));

        const QList<QScreen *> screens = QGuiApplication::screens();
        QVERIFY(!screens.isEmpty());
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QString prefix = u"screen%1_"_s.arg(i);
            QCOMPARE(descriptor.value(prefix + "name"_L1).toString(), screens.at(i)->name());
            QCOMPARE(descriptor.value(prefix + "px_width"_L1).toInt(), screens.at(i)->size().width());
            QCOMPARE(descriptor.value(prefix + "px_height"_L1).toInt(), screens.at(i)->size().height());
            QCOMPARE(descriptor.value(prefix + "pixel_ratio"_L1).toDouble(), screens.at(i)->devicePixelRatio());
            QVERIFY(descriptor.value(prefix + "ps_width"_L1).isDouble());
            // A virtual screen may have no manufacturer or model, so only the keys are required,
            // not a text.
            QVERIFY(descriptor.contains(prefix + "manufacturer"_L1));
            QVERIFY(descriptor.contains(prefix + "model"_L1));
        }
        QVERIFY(!descriptor.contains(u"screen%1_name"_s.arg(screens.size())));
    }

    void registersTheDevice()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        QSignalSpy created(&device, &DeviceHandler::deviceCreated);
        QSignalSpy changed(&device, &DeviceHandler::deviceIdChanged);
        QSignalSpy loading(&network, &Services::NetworkManager::requestLoading);
        // The handler reacts to its own signal, so emitting it from here is enough to start the
        // registration.
        emit device.deviceCreationNeeded();
        QTRY_COMPARE(created.size(), 1);
        // No waiting here: the ID must already have changed by the time deviceCreated is seen.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(loading.constFirst().constFirst().toString(), u"Registering your device"_s);
        // The same ID must be on the server, in the handler and under the settings key d.
        // Comparing the whole list also shows that only one device was created.
        QCOMPARE(m_server->deviceIds(), QStringList { device.deviceId() });
        QCOMPARE(Misc::Settings().value(u"d"_s).toString(), device.deviceId());
        QCOMPARE(m_server->deviceDescriptor(device.deviceId()).value("host_name"_L1).toString(),
            QSysInfo::machineHostName());

        // Stands for the next run of the program: a new handler finds the stored ID and needs no
        // new registration.
        DeviceHandler restarted(&network);
        QCOMPARE(restarted.deviceId(), device.deviceId());
    }

    void reportsARefusedRegistrationWithoutPersonalData()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        // The server refuses with an error list. Its message must reach the signal unchanged,
        // while the log may name the fields sent but not their contents.
        m_server->script("POST", u"/api/devices"_s,
            DevServer::RouteScript::reply(
                422, R"({"errors":[{"code":"invalid","message":"Your device cannot be registered"}]})"));
        QSignalSpy errors(&device, &DeviceHandler::deviceCreationError);
        // Announced before the request goes out. Qt Test also fails the test if an announced
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The server could not create your device"_s));
        const TestSupport::MessageCapture capture;
        emit device.deviceCreationNeeded();
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(), u"Your device cannot be registered"_s);
        QVERIFY(device.deviceId().isEmpty());
        const QString logged = capture.messages().join(u'\n');
        QVERIFY(logged.contains(u"We sent:"_s));
        QVERIFY(logged.contains(u"host_name"_s));
        const QJsonObject descriptor = device.deviceDescriptor();
        // Looks for each text value of the descriptor in the log and names the key on failure, not
        // the value.
        for (const QString &key : descriptor.keys()) {
            // Numbers turn into an empty string here and drop out at the length check below, as do
            // texts of up to four characters, which could occur in the log by chance.
            const QString value = descriptor.value(key).toString();
            // Values that could be mistaken for a key name are not told apart from it.
            if (value.size() > 4 && !descriptor.keys().join(u' ').contains(value))
                QVERIFY2(!logged.contains(value), qPrintable(key));
        }
    }

    void ignoresARegistrationReplyWithoutDevice()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        // The status reports success, but the ID sits at the top level instead of inside a
        // "device" object, so the reply must not count as a registration.
        m_server->script("POST", u"/api/devices"_s, DevServer::RouteScript::reply(201, R"({"id":"loose"})"));
        QSignalSpy created(&device, &DeviceHandler::deviceCreated);
        QSignalSpy errors(&device, &DeviceHandler::deviceCreationError);
        const QString refusal = u"Device creation reply refused: device: missing, not an object"_s;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
        const TestSupport::MessageCapture capture;
        emit device.deviceCreationNeeded();
        // Neither signal is expected, so the log message is the only sign that the reply was
        // handled. Counting the signals before it would prove nothing.
        QTRY_VERIFY(capture.hasMessageStartingWith(refusal));
        QCOMPARE(created.size() + errors.size(), 0);
        QVERIFY(device.deviceId().isEmpty());
    }

    void cannotRegisterOffline()
    {
        Services::NetworkManager network;
        // Set before the registration is asked for. The error then comes during the emit itself,
        // which is why the count below is compared without waiting.
        network.setOffline(true);
        DeviceHandler device(&network);
        QSignalSpy errors(&device, &DeviceHandler::deviceCreationError);
        emit device.deviceCreationNeeded();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.constFirst().constFirst().toString(),
            u"You need to log in at least one time, to use Trivola offline."_s);
        // The refusal is decided locally, so nothing may have reached the server.
        QVERIFY(m_server->requests().isEmpty());
    }

    void warnsWhenTheUpdateIsRefused()
    {
        // Stored before the handler is built, so it starts with an ID that the server does not
        // know and the update is refused.
        Misc::Settings().setValue(u"d"_s, u"unknown-device"_s);
        Services::NetworkManager network;
        DeviceHandler device(&network);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The server could not update your device"_s));
        device.updateDevice();
        QVERIFY(ServerFixture::waitForRequests(*m_server, 1));
        const DevServer::RecordedRequest update = m_server->requests().constFirst();
        QCOMPARE(update.method, QByteArray("PUT"));
        QCOMPARE(update.path, u"/api/devices/unknown-device"_s);
        // Nobody has signed in, so the update must go out without a session header.
        QVERIFY(!update.hasHeader("x-session-id"));
        // The server records the request before its reply gets back. This pause lets the refusal
        // arrive and the announced warning appear; without it the test could end too early and
        // fail.
        QTest::qWait(200);
    }

    void keepsTheKeyboardLayout()
    {
        Services::NetworkManager network;
        {
            // The inner block ends this handler before the next one is built, so the layout can
            // only come back through the settings.
            DeviceHandler device(&network);
            QCOMPARE(device.keyboardLayout(), DeviceHandler::AzertyLayout);
            QSignalSpy changed(&device, &DeviceHandler::keyboardLayoutChanged);
            device.setKeyboardLayout(DeviceHandler::QwertyLayout);
            // Setting the same layout again must not signal, hence one change for two calls.
            device.setKeyboardLayout(DeviceHandler::QwertyLayout);
            QCOMPARE(changed.size(), 1);
            // The layout is stored as its number, 1 for QwertyLayout. Renumbering the enumeration
            // would change the meaning of layouts already stored.
            QCOMPARE(Misc::Settings().value(u"k"_s).toInt(), 1);
        }
        DeviceHandler restarted(&network);
        QCOMPARE(restarted.keyboardLayout(), DeviceHandler::QwertyLayout);
    }

    void findsResources()
    {
        // The macro is a plain string literal. Joined to a literal with the u prefix, the whole
        // path becomes UTF-16, as the _s suffix needs for a QString.
        const QString image = u"" TRIVOLA_TEST_DATA_DIR "/packs/image.rcc"_s;
        QVERIFY(QResource::registerResource(image));
        Services::NetworkManager network;
        DeviceHandler device(&network);
        QCOMPARE(device.urlIfExists(QUrl(u"qrc:/fixture/hello.txt"_s)), QUrl(u"qrc:/fixture/hello.txt"_s));
        // A missing resource gives an empty URL, not the one passed in, so callers can tell the
        // two cases apart.
        QCOMPARE(device.urlIfExists(QUrl(u"qrc:/fixture/missing.txt"_s)), QUrl());
        // Registered resources belong to the whole process and would otherwise stay visible to the
        // tests that follow.
        QVERIFY(QResource::unregisterResource(image));
    }

    void showsTheLicences()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        // The texts come with the resource packs, which this test does not load.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open \":/lgpl.txt\""_s));
        // Both warnings are announced beforehand because showLicensing() tries to open the two
        // files when it is called.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open \":/gpl.txt\""_s));
        device.showLicensing();
        const Services::DialogData *dialog = Services::DialogSpawner::instance()->currentDialogData();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), u"Open source licenses"_s);
        QCOMPARE(dialog->subtitle(), QString());
        // The notice and the two licence texts are joined by a line of asterisks. Both files
        // failed to open, so only the separators follow the notice.
        QCOMPARE(dialog->content(),
            u"Trivola uses the Qt library under the GNU LGPL version 3 license.\n\n***\n\n\n\n***\n\n"_s);
        // The spawner is shared by the whole process. Deleting it keeps this dialog from still
        // being the current one in a later test.
        delete Services::DialogSpawner::instance();
    }

    void describesTheGraphicsWithoutHardwareRendering()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        // No window provider is set yet. The graphics getters must still answer: a fixed name for
        // the interface, and nothing for features and device.
        QCOMPARE(device.graphicsApi(), u"NoRi"_s);
        QVERIFY(device.rhiFeatures().isEmpty());
        QVERIFY(device.rhiDeviceName().isEmpty());
        QVERIFY(device.isDesktop());
        QVERIFY(!device.isMobile());
        QVERIFY(device.hasJoysticks());
        QVERIFY(!device.hasTouchScreen());

        // The offscreen platform draws without a hardware interface.
        QQuickWindow window;
        // The handler is given a function, not the window itself. Once it is set, the same getters
        // describe the window.
        device.setMainWindowProvider([&window] { return &window; });
        QCOMPARE(device.graphicsApi(), u"Software"_s);
        QVERIFY(device.rhiFeatures().isEmpty());
        QVERIFY(device.rhiDeviceName().isEmpty());
    }

    void asksEveryHardwareRenderedItemToUpdate()
    {
        Services::NetworkManager network;
        DeviceHandler device(&network);
        // Without a window provider there are no items to visit, and the call must simply return.
        device.updateAllRhiItems();

        QQuickWindow window;
        // The tree: the content item holds group and second, group holds first, and first holds
        // nested. The plain group shows that the search goes on below items of other classes.
        auto *group = new QQuickItem(window.contentItem());
        // Recognition by class name relies on Q_OBJECT and on the class standing in the global
        // namespace; inside a namespace its reported name would differ.
        auto *first = new QQuickRhiItem(group);
        first->setObjectName(u"first"_s);
        auto *nested = new QQuickRhiItem(first);
        nested->setObjectName(u"nested"_s);
        auto *second = new QQuickRhiItem(window.contentItem());
        second->setObjectName(u"second"_s);
        device.setMainWindowProvider([&window] { return &window; });

        const TestSupport::MessageCapture capture;
        device.updateAllRhiItems();
        QStringList asked = capture.messages().filter(u"Asking update on"_s);
        // Two of the three items are asked: the search does not go below an item it has found, so
        // nested is left out.
        QCOMPARE(asked.size(), 2);
        // The order is depth first: first lies a level deeper than second, yet comes before it
        // because its group was added earlier.
        QVERIFY(asked.at(0).contains(u"first"_s));
        QVERIFY(asked.at(1).contains(u"second"_s));
    }

private:
};

// Windows and screens need the GUI application created here. The moc include that follows serves
// both Q_OBJECT classes declared above.
QTEST_MAIN(DeviceHandlerTest)
#include "device_handler_test.moc"
