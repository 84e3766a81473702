// The news post in the project's main scene (packs/main/main.qml): its HTML is shown as rich text, and
// neither a link in it nor an image it names reaches the network.
#include <memory>

#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "devserver/server.h"
#include "misc/startup_hooks.h"
#include "services/blog_post_fetcher.h"
#include "services/network_manager.h"
#include "support/main_scene.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"
#include "support/url_catcher.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

class NewsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        // No bank here: the kinds that the start-up hooks hand over are dropped, which this scene does not need.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No test bank to register the test kind "_s));
        Misc::runQmlRegistrations();
        m_server = ServerFixture::start();
        m_scene = std::make_unique<TestSupport::MainScene>();
        QVERIFY(m_scene->load());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_scene.reset();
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

        QQuickItem *overlay = m_scene->item("dialogOverlay");
        QTRY_VERIFY(overlay->isVisible());
        QCOMPARE(m_scene->text("dialogTitle"), u"Big news"_s);
        QQuickItem *content = m_scene->item("dialogContent");
        QCOMPARE(content->property("text").toString(), html);
        QCOMPARE(content->property("textFormat").toInt(), int(Qt::RichText));
        // Rich text, not the markup: the heading and the link's text are laid out, the tags are not.
        QVERIFY(content->height() > m_scene->item("dialogTitle")->height());

        m_scene->waitForLayout();
        const QPoint link = linkPosition(content);
        QVERIFY2(!link.isNull(), "the link is not laid out");
        QTest::mouseClick(m_scene->window(), Qt::LeftButton, {}, content->mapToScene(link).toPoint());
        QTest::qWait(500);
        QVERIFY(m_catcher.urls.isEmpty());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().constFirst().path, u"/api/blog_posts/last"_s);
        QVERIFY(overlay->isVisible());
    }

private:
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
    std::unique_ptr<TestSupport::MainScene> m_scene;
    TestSupport::UrlCatcher m_catcher;
};

QTEST_MAIN(NewsDialogTest)
#include "news_dialog_test.moc"
