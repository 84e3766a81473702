// The news post in the project's main scene (packs/main/main.qml): its HTML is shown as rich text, and
// neither a link in it nor an image it names reaches the network.
#include <memory>

#include <QDesktopServices>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "app/application_engine.h"
#include "support/scene_click.h"
#include "devserver/server.h"
#include "misc/startup_hooks.h"
#include "services/blog_post_fetcher.h"
#include "services/design.h"
#include "services/dialog_spawner.h"
#include "services/localization.h"
#include "services/network_manager.h"
#include "services/server_fixture.h"
#include "support/find_item.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class NewsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        ServerFixture::clearSettings();
        // No bank here: the kinds that the start-up hooks hand over are dropped, which this scene does not need.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No test bank to register the test kind "_s));
        Misc::runQmlRegistrations();
        m_server = ServerFixture::startServer();
        m_design = std::make_unique<Services::Design>();
        m_localization = std::make_unique<Services::Localization>();
        qmlRegisterSingletonInstance("Services", 1, 0, "Design", m_design.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "Localization", m_localization.get());
        m_engine = std::make_unique<ApplicationEngine>(m_design.get());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        for (const QString &scheme : { u"http"_s, u"https"_s })
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        for (const QString &scheme : { u"http"_s, u"https"_s })
            QDesktopServices::unsetUrlHandler(scheme);
        m_engine.reset();
        delete Services::DialogSpawner::instance();
        m_localization.reset();
        m_design.reset();
        m_server.reset();
    }

    void showsThePostWithoutReachingOut()
    {
        const QString server = m_server->url().toString();
        const QString html = uR"(<h1>Big news</h1><p><img src="%1/api/news-image.png" width="40" height="40">)"
                             uR"(<a href="%1/api/news-link">Read more</a></p>)"_s.arg(server);
        m_server->setLastBlogPost({ { "updated_at"_L1, u"2026-09-21T08:00:00Z"_s }, { "title"_L1, u"Big news"_s },
            { "published_at"_L1, u"2026-09-21T07:00:00Z"_s }, { "html_content"_L1, html } });
        Services::NetworkManager network;
        Services::BlogPostFetcher fetcher(&network);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused to fetch \".*/api/news-image.png\""_s));
        // The refused image fails to load in the dialog's text, which says so.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QML Label: Protocol \"refused\" is unknown$"_s));
        // Qt Quick lays rich text out on the render thread: the first image that a text names makes the
        // engine's image reader there, which Qt cannot give the engine as its parent.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(uR"(^QObject: Cannot create children for a parent that is in a different thread\.\n)"
                               uR"(\(Parent is QQmlApplicationEngine\()"_s));
        fetcher.fetch();

        QQuickItem *overlay = item("dialogOverlay");
        QTRY_VERIFY(overlay->isVisible());
        QCOMPARE(item("dialogTitle")->property("text").toString(), u"Big news"_s);
        QQuickItem *content = item("dialogContent");
        QCOMPARE(content->property("text").toString(), html);
        QCOMPARE(content->property("textFormat").toInt(), int(Qt::RichText));
        // Rich text, not the markup: the heading and the link's text are laid out, the tags are not.
        QVERIFY(content->height() > item("dialogTitle")->height());

        waitForLayout(m_window);
        const QPoint link = linkPosition(content);
        QVERIFY2(!link.isNull(), "the link is not laid out");
        QTest::mouseClick(m_window, Qt::LeftButton, {}, content->mapToScene(link).toPoint());
        QTest::qWait(500);
        QVERIFY(m_catcher.urls.isEmpty());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().constFirst().path, u"/api/blog_posts/last"_s);
        QVERIFY(overlay->isVisible());
    }

private:
    QQuickItem *item(const char *name) const { return TestSupport::sceneItem(m_window, QLatin1String(name)); }

    // A point of the text item over the link, found through the item's own hit test.
    static QPoint linkPosition(QQuickItem *text)
    {
        for (int y = 1; y < text->height(); y += 2) {
            for (int x = 1; x < text->width(); x += 4) {
                QString link;
                QMetaObject::invokeMethod(
                    text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
                if (!link.isEmpty())
                    return { x, y };
            }
        }
        return {};
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<Services::Localization> m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    UrlCatcher m_catcher;
};

QTEST_MAIN(NewsDialogTest)
#include "news_dialog_test.moc"
