// The application object as the program builds it, against the stand-in server on 127.0.0.1: the services
// it publishes to the scenes, and the order in which one signal reaches its receivers. Each receiver is
// recognised by what it does at once: the request it starts (a reply joins the access manager), the push
// channel it opens (a socket joins the web socket), the warning it logs.
#include <memory>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include "app/application.h"
#include "devserver/server.h"
#include "misc/settings.h"
#include "support/application_fixture.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace TestSupport::ApplicationFixture;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

struct Event
{
    QString text;
    QPointer<QObject> reply;
    bool catalogueCopySaved = false;
    bool tourPending = false;
};

// Records, in order, the requests started, the push channels opened and the warnings logged.
class Recorder final : public QObject
{
public:
    Recorder(Services::SelectionFetcher *selectionFetcher, ScreenshotTour *tour)
        : m_selectionFetcher(selectionFetcher)
        , m_tour(tour)
    {
        {
            // A pool thread that logs now waits until the handler it calls next is known.
            const std::lock_guard lock(s_lock);
            s_previousHandler = qInstallMessageHandler(&Recorder::onMessage);
            s_recorder = this;
        }
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~Recorder() override
    {
        // A pool thread may still be inside the handler: it reads no recorder once the lock is released.
        const std::lock_guard lock(s_lock);
        qInstallMessageHandler(s_previousHandler);
        s_recorder = nullptr;
    }

    void clear() { m_events.clear(); }

    // "GET /api/polls", "push channel", or the text of a warning.
    QStringList texts()
    {
        nameRequests();
        QStringList texts;
        for (const Event &event : m_events)
            texts.append(event.text);
        return texts;
    }

    const Event *find(const QString &text)
    {
        nameRequests();
        for (const Event &event : m_events) {
            if (event.text == text)
                return &event;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ChildAdded)
            return false;
        // The child is not built yet: what it is, is read once the signal has been delivered, before the
        // reply can finish and go.
        if (qobject_cast<QNetworkAccessManager *>(watched)) {
            record({ {}, static_cast<QChildEvent *>(event)->child() });
            QMetaObject::invokeMethod(this, &Recorder::nameRequests, Qt::QueuedConnection);
        } else if (qobject_cast<QWebSocket *>(watched))
            record({ u"push channel"_s, {} });
        return false;
    }

private:
    static void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageHandler previousHandler = nullptr;
        Recorder *recorder = nullptr;
        {
            const std::lock_guard lock(s_lock);
            previousHandler = s_previousHandler;
            // The pool threads log too, while the packs and the bank load. Only the recorder's own thread
            // records, and it alone destroys the recorder: outside the lock, the recorder stays.
            if (s_recorder && QThread::currentThread() == s_recorder->thread())
                recorder = s_recorder;
        }
        if (recorder && type == QtWarningMsg)
            recorder->record({ message, {} });
        previousHandler(type, context, message);
    }

    void record(Event event)
    {
        event.catalogueCopySaved = m_selectionFetcher->offlineCopy().isArray();
        event.tourPending = m_tour->takeScreenshots();
        m_events.append(event);
    }

    void nameRequests()
    {
        for (Event &event : m_events) {
            if (event.text.isEmpty())
                event.text = requestText(event.reply);
        }
    }

    static QString requestText(const QObject *child)
    {
        const auto *reply = qobject_cast<const QNetworkReply *>(child);
        if (!reply)
            return u"-"_s;
        static const QStringList verbs { {}, u"HEAD"_s, u"GET"_s, u"PUT"_s, u"POST"_s, u"DELETE"_s };
        const QString verb = reply->operation() == QNetworkAccessManager::CustomOperation
            ? QString::fromLatin1(reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray())
            : verbs.value(reply->operation());
        return verb + u' ' + reply->url().path();
    }

    // Guards the handler's state: the handler runs on every thread that logs.
    static inline std::mutex s_lock;
    static inline Recorder *s_recorder = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
    Services::SelectionFetcher *m_selectionFetcher;
    ScreenshotTour *m_tour;
    QList<Event> m_events;
};

// The texts among the wanted ones, first occurrences only, in the order they were recorded.
QStringList firstOccurrences(const QStringList &texts, const QStringList &wanted)
{
    QStringList order;
    for (const QString &text : texts) {
        for (const QString &one : wanted) {
            if (QRegularExpression(one).match(text).hasMatch() && !order.contains(one))
                order.append(one);
        }
    }
    return order;
}

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

public:
    ApplicationTest(Application *application, DevServer::Server *server)
        : m_application(application)
        , m_server(server)
    { }

private slots:
    void initTestCase()
    {
        m_recorder = std::make_unique<Recorder>(
            publishedService<Services::SelectionFetcher>(m_application, "SelectionFetcher"),
            m_application->screenshotTour());
        m_session = publishedService<Services::SessionHandler>(m_application, "SessionHandler");
        QTRY_VERIFY(!publishedService<Services::TestBank>(m_application, "TestBank")->hasPendingRegistrations());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_recorder.reset();
        ServerFixture::verifyNoViolations(*m_server);
    }

    // Every service of the scenes under "Services" 1.0, owned by the application.
    void publishesTheServices()
    {
        QTemporaryDir folder;
        QQmlComponent component(m_application->engine());
        component.setData("import QtQml\nimport Services 1.0\nQtObject {\n"
                          "    property var services: [BlogPostFetcher, DeviceHandler, Design,"
                          " ExamTakeHandler, InstanceHandler, Localization, NetworkManager, PollHandler,"
                          " SelectionFetcher, SessionHandler, TestBank, TestVariantHandler, TicketSubmitter,"
                          " TrainingHandler]\n}\n",
            QUrl::fromLocalFile(folder.filePath(u"services.qml"_s)));
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));
        const QVariantList services = scene->property("services").value<QJSValue>().toVariant().toList();
        const QStringList classes { u"QObject"_s, u"Services::DeviceHandler"_s, u"Services::Design"_s,
            u"Services::ExamTakeHandler"_s, u"Services::InstanceHandler"_s, u"Services::Localization"_s,
            u"Services::NetworkManager"_s, u"Services::PollHandler"_s, u"Services::SelectionFetcher"_s,
            u"Services::SessionHandler"_s, u"Services::TestBank"_s, u"Services::TestVariantHandler"_s,
            u"Services::TicketSubmitter"_s, u"Services::TrainingHandler"_s };
        QCOMPARE(services.size(), classes.size());
        for (qsizetype i = 0; i < classes.size(); ++i) {
            auto *service = services.at(i).value<QObject *>();
            QVERIFY(service);
            // The news fetcher goes as a plain object; every other one as its own class.
            QCOMPARE(QString::fromLatin1(service->metaObject()->className()), classes.at(i));
            QCOMPARE(QQmlEngine::objectOwnership(service), QQmlEngine::CppOwnership);
        }
        QCOMPARE(services.at(4).value<QObject *>(), m_application->instanceHandler());
    }

    // A sign-in fetches the news, then opens the push channel, then resumes the parked catalogue fetch.
    void signInReachesNewsThenPushChannelThenCatalogue()
    {
        // Tried before sign-in, the catalogue waits for it.
        auto *selectionFetcher = publishedService<Services::SelectionFetcher>(m_application, "SelectionFetcher");
        selectionFetcher->fetchSelections();
        m_application->instanceHandler()->setAutostartVariantId(missingVariantId);
        m_recorder->clear();
        // The variant to start is not there: once the variants are fetched, the program says so.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(autostartFailure));
        QVERIFY(signIn());
        const QStringList order = firstOccurrences(
            m_recorder->texts(), { u"^GET /api/blog_posts/last$"_s, u"^push channel$"_s, u"^GET /api/selections$"_s });
        QCOMPARE(
            order, QStringList({ u"^GET /api/blog_posts/last$"_s, u"^push channel$"_s, u"^GET /api/selections$"_s }));
        QTRY_VERIFY(!firstOccurrences(m_recorder->texts(), { autostartFailure }).isEmpty());
    }

    // The catalogue is saved before anything else reacts to it; then come the polls, the test variants and
    // the last results.
    void catalogueReachesCopyThenPollsVariantsAndResults()
    {
        QTRY_VERIFY(m_recorder->find(u"GET /api/test_variants"_s));
        QTRY_VERIFY(!firstOccurrences(m_recorder->texts(), { u"^GET /api/instances"_s }).isEmpty());
        const QStringList order = firstOccurrences(
            m_recorder->texts(), { u"^GET /api/polls$"_s, u"^GET /api/test_variants$"_s, u"^GET /api/instances"_s });
        QCOMPARE(
            order, QStringList({ u"^GET /api/polls$"_s, u"^GET /api/test_variants$"_s, u"^GET /api/instances"_s }));
        QVERIFY(m_recorder->find(u"GET /api/polls"_s)->catalogueCopySaved);
    }

    // The fetched variants start the command-line auto-start first, then the active training's fetch.
    void variantsReachAutostartThenTraining()
    {
        QTRY_VERIFY(m_recorder->find(u"GET /api/trainings/active"_s));
        QCOMPARE(firstOccurrences(m_recorder->texts(), { u"^GET /api/trainings/active$"_s, autostartFailure }),
            QStringList({ autostartFailure, u"^GET /api/trainings/active$"_s }));
    }

    // A new auth token id saves the offline copies of the catalogue and the variants, in this order: with
    // the settings file unwritable, each says so. The pending results, keyed by the device id alone, stay.
    void tokenChangeSavesTheStoresInOrder()
    {
        QTRY_VERIFY(!m_session->authTokenId().isEmpty());
        const QString settingsFile = Misc::Settings().fileName();
        QVERIFY(QFile::exists(settingsFile));
        QVERIFY(QFile::rename(settingsFile, settingsFile + u".saved"_s));
        QVERIFY(QDir().mkpath(settingsFile));
        m_recorder->clear();
        for (const char *store : { "p", "r" })
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(u"^The record \"%1\" could not be written to "_s.arg(QLatin1String(store))));
        QSignalSpy changed(m_session, &Services::SessionHandler::authTokenIdChanged);
        m_session->logout();
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(QDir().rmdir(settingsFile));
        QVERIFY(QFile::rename(settingsFile + u".saved"_s, settingsFile));
        const QRegularExpression unwritten(u"^The record \"(.)\" could not be written"_s);
        QStringList stores;
        for (const QString &text : m_recorder->texts()) {
            if (const QRegularExpressionMatch match = unwritten.match(text); match.hasMatch())
                stores.append(match.captured(1));
        }
        QCOMPARE(stores, QStringList({ u"p"_s, u"r"_s }));
    }

    // The tour comes after the last results, starts once, and quits the application with code 0 (here
    // without a scene, so it shoots nothing).
    void catalogueReachesTheTourLast()
    {
        QVERIFY(signIn());
        auto *selectionFetcher = publishedService<Services::SelectionFetcher>(m_application, "SelectionFetcher");
        ScreenshotTour *tour = m_application->screenshotTour();
        tour->setTakeScreenshots(true);
        m_recorder->clear();
        QSignalSpy fetched(selectionFetcher, &Services::SelectionFetcher::selectionsFetched);
        selectionFetcher->fetchSelections();
        QVERIFY(fetched.wait());
        QVERIFY(!tour->takeScreenshots());
        const Event *results = nullptr;
        QTRY_VERIFY((results = m_recorder->find(u"GET /api/instances"_s)));
        QVERIFY(results->tourPending);
        // Should the tour never quit, the watchdog does, with another code.
        QTimer::singleShot(60000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(QDir::current().entryList({ u"screenshot_*.png"_s }).isEmpty());
    }

private:
    // Remembered: the sign-in then gets an auth token, which keys the offline copies.
    bool signIn()
    {
        QSignalSpy success(m_session, &Services::SessionHandler::loginSuccess);
        startDemoSignIn(m_application);
        return success.wait(10000);
    }

    const QString missingVariantId = u"00000000-0000-4000-8000-00000000dead"_s;
    const QString autostartFailure
        = u"^Could not start the test variant of id \"%1\" because it was not found$"_s.arg(missingVariantId);
    Application *m_application;
    DevServer::Server *m_server;
    std::unique_ptr<Recorder> m_recorder;
    Services::SessionHandler *m_session = nullptr;
};

int main(int argc, char *argv[])
{
    return runWithApplication<ApplicationTest>(argc, argv);
}

#include "application_test.moc"
