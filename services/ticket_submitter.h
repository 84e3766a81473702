#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "misc/loggable.h"

class QQuickWindow;

namespace Services {

class InstanceHandler;
class NetworkManager;
class SessionHandler;

// A message to the support team that the scenes fill in: from scratch, or about the running test, in which
// case it also carries the state of the test instance and a screenshot of the window. Sent as a multipart
// form; the ticket stays as it is after sending, so that a failed one can be sent again.
class TicketSubmitter final : public QObject, public Misc::Loggable<TicketSubmitter>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketSubmitter)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY ticketChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY ticketChanged)
    Q_PROPERTY(bool hasScreenshot READ hasScreenshot NOTIFY screenshotChanged)
    Q_PROPERTY(bool attachScreenshot READ attachScreenshot WRITE setAttachScreenshot NOTIFY ticketChanged)
    Q_PROPERTY(
        bool sendMessageCopyToUser READ sendMessageCopyToUser WRITE setSendMessageCopyToUser NOTIFY ticketChanged)
    Q_PROPERTY(
        bool notifyUserOnNewMessage READ notifyUserOnNewMessage WRITE setNotifyUserOnNewMessage NOTIFY ticketChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY ticketChanged)

public:
    // Where the application's main window is found for the screenshot; null when there is none.
    using MainWindowProvider = std::function<QQuickWindow *()>;

    TicketSubmitter(InstanceHandler *instanceHandler, NetworkManager *networkManager, SessionHandler *sessionHandler);
    ~TicketSubmitter() override;

    void setMainWindowProvider(MainWindowProvider provider);

    QString subject() const;
    void setSubject(const QString &subject);
    QString message() const;
    void setMessage(const QString &message);
    bool hasScreenshot() const;
    QImage screenshot() const;
    bool attachScreenshot() const;
    void setAttachScreenshot(bool attach);
    bool sendMessageCopyToUser() const;
    void setSendMessageCopyToUser(bool send);
    bool notifyUserOnNewMessage() const;
    void setNotifyUserOnNewMessage(bool notify);
    // Subject and message are both given.
    bool isValid() const;
    // Empty, or {"instance": {...}} for a ticket about the running test.
    QVariantMap metadata() const;

signals:
    void ticketCreated();
    void screenshotChanged();
    void ticketChanged();
    void ticketSubmitted();
    void ticketSubmitError(const QString &errorString);

public slots:
    void create();
    // Nothing, after a warning, while no test instance runs.
    void createFromInstance();
    void submit();

private:
    // Empties the ticket and sets the choices back to their defaults.
    void reset();
    // The state of the running test; empty when none runs.
    QVariantMap instanceMetadata() const;
    void takeScreenshot();
    void setScreenshot(const QImage &screenshot);

    InstanceHandler *m_instanceHandler;
    NetworkManager *m_networkManager;
    SessionHandler *m_sessionHandler;
    MainWindowProvider m_mainWindowProvider;
    QString m_subject;
    QString m_message;
    QVariantMap m_metadata;
    QImage m_screenshot;
    bool m_attachScreenshot = true;
    bool m_sendMessageCopyToUser = false;
    bool m_notifyUserOnNewMessage = true;
};

} // namespace Services
