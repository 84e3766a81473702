/*
 * Checks when the last news post is fetched, shown as a dialog and remembered. A test sets the
 * post or the reply on a local server, lets the fetcher ask for it, and counts the signals of the
 * shared dialog spawner. The update time of a shown post is kept under the settings key "b", and a
 * post is shown again only if its time is later than that. Failures and posts without a usable
 * time show nothing and leave the key unset.
 */
#include "services/blog_post_fetcher.h"

#include <memory>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "misc/settings.h"
#include "services/dialog_data.h"
#include "services/dialog_spawner.h"
#include "support/server_client.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using Services::DialogSpawner;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// Builds a post in the server's format. An undefined update time leaves the key out altogether,
// while a null one is sent as null, so callers can test both cases.
QJsonObject post(const QJsonValue &updatedAt, const QString &title = u"News"_s)
{
    QJsonObject post { { "title"_L1, title }, { "published_at"_L1, u"2026-09-19T16:45:00Z"_s },
        { "html_content"_L1, u"<p>Read <a href=\"https://example.invalid/\">more</a></p>"_s } };
    if (!updatedAt.isUndefined())
        post.insert("updated_at"_L1, updatedAt);
    return post;
}

} // namespace

// The news post against the stand-in server: shown once, again when it was updated, never without a date.
class BlogPostFetcherTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        ServerTest::init();
        // The fetcher is given a pointer to the client's network, so the client has to be created
        // first and, in cleanup, destroyed last.
        m_client = std::make_unique<TestSupport::ServerClient>();
        m_fetcher = std::make_unique<Services::BlogPostFetcher>(&m_client->network);
    }

    void cleanup()
    {
        m_fetcher.reset();
        m_client.reset();
        // The spawner is shared by the whole process. Deleting it keeps a dialog left open by one
        // test from reaching the next.
        delete DialogSpawner::instance();
        ServerTest::cleanup();
    }

    // Needs no session: the news is fetched by itself, and the demo data has a post.
    void showsTheLastPostOnce()
    {
        QSignalSpy shown(DialogSpawner::instance(), &DialogSpawner::needShowDialog);
        fetch();
        QTRY_COMPARE(shown.size(), 1);
        const Services::DialogData *dialog = DialogSpawner::instance()->currentDialogData();
        QCOMPARE(dialog->title(), u"Training plans are here"_s);
        QVERIFY(dialog->content().startsWith(u"<p>A <b>training plan</b>"_s));
        QVERIFY(dialog->contentIsHtml());
        const QDateTime published = QDateTime::fromString(u"2026-09-20T08:00:00.000Z"_s, Qt::ISODateWithMs);
        // The reader's date and time of day, without seconds or a time zone.
        const QDateTime local = published.toLocalTime();
        QVERIFY(dialog->subtitle().startsWith(QLocale().toString(local.date(), QLocale::LongFormat) + u", "_s));
        QVERIFY(dialog->subtitle().contains(QString::number(local.time().hour())));
        // A time with seconds would contain ":00:", as in 10:00:00, because the post was published
        // on the full hour.
        QVERIFY(!dialog->subtitle().contains(u":00:"_s));
        QVERIFY(!dialog->subtitle().contains(local.timeZoneAbbreviation()));
        // The time remembered is that of the update, 08:30, and not the 08:00 of the publication
        // shown in the dialog.
        QCOMPARE(Misc::Settings().value(u"b"_s).toDateTime(),
            QDateTime::fromString(u"2026-09-20T08:30:00.000Z"_s, Qt::ISODateWithMs));
        // Closes the dialog, so that one still open cannot be the reason why the next fetch shows
        // nothing.
        emit DialogSpawner::instance()->currentDialogData()->closed();

        fetch();
        settle();
        QCOMPARE(shown.size(), 1);
        // Another run of the program remembers it too.
        m_fetcher = std::make_unique<Services::BlogPostFetcher>(&m_client->network);
        // The new fetcher has no memory of its own, so only the saved time can keep the post from
        // being shown a second time.
        fetch();
        settle();
        QCOMPARE(shown.size(), 1);
        const DevServer::RecordedRequest request = m_server->requests().constLast();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, u"/api/blog_posts/last"_s);
        QVERIFY(request.body.isEmpty());
    }

    void showsAnUpdatedPostAgain_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("later") << u"2026-09-22T08:00:00Z"_s << true;
        // Milliseconds count: 08:00:00.001 is later than the remembered 08:00:00.000.
        QTest::newRow("a millisecond later") << u"2026-09-21T08:00:00.001Z"_s << true;
        // Moments are compared, not texts: 10:00 at +02:00 is 08:00 UTC, the time already
        // remembered.
        QTest::newRow("same, in another zone") << u"2026-09-21T10:00:00+02:00"_s << false;
        QTest::newRow("earlier") << u"2026-09-20T08:00:00Z"_s << false;
        QTest::newRow("unreadable") << u"yesterday"_s << false;
    }

    void showsAnUpdatedPostAgain()
    {
        QFETCH(QString, next);
        QFETCH(bool, shownAgain);
        QSignalSpy shown(DialogSpawner::instance(), &DialogSpawner::needShowDialog);
        m_server->setLastBlogPost(post(u"2026-09-21T08:00:00Z"_s, u"First"_s));
        fetch();
        QTRY_COMPARE(shown.size(), 1);
        emit DialogSpawner::instance()->currentDialogData()->closed();

        m_server->setLastBlogPost(post(next, u"Second"_s));
        fetch();
        // An expected dialog is waited for as long as it needs. The pause after it then leaves
        // room for one too many, so the exact count below holds in both cases.
        if (shownAgain)
            QTRY_COMPARE(shown.size(), 2);
        settle();
        QCOMPARE(shown.size(), shownAgain ? 2 : 1);
        if (shownAgain)
            QCOMPARE(DialogSpawner::instance()->currentDialogData()->title(), u"Second"_s);
    }

    void neverShowsAPostWithoutADate_data()
    {
        QTest::addColumn<QJsonValue>("updatedAt");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        // A number is not taken as a count of seconds since the epoch. Only a date written as text
        // is usable.
        QTest::newRow("a number") << QJsonValue(1790000000);
        QTest::newRow("unreadable") << QJsonValue(u"2026-13-45T99:00:00Z"_s);
    }

    void neverShowsAPostWithoutADate()
    {
        QFETCH(QJsonValue, updatedAt);
        QSignalSpy shown(DialogSpawner::instance(), &DialogSpawner::needShowDialog);
        m_server->setLastBlogPost(post(updatedAt));
        fetch();
        settle();
        QCOMPARE(shown.size(), 0);
        // The key must stay unset, so that the same post can still be shown once the server gives
        // it a proper date.
        QVERIFY(!Misc::Settings().contains(u"b"_s));
    }

    // Nothing to show and nothing to report: the news is never worth an error.
    void passesFailuresSilently_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("no post yet") << QByteArray() << 404;
        QTest::newRow("server error") << QByteArray(R"({"errors":[]})") << 500;
        QTest::newRow("no post in the reply") << QByteArray("{}") << 200;
        QTest::newRow("not JSON") << QByteArray("<html></html>") << 200;
    }

    void passesFailuresSilently()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QSignalSpy shown(DialogSpawner::instance(), &DialogSpawner::needShowDialog);
        // The row without an answer clears the post on the server, which then replies by its own
        // rules. The other rows replace the reply of that path with a scripted one.
        if (answer.isEmpty())
            m_server->setLastBlogPost({});
        else
            m_server->script("GET", u"/api/blog_posts/last"_s, DevServer::RouteScript::reply(status, answer));
        fetch();
        settle();
        QCOMPARE(shown.size(), 0);
        QVERIFY(!Misc::Settings().contains(u"b"_s));
    }

    void sendsNothingOffline()
    {
        m_client->network.setOffline(true);
        // Calls the fetcher directly, because the helper below waits for a request and here none
        // may be sent.
        m_fetcher->fetch();
        settle();
        QVERIFY(m_server->requests().isEmpty());
    }

private:
    // Starts a fetch and returns once the server has one more request than before. The reply may
    // still be on its way, so callers wait for the signal or settle. A failed check returns only
    // from this helper: the test is marked as failed but goes on.
    void fetch()
    {
        const qsizetype before = m_server->requests().size();
        m_fetcher->fetch();
        QVERIFY(ServerFixture::waitForRequests(*m_server, before + 1));
    }

    // The fetcher reports nothing and the dialog queue only what it shows: a dialog that does not come
    // is given time to come.
    static void settle() { QTest::qWait(300); }

    // Declared before the fetcher, so that the fetcher is also destroyed first if the members go
    // with the test object.
    std::unique_ptr<TestSupport::ServerClient> m_client;
    std::unique_ptr<Services::BlogPostFetcher> m_fetcher;
};

QTEST_MAIN(BlogPostFetcherTest)
#include "blog_post_fetcher_test.moc"
