/*
 * Keeps the device id and the keyboard layout in the settings, registers and updates the device on
 * the server, and answers questions about the machine and its graphics. The signal
 * deviceCreationNeeded starts createDevice, whose success stores the id and emits deviceIdChanged
 * before deviceCreated; updateDevice sends nothing until there is an id. Both requests carry a
 * description gathered at that moment. The graphics queries go through mainWindow, so they give
 * their fallback values until a provider is set and finds a window.
 */
#include "services/device_handler.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include <QFile>
#include <QGuiApplication>
#include <QInputDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QNetworkInterface>
#include <QOperatingSystemVersion>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSysInfo>
#include <QtGui/private/qrhi_p.h>

#include "misc/file_functions.h"
#include "misc/rhi_features.h"
#include "misc/settings.h"
#include "models/json_functions.h"
#include "services/app_version_decorator.h"
#include "services/dialog_data.h"
#include "services/dialog_spawner.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/reply_defect.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// The framework's features share their names and values with ours, up to the last it knows.
static_assert(int(QRhi::NonFillPolygonMode) == int(Misc::RhiFeatures::NonFillPolygonMode));

// Goes by the effective user id, not by the environment. getpwuid returns static storage that a
// later call may overwrite, so the name is copied at once; an id without an entry gives a null
// string.
QString accountName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromUtf8(entry->pw_name) : QString();
}

// The QRhi stays the property of the scene graph: callers use it at once and neither keep nor
// delete it. The result is also null when the scene graph has no QRhi to give, so each caller
// tests it.
QRhi *rhiOf(QQuickWindow *window)
{
    if (!window || !window->rendererInterface())
        return nullptr;
    return static_cast<QRhi *>(window->rendererInterface()->getResource(window, QSGRendererInterface::RhiResource));
}

// Walks the tree depth first from an item that must not be null, and stops descending at the first
// match. The test by class name accepts derived classes too.
void updateRhiItems(QQuickItem *item)
{
    // Hardware-rendered items draw their own frames: asking them is enough, their children follow.
    if (item->inherits("QQuickRhiItem")) {
        qCInfo(DeviceHandler::lc()) << "Asking update on" << item;
        item->update();
        return;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        updateRhiItems(child);
}

// The check that createDevice hands to memberDefect; an empty text means that the id can be read.
QString deviceDefect(const QJsonValue &device)
{
    return Models::objectDefect(device, { { "id"_L1, QJsonValue::String, true } });
}

} // namespace

// The network manager is not owned and must outlive the handler.
DeviceHandler::DeviceHandler(NetworkManager *networkManager)
    : m_networkManager(networkManager)
{
    const Misc::Settings settings;
    m_deviceId = settings.value(u"d"_s).toString();
    m_keyboardLayout = storedKeyboardLayout();
    // The signal is wired to the handler's own private method, so other objects can ask for a
    // registration by emitting it.
    connect(this, &DeviceHandler::deviceCreationNeeded, this, &DeviceHandler::createDevice);
}

DeviceHandler::~DeviceHandler() = default;

// The provider is kept and called at each need, so a window created or replaced later is found
// without setting it again.
void DeviceHandler::setMainWindowProvider(MainWindowProvider provider)
{
    m_mainWindowProvider = std::move(provider);
}

QQuickWindow *DeviceHandler::mainWindow() const
{
    // Calling an empty std::function would throw, hence the test before the call.
    return m_mainWindowProvider ? m_mainWindowProvider() : nullptr;
}

QString DeviceHandler::deviceId() const
{
    return m_deviceId;
}

// The empty id is stored before the signal goes out, so a listener finds the same state in the
// settings and in deviceId. The settings are written even when there was no id, but nothing is
// announced then.
void DeviceHandler::resetDeviceId()
{
    const bool changed = !m_deviceId.isEmpty();
    m_deviceId.clear();
    saveSettings();
    if (changed)
        emit deviceIdChanged();
}

// Writes both values each time. The layout must therefore be loaded before the first save, as the
// constructor does, or changing the id would overwrite the stored layout with the default.
void DeviceHandler::saveSettings() const
{
    Misc::Settings settings;
    settings.setValue(u"d"_s, m_deviceId);
    settings.setValue(u"k"_s, int(m_keyboardLayout));
}

QJsonObject DeviceHandler::deviceDescriptor() const
{
    QJsonObject descriptor;
    descriptor.insert("user_name"_L1, accountName());
    descriptor.insert("host_name"_L1, QSysInfo::machineHostName());
    descriptor.insert("kind"_L1, deviceKind());
    descriptor.insert("platform"_L1, devicePlatform());
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    descriptor.insert("os_name"_L1, os.name());
    // Major 12, minor 4 and micro 0 give 12.4.0.
    descriptor.insert(
        "os_version"_L1, u"%1.%2.%3"_s.arg(os.majorVersion()).arg(os.minorVersion()).arg(os.microVersion()));
    descriptor.insert("product_name"_L1, QSysInfo::prettyProductName());
    descriptor.insert("qt_prefix"_L1, QLibraryInfo::path(QLibraryInfo::PrefixPath));
    // qVersion tells the library loaded at run time, which can differ from the headers used at
    // build time.
    descriptor.insert("qt_version"_L1, QString::fromLatin1(qVersion()));
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // Interfaces and screens are numbered from 0 in the order Qt lists them, such as netif0_mac
    // and netif1_mac. A number names a position, not a lasting identity: it can shift when
    // hardware comes or goes.
    for (qsizetype i = 0; i < interfaces.size(); ++i)
        descriptor.insert(u"netif%1_mac"_s.arg(i), interfaces.at(i).hardwareAddress());
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        const QString prefix = u"screen%1_"_s.arg(i);
        descriptor.insert(prefix + "manufacturer"_L1, screen->manufacturer());
        descriptor.insert(prefix + "model"_L1, screen->model());
        descriptor.insert(prefix + "name"_L1, screen->name());
        // QScreen gives the physical size in millimetres.
        descriptor.insert(prefix + "ps_width"_L1, screen->physicalSize().width());
        descriptor.insert(prefix + "ps_height"_L1, screen->physicalSize().height());
        // These are device-independent pixels: a width of 1920 with a pixel ratio of 2 stands for
        // 3840 physical pixels.
        descriptor.insert(prefix + "px_width"_L1, screen->size().width());
        descriptor.insert(prefix + "px_height"_L1, screen->size().height());
        descriptor.insert(prefix + "pixel_ratio"_L1, screen->devicePixelRatio());
    }
    return descriptor;
}

// Success and refusal come back through separate callbacks, and a third one answers when the
// server cannot be used. A refused reply leaves the stored id as it was.
void DeviceHandler::createDevice()
{
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/devices"_s),
        QJsonDocument(QJsonObject { { "device"_L1, deviceDescriptor() } }),
        [this](int, const QJsonDocument &reply) {
            // Without its id the device could never be named again: the login waits for a readable reply.
            if (const QString defect = memberDefect(reply, "device"_L1, &deviceDefect); !defect.isEmpty()) {
                qCWarning(lc()).noquote() << "Device creation reply refused:" << defect;
                return;
            }
            m_deviceId = reply.object().value("device"_L1).toObject().value("id"_L1).toString();
            // Saved before the signals, so that a listener calling updateDevice already finds the
            // id in place.
            saveSettings();
            emit deviceIdChanged();
            emit deviceCreated();
        },
        [this](int, const QJsonDocument &reply) {
            // The description holds personal data: its keys say what was sent.
            qCWarning(lc()).noquote() << "The server could not create your device"
                                      << loggedBody(reply, QJsonDocument::Indented)
                                      << "We sent:" << deviceDescriptor().keys().join(u", "_s);
            emit deviceCreationError(NetworkManager::errorMessage(reply));
        },
        [this] {
            emit deviceCreationError(
                tr("You need to log in at least one time, to use %1 offline.").arg(QGuiApplication::applicationName()));
        },
        tr("Registering your device"));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// Failures are only logged, and no signal tells the outcome.
void DeviceHandler::updateDevice()
{
    // The id is part of the route, so there is nothing to address before createDevice has
    // succeeded.
    if (m_deviceId.isEmpty())
        return;
    using Request = NetworkManager::Request;
    auto request = Request::makeJson(
        Request::Verb::Put, NetworkManager::routeUrl(u"/api/devices/", m_deviceId),
        QJsonDocument(QJsonObject { { "device"_L1, deviceDescriptor() } }), [](int, const QJsonDocument &) {},
        [](int, const QJsonDocument &reply) {
            qCWarning(lc()).noquote() << "The server could not update your device"
                                      << loggedBody(reply, QJsonDocument::Indented);
        });
    // The callbacks of this request capture nothing and touch no member, so they do not depend on
    // the handler still being there.
    request->setOnTransportFailure([](const QString &errorString) {
        qCWarning(lc()) << "The server could not update your device:" << errorString;
    });
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// isDesktop and isMobile compare against this text: changing it changes both answers as well as
// the description sent.
QString DeviceHandler::deviceKind() const
{
    return u"desktop"_s;
}

QString DeviceHandler::devicePlatform() const
{
    return u"linux"_s;
}

// NoRi means that there is no window or no renderer interface yet. It differs from Null, a backend
// that Qt itself reports, and from Unknown, a backend this switch does not list.
QString DeviceHandler::graphicsApi() const
{
    QQuickWindow *window = mainWindow();
    if (!window || !window->rendererInterface())
        return u"NoRi"_s;
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return u"Software"_s;
    case QSGRendererInterface::OpenVG:
        return u"OpenVG"_s;
    case QSGRendererInterface::OpenGL:
        return u"OpenGL"_s;
    case QSGRendererInterface::Direct3D11:
        return u"Direct3D11"_s;
    case QSGRendererInterface::Vulkan:
        return u"Vulkan"_s;
    case QSGRendererInterface::Metal:
        return u"Metal"_s;
    case QSGRendererInterface::Null:
        return u"Null"_s;
    default:
        return u"Unknown"_s;
    }
}

QByteArray DeviceHandler::rhiDeviceName() const
{
    const QRhi *rhi = rhiOf(mainWindow());
    return rhi ? rhi->driverInfo().deviceName : QByteArray();
}

// The names come from our own enumeration, while QRhi is asked by number; this works only as long
// as both number the features alike.
QStringList DeviceHandler::rhiFeatures() const
{
    const QRhi *rhi = rhiOf(mainWindow());
    if (!rhi)
        return {};
    QStringList features;
    const QMetaEnum feature = QMetaEnum::fromType<Misc::RhiFeatures::Feature>();
    for (int i = 0; i < feature.keyCount(); ++i) {
        const int value = feature.value(i);
        // The features this framework does not know are not supported.
        if (value <= int(QRhi::NonFillPolygonMode) && rhi->isFeatureSupported(QRhi::Feature(value)))
            features.append(QString::fromLatin1(feature.key(i)));
    }
    // Sorted by name, so the list does not depend on the order of the enumeration.
    std::sort(features.begin(), features.end());
    return features;
}

// A fixed answer: no device is probed.
bool DeviceHandler::hasJoysticks() const
{
    return true;
}

// Looks at the devices Qt knows at the time of the call; an empty list gives false.
bool DeviceHandler::hasTouchScreen() const
{
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::any_of(devices.cbegin(), devices.cend(),
        [](const QInputDevice *device) { return device->type() == QInputDevice::DeviceType::TouchScreen; });
}

bool DeviceHandler::isDesktop() const
{
    return deviceKind() == "desktop"_L1;
}

bool DeviceHandler::isMobile() const
{
    return deviceKind() == "mobile"_L1;
}

DeviceHandler::KeyboardLayout DeviceHandler::keyboardLayout() const
{
    return m_keyboardLayout;
}

DeviceHandler::KeyboardLayout DeviceHandler::storedKeyboardLayout()
{
    // A missing or non-numeric value becomes 0, which is AzertyLayout, the same as the member's
    // default.
    return KeyboardLayout(Misc::Settings().value(u"k"_s, 0).toInt());
}

// Choosing the current layout again still writes the settings but emits nothing, so a binding that
// writes back the same value does not loop.
void DeviceHandler::setKeyboardLayout(KeyboardLayout layout)
{
    const bool changed = m_keyboardLayout != layout;
    m_keyboardLayout = layout;
    saveSettings();
    if (changed)
        emit keyboardLayoutChanged();
}

// The LGPL version 3 is written as additions to the GPL, so both texts follow the notice. The
// dialog is left as plain text, and the asterisks of the separator appear as they are.
void DeviceHandler::showLicensing()
{
    const QString separator = u"\n\n***\n\n"_s;
    const QString text
        = tr("%1 uses the Qt library under the GNU LGPL version 3 license.").arg(QGuiApplication::applicationName())
        + separator + QString::fromUtf8(Misc::readFile(u":/lgpl.txt"_s)) + separator
        + QString::fromUtf8(Misc::readFile(u":/gpl.txt"_s));
    // The spawner takes ownership in enqueue, so the dialog is not deleted here.
    DialogSpawner::instance()->enqueue(new DialogData(text, tr("Open source licenses"), QString()));
}

// QFile knows embedded files by a leading colon, not by the qrc scheme: qrc:/a/b.png is looked up
// as :/a/b.png. An empty URL says that nothing is there.
QUrl DeviceHandler::urlIfExists(const QUrl &resourceUrl) const
{
    const QString path = resourceUrl.toString().replace("qrc:"_L1, ":"_L1);
    return QFile::exists(path) ? resourceUrl : QUrl();
}

// Starts at the root of the window's scene; without a window it does nothing.
void DeviceHandler::updateAllRhiItems()
{
    if (QQuickWindow *window = mainWindow())
        updateRhiItems(window->contentItem());
}

} // namespace Services
