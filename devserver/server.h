#pragma once

#include <memory>
#include <optional>

#include <QAbstractHttpServer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include "devserver/catalogue.h"
#include "devserver/exam_takes.h"
#include "devserver/instances.h"
#include "devserver/polls.h"
#include "devserver/push_channel.h"
#include "devserver/random_faults.h"
#include "devserver/recorded_request.h"
#include "devserver/records_file.h"
#include "devserver/route_script.h"
#include "devserver/tickets.h"
#include "devserver/trainings.h"

class QTcpSocket;

namespace DevServer {

// The project's stand-in for the Trivola server, on this machine only: it speaks the server's HTTP
// interface (accounts, devices, sessions, auth tokens), checks every request as strictly as the server
// would (headers, credentials, bodies), records every request, and answers routes as a test scripts
// them, or with faults at random for a soak run. A request that the real client never sends is a
// violation: it is refused and reported.
class Server final : public QAbstractHttpServer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Server)

public:
    explicit Server(QObject *parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1; port 0 takes a free one. Returns the port, 0 on failure.
    quint16 listen(quint16 port = 0);
    // "http://127.0.0.1:<port>".
    QUrl url() const;
    // Down, as a server that stopped: it listens no more and drops every connection, its push channel's
    // too, and keeps its data; listen() on the same port brings it back as it was.
    void stop();

    // Returns the new user's id.
    QString addAccount(const QString &mail, const QString &password, const QString &publicName);
    // The demo account of the README, with the demo variants of every kind or of the kinds' folders given
    // (such as "verbal/text_bank").
    void addDemoData(const QStringList &kindFolders = {});
    static QString demoMail();
    static QString demoPassword();

    // Answers the next requests of `method` and `path` (without query) with the script; scripts of
    // one route are used in the order given. A script of GET /api/socket/websocket answers the push
    // channel's handshake with its status and body, as a plain answer and not an upgrade.
    void script(const QByteArray &method, const QString &path, const RouteScript &script);
    void clearScripts();
    // Whether scripts of the route are still waiting for their requests.
    bool hasScripts(const QByteArray &method, const QString &path) const;
    // Faults at random (RandomFaults) on the requests that no script answers; none by default.
    void setRandomFaults(double rate, quint32 seed);
    // Writes what it applied (RecordsFile) to the file now and again after every request that changes it;
    // false when the file cannot be written now.
    bool setRecordsFile(const QString &path);
    // The faults drawn at random so far, by kind.
    QMap<QString, int> randomFaultCounts() const;

    // The session is refused as expired from now on.
    void expireSession(const QString &sessionId);
    // Forgets the device, as when the server's data was reset.
    void removeDevice(const QString &deviceId);

    QList<RecordedRequest> requests() const;
    void clearRequests();
    // Texts of the refused requests, in arrival order; never holds a secret.
    QStringList violations() const;

    QStringList deviceIds() const;
    QJsonObject deviceDescriptor(const QString &deviceId) const;
    bool isSessionValid(const QString &sessionId) const;
    QStringList authTokenIds() const;

    // The news post that GET /api/blog_posts/last answers; none (404) when empty.
    void setLastBlogPost(const QJsonObject &post);
    // The log lines uploaded so far, in arrival order.
    QList<QJsonObject> logLines() const;

    PushChannel &pushChannel();
    // The selections and test variants that the routes of the catalogue serve and change.
    Catalogue &catalogue();
    // The test instances and their results that the routes of the instances serve and change.
    Instances &instances();
    Polls &polls();
    // The training plans, which follow the instances of their exercises.
    Trainings &trainings();
    // The exam takes, which follow the instances of their tests.
    ExamTakes &examTakes();
    Tickets &tickets();

signals:
    void requestReceived(int sequence);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Account
    {
        QString mail;
        QString password;
        QString userId;
        QString publicName;
    };
    struct Session
    {
        QString userId;
        QString deviceId;
        bool expired = false;
    };
    struct AuthToken
    {
        QString userId;
        QString deviceId;
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };

    std::optional<RouteScript> takeScript(const QString &route);
    Answer scriptedAnswer(const RecordedRequest &request, const RouteScript &script);
    bool updateRecordsFile();
    Answer answer(const RecordedRequest &request);
    QString checkHeaders(const RecordedRequest &request) const;
    Answer createDevice(const RecordedRequest &request);
    Answer updateDevice(const RecordedRequest &request, const QString &deviceId);
    Answer createSession(const RecordedRequest &request);
    Answer createAuthToken(const RecordedRequest &request);
    Answer revokeAuthTokens(const RecordedRequest &request, const QString &deviceId);
    Answer lastBlogPost() const;
    Answer addLogLines(const RecordedRequest &request);
    Answer violation(const RecordedRequest &request, const QString &text);
    const Account *findAccount(const QString &userId) const;

    QList<RecordedRequest> m_requests;
    QStringList m_violations;
    QMap<QString, QList<RouteScript>> m_scripts;
    // The client ports of the push channel's handshakes that a script answered.
    QSet<quint16> m_answeredHandshakePorts;
    std::unique_ptr<RandomFaults> m_randomFaults;
    std::unique_ptr<RecordsFile> m_recordsFile;
    QList<Account> m_accounts;
    QMap<QString, QJsonObject> m_devices;
    QMap<QString, Session> m_sessions;
    QMap<QString, AuthToken> m_authTokens;
    int m_nextSequence = 1;
    QJsonObject m_lastBlogPost;
    QList<QJsonObject> m_logLines;
    PushChannel m_pushChannel;
    Catalogue m_catalogue;
    Instances m_instances;
    Polls m_polls;
    Trainings m_trainings;
    ExamTakes m_examTakes;
    Tickets m_tickets;
};

} // namespace DevServer
