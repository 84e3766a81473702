// The window's own parts (packs/main/main.qml and its header and sign-in card) against the stand-in server:
// signing in by keyboard alone, the offline indicator that follows the push channel, nothing of the account
// left on screen after a sign-out or an expired session, and a layout that fits from 800x600 up.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "devserver/server.h"
#include "support/account_client.h"
#include "support/main_scene.h"
#include "support/scene_geometry.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

using Client = TestSupport::AccountClient;

// The texts that a person sees: every visible item's text, not empty.
QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return texts;
    if (const QString text = item->property("text").toString(); !text.isEmpty())
        texts.append(text);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        texts.append(visibleTexts(child));
    return texts;
}

} // namespace

class SignOutSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        // No news post over the scene.
        m_server->setLastBlogPost({});
        m_client = std::make_unique<Client>();
        // Without the test pack the text bank kind has no questions, which does not matter here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open .*questions.txt"_s));
        QVERIFY(m_client->loadKinds());
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        m_client->tickets.setMainWindowProvider([this] { return m_scene->window(); });
        QVERIFY(m_scene->load());
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_scene.reset();
        m_client.reset();
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
    }

    // Empty fields are named without asking the server; then Tab and Enter alone sign in.
    void signsInByKeyboardAlone()
    {
        m_scene->tabTo("emailField");
        m_scene->press(Qt::Key_Return);
        QCOMPARE(m_scene->text("statusLabel"), u"Enter your e-mail address."_s);
        m_scene->type(DevServer::Server::demoMail());
        m_scene->press(Qt::Key_Return);
        QCOMPARE(m_scene->text("statusLabel"), u"Enter your password."_s);
        QVERIFY(m_scene->item("passwordField")->hasActiveFocus());
        QCOMPARE(ServerFixture::countRequests(*m_server, "POST", u"/api/sessions"_s), 0);

        m_scene->type(DevServer::Server::demoPassword());
        m_scene->press(Qt::Key_Tab);
        QVERIFY(m_scene->item("autoLoginBox")->hasActiveFocus());
        m_scene->press(Qt::Key_Tab);
        QVERIFY(m_scene->item("signInButton")->hasActiveFocus());
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("accountLabel"), u"Signed in as Demo Pilot"_s, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->variants.testVariants().isEmpty(), 10000);
        QVERIFY(!m_scene->item("signInPanel")->isVisible());
        QVERIFY(!m_scene->item("welcomeLabel")->isVisible());
    }

    // The header says so while the push channel is down, and stops once it is back.
    void showsOfflineWhileThePushChannelIsDown()
    {
        QQuickItem *indicator = m_scene->item("offlineIndicator");
        QTRY_VERIFY(m_client->socket.connected());
        QVERIFY(!indicator->isVisible());

        // A message past a megabyte makes the client close the channel.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^The push channel closed: 1009 "_s));
        m_server->pushChannel().sendText(QString(2 * 1024 * 1024, u'x'));
        QTRY_VERIFY(indicator->isVisible());
        QCOMPARE(indicator->property("text").toString(), u"Offline"_s);
        // The account block stays as it was, and where it was.
        const QPointF account = m_scene->item("accountLabel")->mapToScene({});
        QCOMPARE(m_scene->text("accountLabel"), u"Signed in as Demo Pilot"_s);

        m_client->network.setOffline(true);
        QVERIFY(indicator->isVisible());
        m_client->network.setOffline(false);
        QTRY_VERIFY(m_client->socket.connected());
        QTRY_VERIFY(!indicator->isVisible());
        QCOMPARE(m_scene->item("accountLabel")->mapToScene({}).y(), account.y());
    }

    // The server goes away while the program works online, and comes back: "Offline" shows meanwhile and goes
    // once the push channel is open again, without anything asked of the user.
    void clearsOfflineOnceTheServerIsBack()
    {
        QQuickItem *indicator = m_scene->item("offlineIndicator");
        QTRY_VERIFY(m_client->socket.connected());
        const quint16 port = quint16(m_server->url().port());
        m_server->stop();
        QTRY_VERIFY(indicator->isVisible());
        QVERIFY(!m_client->network.offline());
        QCOMPARE(m_server->listen(port), port);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->socket.connected(), 15000);
        QTRY_VERIFY(!indicator->isVisible());
    }

    void leavesNothingOfTheAccount_data()
    {
        QTest::addColumn<bool>("expires");
        QTest::addColumn<QString>("status");
        QTest::newRow("sign-out") << false << u"Signed out"_s;
        QTest::newRow("expired session") << true << u"Your session has expired. Sign in again to go on."_s;
    }

    void leavesNothingOfTheAccount()
    {
        QFETCH(bool, expires);
        QFETCH(QString, status);
        if (!m_client->session.user())
            QVERIFY(ServerFixture::signIn(m_client->session));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->polls.polls().isEmpty() && m_client->trainings.training(), 10000);
        QTRY_VERIFY(m_scene->item("pollsButton")->isVisible());
        QVERIFY(visibleTexts(m_scene->window()->contentItem()).join(u'\n').contains(u"Reading comprehension"_s));

        if (expires) {
            m_server->expireSession(m_client->session.sessionId());
            QTest::ignoreMessage(QtInfoMsg, "The current session has expired");
            m_client->polls.fetchPolls();
        } else {
            m_scene->click("signOutButton");
        }
        QTRY_COMPARE(m_scene->text("statusLabel"), status);
        // The status follows the language.
        if (!expires) {
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
            m_scene->localization().setDesiredLocaleName(u"fr"_s);
            QCOMPARE(m_scene->text("statusLabel"), u"Déconnecté"_s);
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
            m_scene->localization().setDesiredLocaleName(u"en"_s);
            QCOMPARE(m_scene->text("statusLabel"), status);
        }
        QVERIFY(m_scene->item("signInPanel")->isVisible());
        QVERIFY(m_scene->item("emailField")->hasActiveFocus() || m_scene->item("passwordField")->hasActiveFocus());
        m_scene->waitForLayout();
        const QString shown = visibleTexts(m_scene->window()->contentItem()).join(u'\n');
        for (const QString &old : { u"Demo Pilot"_s, u"Reading comprehension"_s, u"My exam rehearsal"_s,
                 u"Airline pilot selection"_s, u"A question for you"_s, u"Your training"_s, u"Mock exams"_s })
            QVERIFY2(!shown.contains(old), qPrintable(old + u" is still shown:\n"_s + shown));
        // The sign-in card lies over nothing.
        const QStringList defects = TestSupport::layoutDefects(m_scene->window());
        QVERIFY2(defects.filter(u"signInPanel"_s).isEmpty() && defects.filter(u"welcomeLabel"_s).isEmpty(),
            qPrintable(defects.join(u'\n')));
    }

    // The window's own parts, signed out and signed in, at the smallest size and a common one.
    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1280x720") << QSize(1280, 720);
    }

    void fitsTheWindow()
    {
        QFETCH(QSize, size);
        m_scene->resize(size);
        if (m_client->session.user())
            m_scene->click("signOutButton");
        QTRY_VERIFY(m_scene->item("signInPanel")->isVisible());
        QVERIFY2(ownDefects().isEmpty(), qPrintable(ownDefects().join(u'\n')));
        m_scene->window()->grabWindow().save(u"/tmp/h1-signed-out-%1x%2.png"_s.arg(size.width()).arg(size.height()));

        QVERIFY(ServerFixture::signIn(m_client->session));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->variants.testVariants().isEmpty(), 10000);
        QVERIFY2(ownDefects().isEmpty(), qPrintable(ownDefects().join(u'\n')));
        m_scene->window()->grabWindow().save(u"/tmp/h1-signed-in-%1x%2.png"_s.arg(size.width()).arg(size.height()));
    }

private:
    // The defects that name a part of the window's own.
    QStringList ownDefects() const
    {
        m_scene->waitForLayout();
        static const QRegularExpression own(
            u"header|titleLabel|offlineIndicator|accountLabel|signOutButton|language|welcomeLabel|signIn|emailField|"
            "passwordField|autoLoginBox|statusLabel"_s);
        return TestSupport::layoutDefects(m_scene->window()).filter(own);
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(SignOutSceneTest)
#include "sign_out_scene_test.moc"
