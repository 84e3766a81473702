/*
 * Signs the user in with a stored token or with email and password, holds the session id and the
 * user, and keeps the program usable while the server is out of reach. login() leads to
 * attemptLogin(), which waits for a device id and an up-to-date program before sending; the
 * outcome arrives in onLoginSucceeded(), onLoginRefused(), onLoginOffline() or
 * onLoginUnanswered(). The last of these may start the offline mode, in which an alarm drives
 * probeServer() until the server accepts or refuses the token. An empty m_sessionId means signed
 * out, so it is set or wiped before the signals that announce the change.
 */
#include "services/session_handler.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "misc/alarm.h"
#include "misc/clock.h"
#include "misc/settings.h"
#include "models/json_functions.h"
#include "models/user.h"
#include "services/app_version_decorator.h"
#include "services/auth_token_store.h"
#include "services/device_handler.h"
#include "services/logged_body.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/session_id_decorator.h"
#include "services/update_supervisor.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

using Request = NetworkManager::Request;
using namespace std::chrono_literals;

// The wait before the server is tried again, doubled after each try that gets no answer, up to the last.
constexpr std::chrono::milliseconds firstReconnectionDelay = 5s;
constexpr std::chrono::milliseconds lastReconnectionDelay = 5min;

// Overwrites the characters before letting the text go, so that the secret does not linger in freed
// memory. Characters shared with another holder (a scene's text field) are that holder's to clear.
void wipe(QString &secret)
{
    // Calling data() on shared text would first make a private copy, and the zeros would land in
    // that copy instead of the original.
    if (secret.isDetached())
        std::fill_n(secret.data(), secret.size(), QChar());
    secret.clear();
}

// Why the reply holds no session with its id and its user as the sign-in reads them; empty when it does.
QString sessionDefect(const QJsonDocument &reply)
{
    // Checked from the outside in, so the first defect met is reported, with a prefix that tells
    // where it sits.
    if (QString defect = Models::replyDefect(reply); !defect.isEmpty())
        return defect;
    const QJsonValue session = reply.object().value("session"_L1);
    if (QString defect = Models::objectDefect(session, { { "id"_L1, QJsonValue::String, true } }); !defect.isEmpty())
        return "session: "_L1 + defect;
    if (QString defect = Models::User::jsonDefect(session.toObject().value("user"_L1)); !defect.isEmpty())
        return "session user: "_L1 + defect;
    return {};
}

} // namespace

SessionHandler::SessionHandler(DeviceHandler *deviceHandler, NetworkManager *networkManager, const QUuid &runId)
    : m_deviceHandler(deviceHandler)
    , m_networkManager(networkManager)
    , m_runId(runId)
    , m_authTokenStore(new AuthTokenStore(this))
    , m_reconnectionDelay(firstReconnectionDelay)
{
    // The stored values are read before save() is connected below, so starting up does not write
    // them straight back.
    m_email = Misc::Settings().value(u"e"_s).toString();
    emit emailChanged();
    m_authTokenId = m_authTokenStore->load();
    if (!m_authTokenId.isEmpty()) {
        // Automatic sign-in has no setting of its own: a stored token is what turns it on at the
        // start.
        m_autoLogin = true;
        emit autoLoginChanged();
    }

    connect(this, &SessionHandler::emailChanged, this, &SessionHandler::save);
    connect(this, &SessionHandler::passwordChanged, this, &SessionHandler::save);
    connect(this, &SessionHandler::autoLoginChanged, this, &SessionHandler::save);
    connect(this, &SessionHandler::autoLoginChanged, this, &SessionHandler::onAutoLoginChanged);
    connect(m_networkManager, &NetworkManager::sessionExpired, this, &SessionHandler::onSessionExpired);
    // Devices are also created when no login waits for one; the flag makes sure that just a parked
    // login resumes. It goes through attemptLogin() and not login(), which would allow another
    // device renewal.
    connect(
        m_deviceHandler, &DeviceHandler::deviceCreated, this,
        [this] {
            if (!std::exchange(m_waitingForDevice, false))
                return;
            attemptLogin();
        },
        Qt::QueuedConnection);
    connect(
        UpdateSupervisor::instance(), &UpdateSupervisor::upToDate, this,
        [this] {
            if (!std::exchange(m_delayedByUpdate, false))
                return;
            attemptLogin();
        },
        Qt::QueuedConnection);
    // Queued, so the device is updated after onLoginSucceeded() has finished. An offline sign-in
    // emits the same signal and gets here as well.
    connect(this, &SessionHandler::loginSuccess, m_deviceHandler, &DeviceHandler::updateDevice, Qt::QueuedConnection);
}

SessionHandler::~SessionHandler()
{
    wipe(m_password);
    wipe(m_sessionId);
}

QString SessionHandler::email() const
{
    return m_email;
}

void SessionHandler::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    emit emailChanged();
}

QString SessionHandler::password() const
{
    return m_password;
}

void SessionHandler::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    // The old characters are overwritten first, since a plain assignment would release them
    // unwiped.
    wipe(m_password);
    m_password = password;
    emit passwordChanged();
}

bool SessionHandler::autoLogin() const
{
    return m_autoLogin;
}

void SessionHandler::setAutoLogin(bool autoLogin)
{
    // Without this check, switching off twice would forget and revoke the tokens twice through
    // onAutoLoginChanged(). Switching on requests no token by itself; that happens at the next
    // successful login.
    if (m_autoLogin == autoLogin)
        return;
    m_autoLogin = autoLogin;
    emit autoLoginChanged();
}

Models::User *SessionHandler::user() const
{
    return m_user;
}

const QString &SessionHandler::sessionId() const
{
    // Empty when signed out. During an offline session it holds the text of a null UUID, so
    // emptiness is the test for being signed in, not for being online.
    return m_sessionId;
}

const QString &SessionHandler::authTokenId() const
{
    return m_authTokenId;
}

bool SessionHandler::canAutoLogin() const
{
    // Automatic sign-in can be on without a token, as before the first login; attemptLogin() then
    // sends email and password.
    return m_autoLogin && !m_authTokenId.isEmpty();
}

// Runs after a change of email, password, automatic sign-in or token. The password is not written.
void SessionHandler::save()
{
    Misc::Settings().setValue(u"e"_s, m_email);
    m_authTokenStore->store(m_authTokenId);
}

void SessionHandler::login()
{
    // Allows one device renewal for this login. Resumed and repeated attempts call attemptLogin()
    // directly and so keep the flag.
    m_deviceRenewed = false;
    attemptLogin();
}

void SessionHandler::attemptLogin()
{
    // The device comes first because loginBody() sends its id. Each wait ends in a new call of
    // this method, so both conditions are checked afresh.
    if (m_deviceHandler->deviceId().isEmpty()) {
        m_waitingForDevice = true;
        emit m_deviceHandler->deviceCreationNeeded();
        return;
    }
    UpdateSupervisor *updateSupervisor = UpdateSupervisor::instance();
    if (!updateSupervisor->isUpToDate()) {
        qCInfo(lc()) << "Login delayed after application update";
        // Set before the check starts, so that the upToDate handler finds the login parked.
        m_delayedByUpdate = true;
        updateSupervisor->checkForUpdates();
        return;
    }
    if (canAutoLogin())
        sendLoginRequest(QJsonObject { { "auth_token_id"_L1, m_authTokenId } });
    else
        sendLoginRequest(QJsonObject { { "mail"_L1, m_email }, { "password"_L1, m_password } });
}

// Shared by the normal sign-in and the probe, so the server gets the same description of device
// and run from both.
QJsonObject SessionHandler::loginBody(const QJsonObject &credentials) const
{
    QJsonObject device = m_deviceHandler->deviceDescriptor();
    device.insert("id"_L1, m_deviceHandler->deviceId());
    return { { "credentials"_L1, credentials }, { "device"_L1, device },
        { "execution_id"_L1, m_runId.toString(QUuid::WithoutBraces) } };
}

void SessionHandler::sendLoginRequest(const QJsonObject &credentials)
{
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/sessions"_s), QJsonDocument(loginBody(credentials)),
        [this](int, const QJsonDocument &reply) { onLoginSucceeded(reply); },
        [this](int, const QJsonDocument &reply) { onLoginRefused(reply); }, [this] { onLoginOffline(); },
        tr("Connecting to your account"));
    request->setOnTransportFailure([this](const QString &errorString) { onLoginUnanswered(errorString); });
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void SessionHandler::onLoginSucceeded(const QJsonDocument &reply)
{
    // Taken as it is, it would sign in with no session and no user.
    if (const QString defect = sessionDefect(reply); !defect.isEmpty()) {
        qCWarning(lc()).noquote() << "The sign-in reply is refused:" << defect;
        // Unattended, the next try may read better.
        if (m_workingOffline)
            scheduleReconnection();
        else
            emit loginFailure(tr("The server's answer could not be read. Please try again."));
        return;
    }
    const QJsonObject session = reply.object().value("session"_L1).toObject();
    // The old id goes before the mode changes and the new one is set after it; swapping these
    // steps would let receivers of the mode change act on a session that is ending or not yet
    // announced.
    wipe(m_sessionId);
    // Online again between the two sessions: what follows the mode (the push channel) acts on neither,
    // and the new session's requests leave the machine.
    workOnline();
    m_sessionId = session.value("id"_L1).toString();
    delete m_user;
    m_user = new Models::User(this, session.value("user"_L1).toObject());
    m_deviceRenewed = false;
    qCInfo(lc()) << "Login success, welcome" << m_user->publicName();
    // By now the new id and user are both in place, so retried requests and the receivers of the
    // signals below find the complete session.
    m_networkManager->retryRequestsWaitingForAuthentication();
    emit userChanged();
    emit loginSuccess();
    // Asked for after a sign-in by token too, so the stored token is replaced at each successful
    // online login.
    if (m_autoLogin)
        requestAuthToken();
}

void SessionHandler::onLoginRefused(const QJsonDocument &reply)
{
    const QString code = NetworkManager::errorCode(reply);
    // The first refusal sets the flag, resets the device id and tries again; if the server does
    // not know the new device either, the flag is already set and the refusal ends in
    // loginFailure. Without it, the two could repeat endlessly.
    if (code == "device_not_found"_L1 && !m_deviceRenewed) {
        qCInfo(lc()) << "The device is not found on the server, reset it and try again";
        m_deviceRenewed = true;
        m_deviceHandler->resetDeviceId();
        attemptLogin();
        return;
    }
    if (code == "auth_token_not_found"_L1) {
        qCInfo(lc()) << "The auth token is invalid, reset it";
        // With the token gone, canAutoLogin() is false and the next attempt uses email and
        // password.
        forgetAuthToken();
    } else {
        qCInfo(lc()).noquote() << "Login failure:" << loggedBody(reply);
    }
    emit loginFailure(NetworkManager::errorMessage(reply));
}

void SessionHandler::onLoginOffline()
{
    // A stored token shows that this installation has signed in before, which is the condition for
    // working offline.
    if (!m_deviceHandler->deviceId().isEmpty() && !m_authTokenId.isEmpty()) {
        wipe(m_sessionId);
        // A null UUID's text is not empty, so checks such as SelectionFetcher::signedOut() count
        // the offline session as signed in. No user is created here.
        m_sessionId = QUuid().toString(QUuid::WithoutBraces);
        emit loginSuccess();
        return;
    }
    emit loginFailure(
        tr("You need to log in at least one time, to use %1 offline.").arg(QCoreApplication::applicationName()));
}

void SessionHandler::onLoginUnanswered(const QString &errorString)
{
    // Without a stored sign-in nothing can be done offline: the scene tells that the server cannot be
    // reached.
    if (!canAutoLogin() || m_deviceHandler->deviceId().isEmpty())
        return;
    qCInfo(lc()).noquote() << u"The server cannot be reached (%1): signing in offline"_s.arg(errorString);
    // The mode changes before loginSuccess is emitted: SelectionFetcher::onLoginSuccess() asks the
    // network manager whether it is offline.
    workOffline();
    onLoginOffline();
}

void SessionHandler::workOffline()
{
    // Failing again while offline must not restart the alarm or reset the growing delay.
    if (m_workingOffline)
        return;
    m_workingOffline = true;
    m_networkManager->setOffline(true);
    // Created before scheduleReconnection(), which uses it unchecked; that method may therefore
    // run only in offline mode.
    m_reconnection = Misc::Clock::instance().createAlarm(Qt::VeryCoarseTimer, false, [this] { probeServer(); });
    scheduleReconnection();
}

void SessionHandler::workOnline()
{
    // Does nothing when already online, so onLoginSucceeded() and logout() can call it
    // unconditionally.
    if (!std::exchange(m_workingOffline, false))
        return;
    qCInfo(lc()) << "The program works online again";
    m_reconnection.reset();
    // The next outage starts again from the shortest wait.
    m_reconnectionDelay = firstReconnectionDelay;
    m_networkManager->setOffline(false);
}

void SessionHandler::scheduleReconnection()
{
    // The current delay is used first and doubled afterwards, which gives waits of 5, 10, 20, 40,
    // 80 and 160 seconds, then 300 each time, as 320 exceeds the limit.
    m_reconnection->start(m_reconnectionDelay);
    m_reconnectionDelay = std::min(2 * m_reconnectionDelay, lastReconnectionDelay);
}

void SessionHandler::reconnect()
{
    if (!m_workingOffline)
        return;
    // The probe below takes the place of the waiting alarm. If one is already on its way,
    // probeServer() returns at once and the outcome of the running one schedules the next.
    m_reconnection->stop();
    probeServer();
}

void SessionHandler::probeServer()
{
    // One probe at a time: a second answer could sign in twice or advance the delay twice.
    if (!m_workingOffline || m_probing)
        return;
    m_probing = true;
    // Each answer counts only while the offline session it is for still runs: a sign-out meanwhile ends it.
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/sessions"_s),
        QJsonDocument(loginBody(QJsonObject { { "auth_token_id"_L1, m_authTokenId } })),
        [this](int, const QJsonDocument &reply) {
            // The exchange has to stand first. Behind a false m_workingOffline it would be
            // skipped, m_probing would stay true and no later probe could start.
            if (std::exchange(m_probing, false) && m_workingOffline)
                onLoginSucceeded(reply);
        },
        [this](int status, const QJsonDocument &reply) {
            if (std::exchange(m_probing, false) && m_workingOffline)
                onProbeRefused(status, reply);
        });
    // The network manager logs the failure.
    request->setOnTransportFailure([this](const QString &) {
        if (std::exchange(m_probing, false) && m_workingOffline)
            scheduleReconnection();
    });
    request->setProbe();
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

void SessionHandler::onProbeRefused(int status, const QJsonDocument &reply)
{
    // A server that fails is not back yet.
    if (status >= 500) {
        qCInfo(lc()) << "The server is not back yet:" << status;
        scheduleReconnection();
        return;
    }
    // It refuses the stored sign-in: the offline session ends, and the refusal is handled as any.
    qCInfo(lc()) << "The server refuses the stored sign-in: the offline session ends";
    // Online mode comes back first because onLoginRefused() may renew the device and sign in
    // again, which has to reach the server.
    workOnline();
    wipe(m_sessionId);
    emit loginNeeded();
    // Emitted before the refusal is handled, so that the catalogue is emptied and its fetch parked
    // before a new login can succeed.
    emit sessionExpired(NetworkManager::errorMessage(reply));
    onLoginRefused(reply);
}

void SessionHandler::requestAuthToken()
{
    auto request = Request::makeJson(
        Request::Verb::Post, QUrl(u"/api/auth_tokens"_s), QJsonDocument(),
        [this](int, const QJsonDocument &reply) {
            // Signed out or no longer staying signed in meanwhile: the token must not be kept.
            if (!m_autoLogin || m_sessionId.isEmpty())
                return;
            const QJsonValue token = reply.object().value("auth_token"_L1);
            // Anything but a token keeps the stored one, which still signs in at the next start.
            if (const QString defect = Models::objectDefect(token, { { "id"_L1, QJsonValue::String, true } });
                !defect.isEmpty()) {
                qCWarning(lc()).noquote() << "The auth token reply is refused:" << defect;
                return;
            }
            m_authTokenId = token.toObject().value("id"_L1).toString();
            // Stored before the change is announced, so receivers that react to the new id find it
            // already kept.
            save();
            emit authTokenIdChanged();
        },
        [](int, const QJsonDocument &reply) {
            // A refusal is at most logged: the session goes on, and the stored token stays as it
            // was.
            if (NetworkManager::errorCode(reply) == "device_not_found"_L1)
                qCInfo(lc()) << "The device is not found on the server.";
        });
    request->setOnTransportFailure(
        [](const QString &errorString) { qCWarning(lc()) << "No auth token could be requested:" << errorString; });
    request->addDecorator(std::make_shared<SessionIdDecorator>(this, false));
    request->addDecorator(AppVersionDecorator::make());
    m_networkManager->send(request);
}

// Callers make sure that the device id is not empty, as it forms the end of the route. Nothing
// waits for the result: the local token is already forgotten, and both answers are ignored.
void SessionHandler::revokeDeviceAuthTokens()
{
    auto request = Request::makeJson(
        Request::Verb::Delete, NetworkManager::routeUrl(u"/api/auth_tokens/by_device/", m_deviceHandler->deviceId()),
        QJsonDocument(), [](int, const QJsonDocument &) {}, [](int, const QJsonDocument &) {});
    request->setOnTransportFailure([](const QString &errorString) {
        qCWarning(lc()) << "The auth tokens of this device could not be revoked:" << errorString;
    });
    m_networkManager->send(request);
}

void SessionHandler::forgetAuthToken()
{
    // Storing the empty id matters as much as clearing it, since the constructor turns automatic
    // sign-in on for any token it loads. m_autoLogin itself stays unchanged.
    m_authTokenId.clear();
    save();
    emit authTokenIdChanged();
}

void SessionHandler::forgetUser()
{
    if (!m_user)
        return;
    // A scene may still read it until control returns to the event loop.
    std::exchange(m_user, nullptr)->deleteLater();
    emit userChanged();
}

// Switching off drops the token here and on the server but leaves the running session alone.
void SessionHandler::onAutoLoginChanged()
{
    if (m_autoLogin)
        return;
    forgetAuthToken();
    if (!m_deviceHandler->deviceId().isEmpty())
        revokeDeviceAuthTokens();
}

void SessionHandler::onSessionExpired(const QString &errorString, const QString &rejectedSessionId)
{
    // Several requests can be refused for one expired session. The first wipes the id, and the
    // others stop here instead of announcing the expiry again.
    if (m_sessionId.isEmpty())
        return;
    // The refusal concerns an earlier session: if a request sent under A is refused once B is
    // active, B stays and the waiting requests are retried under it.
    if (rejectedSessionId != m_sessionId) {
        // A request sent without a session id would come back refused again at once: it waits for
        // the next login instead.
        if (!rejectedSessionId.isEmpty())
            m_networkManager->retryRequestsWaitingForAuthentication();
        return;
    }
    qCInfo(lc()) << "The current session has expired";
    // The id is gone before the signals, so a fetch started by a receiver is parked and not sent
    // with the expired session.
    wipe(m_sessionId);
    forgetUser();
    emit loginNeeded();
    emit sessionExpired(errorString);
}

void SessionHandler::logout()
{
    // The offline mode was the offline session's: the revocation and the next sign-in try the server.
    workOnline();
    forgetAuthToken();
    if (!m_deviceHandler->deviceId().isEmpty())
        revokeDeviceAuthTokens();
    wipe(m_password);
    // Wiping the id also makes a token reply still on its way be dropped by requestAuthToken(), so
    // signing out cannot be undone by a late answer.
    wipe(m_sessionId);
    forgetUser();
    emit logoutSuccess();
}

} // namespace Services
