#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "misc/loggable.h"

class QJsonObject;
class QQuickWindow;

namespace Services {

class NetworkManager;

// The installation's identity on the server (the device id, registered once and kept under "d"), the
// description of the machine sent after every login, the keyboard layout preference ("k"), and what
// the scenes need to know of the machine they run on.
class DeviceHandler final : public QObject, public Misc::Loggable<DeviceHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceHandler)
    Q_PROPERTY(QString deviceKind READ deviceKind CONSTANT)
    Q_PROPERTY(QString devicePlatform READ devicePlatform CONSTANT)
    Q_PROPERTY(QString graphicsApi READ graphicsApi CONSTANT)
    Q_PROPERTY(QByteArray rhiDeviceName READ rhiDeviceName CONSTANT)
    Q_PROPERTY(QStringList rhiFeatures READ rhiFeatures CONSTANT)
    Q_PROPERTY(bool hasJoysticks READ hasJoysticks CONSTANT)
    Q_PROPERTY(bool hasTouchScreen READ hasTouchScreen CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(KeyboardLayout keyboardLayout READ keyboardLayout WRITE setKeyboardLayout NOTIFY keyboardLayoutChanged)

public:
    enum KeyboardLayout { AzertyLayout = 0, QwertyLayout = 1 };
    Q_ENUM(KeyboardLayout)

    // Where the application's main window is found when a property needs it; null when there is none.
    using MainWindowProvider = std::function<QQuickWindow *()>;

    explicit DeviceHandler(NetworkManager *networkManager);
    ~DeviceHandler() override;

    void setMainWindowProvider(MainWindowProvider provider);

    QString deviceId() const;
    // Forgets a device that the server no longer knows, so that the next login registers a new one.
    void resetDeviceId();

    // The machine's description, built afresh: it holds personal data (account and host names, network
    // addresses), so only its keys are ever logged.
    QJsonObject deviceDescriptor() const;

    QString deviceKind() const;
    QString devicePlatform() const;
    QString graphicsApi() const;
    QByteArray rhiDeviceName() const;
    QStringList rhiFeatures() const;
    bool hasJoysticks() const;
    bool hasTouchScreen() const;
    bool isDesktop() const;
    bool isMobile() const;
    KeyboardLayout keyboardLayout() const;
    void setKeyboardLayout(KeyboardLayout layout);
    // The layout last chosen on this machine, as stored: what readers without the application's handler,
    // such as the keys of the exercises, go by. The setter stores before it notifies.
    static KeyboardLayout storedKeyboardLayout();

    // The open-source licence texts, in a dialog.
    Q_INVOKABLE void showLicensing();
    Q_INVOKABLE QUrl urlIfExists(const QUrl &resourceUrl) const;
    Q_INVOKABLE void updateAllRhiItems();

    // Sends the fresh description of the machine; run after each login.
    void updateDevice();

signals:
    void deviceCreationNeeded();
    void deviceCreated();
    void deviceCreationError(const QString &errorString);
    void keyboardLayoutChanged();
    void forceOpenGLGraphicsApiChanged();
    void deviceIdChanged();

private:
    void createDevice();
    void saveSettings() const;
    QQuickWindow *mainWindow() const;

    NetworkManager *m_networkManager;
    QString m_deviceId;
    KeyboardLayout m_keyboardLayout = AzertyLayout;
    MainWindowProvider m_mainWindowProvider;
};

} // namespace Services
