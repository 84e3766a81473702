#pragma once

#include <chrono>
#include <memory>

#include <QObject>
#include <QString>
#include <QUuid>

#include "misc/loggable.h"

Q_MOC_INCLUDE("models/user.h")

class QJsonDocument;
class QJsonObject;

namespace Misc {
class Alarm;
}

namespace Models {
class User;
}

namespace Services {

class AuthTokenStore;
class DeviceHandler;
class NetworkManager;

// Signs the user in and keeps the session: the e-mail and password typed in the sign-in scene, the
// choice to stay signed in with the auth token that makes it work, the session id that authenticated
// requests carry, and the signed-in user. A login first has the device registered and waits for the
// update check; offline, it signs in offline when this device signed in before. A stored sign-in that
// finds the server unreachable signs in offline too: the program works offline, tries the server again
// after a wait that doubles each time, and at once when the user asks, and goes online again with the
// first answer. Signing out and a session that expires forget the user: the services that hold an
// account's data forget theirs on the same signals.
class SessionHandler final : public QObject, public Misc::Loggable<SessionHandler>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionHandler)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool autoLogin READ autoLogin WRITE setAutoLogin NOTIFY autoLoginChanged)
    Q_PROPERTY(Models::User *user READ user NOTIFY userChanged)

public:
    // `runId` identifies this run of the program to the server.
    SessionHandler(DeviceHandler *deviceHandler, NetworkManager *networkManager, const QUuid &runId);
    ~SessionHandler() override;

    QString email() const;
    void setEmail(const QString &email);
    QString password() const;
    void setPassword(const QString &password);
    bool autoLogin() const;
    void setAutoLogin(bool autoLogin);
    // The user of the last online login of this session; null when signed out or signed in offline.
    Models::User *user() const;

    // Empty when signed out; the null UUID after an offline login.
    const QString &sessionId() const;
    const QString &authTokenId() const;

signals:
    void loginNeeded();
    void sessionExpired(const QString &errorString);
    void loginSuccess();
    void loginFailure(const QString &errorString);
    void logoutSuccess();
    void logoutFailure(const QString &errorString);
    void emailChanged();
    void passwordChanged();
    void autoLoginChanged();
    void authTokenIdChanged();
    void userChanged();

public slots:
    bool canAutoLogin() const;
    void login();
    void logout();
    // While the program works offline for want of the server, tries the server at once.
    void reconnect();

private:
    void attemptLogin();
    QJsonObject loginBody(const QJsonObject &credentials) const;
    void sendLoginRequest(const QJsonObject &credentials);
    void onLoginSucceeded(const QJsonDocument &reply);
    void onLoginRefused(const QJsonDocument &reply);
    void onLoginOffline();
    // No answer to a sign-in: a stored one signs in offline, and the program works offline.
    void onLoginUnanswered(const QString &errorString);
    void workOffline();
    // The server answered a sign-in, or the user signed out: the program is online again.
    void workOnline();
    // Signs in again with the stored token, in offline mode too, to see whether the server answers.
    void probeServer();
    void onProbeRefused(int status, const QJsonDocument &reply);
    void scheduleReconnection();
    void requestAuthToken();
    void revokeDeviceAuthTokens();
    void onAutoLoginChanged();
    void onSessionExpired(const QString &errorString, const QString &rejectedSessionId);
    void forgetAuthToken();
    void forgetUser();
    void save();

    DeviceHandler *m_deviceHandler;
    NetworkManager *m_networkManager;
    const QUuid m_runId;
    AuthTokenStore *m_authTokenStore;
    QString m_email;
    QString m_password;
    bool m_autoLogin = false;
    QString m_authTokenId;
    QString m_sessionId;
    Models::User *m_user = nullptr;
    bool m_waitingForDevice = false;
    bool m_delayedByUpdate = false;
    // The server already refused the device once during this sign-in: a second refusal ends it
    // rather than registering again and again.
    bool m_deviceRenewed = false;
    // The program works offline because the server could not be reached; the alarm of the next try
    // exists meanwhile.
    bool m_workingOffline = false;
    std::unique_ptr<Misc::Alarm> m_reconnection;
    std::chrono::milliseconds m_reconnectionDelay;
    bool m_probing = false;
};

} // namespace Services
