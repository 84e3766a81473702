#include "services/poll_handler.h"

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "models/poll.h"
#include "services/dialog_data.h"
#include "services/dialog_spawner.h"
#include "services/network_manager.h"
#include "support/catalogue_client.h"
#include "support/deferred_deletions.h"
#include "support/ids_of.h"
#include "support/json_text.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using DevServer::RouteScript;
using TestSupport::compactJson;
using TestSupport::idsOf;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// The catalogue's services with the polls, wired as the application wires them.
struct Client : TestSupport::CatalogueClient
{
    // The network and session come from the base class, so they are constructed before the polls
    // that point to them and destroyed after them.
    Client()
        : polls(&network, &session)
    {
        QObject::connect(
            &catalogue, &Services::SelectionFetcher::selectionsFetched, &polls, &Services::PollHandler::fetchPolls);
        // pollAnswered comes for a refused answer too, so this connection also refetches after a
        // 422 or a 500. A dropped connection does not emit it, and no fetch follows.
        QObject::connect(&polls, &Services::PollHandler::pollAnswered, &polls, &Services::PollHandler::fetchPolls);
    }

    Services::PollHandler polls;
};

} // namespace

// The polls against the stand-in server: fetched after the catalogue, answered, thanked, fetched again.
class PollHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // The base class goes first here and last in cleanup(), so the client lives entirely
        // within the base's setup.
        ServerTest::init();
        m_client = std::make_unique<Client>();
    }

    void cleanup()
    {
        m_client.reset();
        // The spawner outlives the client. Without this, the thanks shown in one test would still
        // be the current dialog in a later one that expects none.
        delete Services::DialogSpawner::instance();
        ServerTest::cleanup();
    }

    void fetchesThePollsAfterTheCatalogue()
    {
        // The spy has to exist before signing in, since the fetch is started by the catalogue's
        // signal and not by a call in this test.
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        QVERIFY(m_client->signInAndFetch());
        // The catalogue can be there before the polls are, so this keeps the event loop running
        // until their signal has come.
        QTRY_COMPARE(fetched.size(), 1);
        const QList<Models::Poll *> &polls = m_client->polls.polls();
        QCOMPARE(idsOf(polls), (QStringList { u"poll-heard-of"_s, u"poll-selection-date"_s }));
        QCOMPARE(polls.at(0)->question(), u"How did you hear about Trivola?"_s);
        QVERIFY(polls.at(0)->allowFreeAnswer());
        // The demo's second poll has no "allow_free_answer".
        QVERIFY(!polls.at(1)->allowFreeAnswer());
        QCOMPARE(polls.at(1)->choices(),
            (QStringList { u"Within a month"_s, u"Within six months"_s, u"Later"_s, u"I do not know yet"_s }));
        // One request shows that the connection in Client fetched the polls, and did so only once.
        QCOMPARE(countRequests(*m_server, "GET", u"/api/polls"_s), 1);
        // The session's request came after the catalogue's.
        const QList<DevServer::RecordedRequest> requests = m_server->requests();
        QCOMPARE(requests.constLast().path, u"/api/polls"_s);
        QVERIFY(requests.constLast().body.isEmpty());
    }

    // Thanked with a dialog, then fetched again: the answered poll is no longer offered. The polls of
    // the first list stay valid until the event loop has run.
    void thanksForAnAnswerAndFetchesAgain()
    {
        signInAndFetch();
        // A QPointer turns null when its object is destroyed, which lets the test see when the old
        // poll goes: still set after the refetch, null once the deferred deletions have run.
        QPointer<Models::Poll> answered = m_client->polls.polls().constFirst();
        QSignalSpy answeredSpy(&m_client->polls, &Services::PollHandler::pollAnswered);
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        m_client->polls.sendAnswer(answered, u"My flight school"_s);
        // One wait covers the whole chain: the answer is posted, its reply emits pollAnswered,
        // that starts the second fetch, and the new list emits pollsFetched.
        QVERIFY(fetched.wait());
        QCOMPARE(answeredSpy.size(), 1);
        QCOMPARE(idsOf(m_client->polls.polls()), QStringList { u"poll-selection-date"_s });
        QVERIFY(answered);
        TestSupport::runDeferredDeletions();
        QVERIFY(!answered);

        QCOMPARE(m_server->polls().answers().size(), 1);
        QCOMPARE(m_server->polls().answers().constFirst().pollId, u"poll-heard-of"_s);
        QCOMPARE(m_server->polls().answers().constFirst().answer, u"My flight school"_s);
        const Services::DialogData *dialog = Services::DialogSpawner::instance()->currentDialogData();
        QVERIFY(dialog);
        QCOMPARE(dialog->content(), u"Thank you for your answer, and good luck!"_s);
        QVERIFY(!dialog->contentIsHtml());
    }

    // The poll's id is in the path, the answer alone in the body.
    void answersAtThePathOfThePoll()
    {
        // Set before signing in, so that the first fetch already brings p1 and not the demo's
        // polls. It has no choices to pick from and takes a free answer.
        m_server->polls().setPolls({ QJsonObject { { "id"_L1, u"p1"_s }, { "question"_L1, u"Ready?"_s },
            { "allow_free_answer"_L1, true }, { "choices"_L1, QJsonArray() } } });
        signInAndFetch();
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        // The accented letter checks that text beyond ASCII reaches the server unchanged.
        m_client->polls.sendAnswer(m_client->polls.polls().constFirst(), u"Yes, très"_s);
        QVERIFY(fetched.wait());
        QCOMPARE(countRequests(*m_server, "POST", u"/api/polls/p1/answer"_s), 1);
        const QList<DevServer::RecordedRequest> requests = m_server->requests();
        // The count checked above ends the test if the request is missing, so the search finds one
        // and its result can be dereferenced.
        const auto answer = std::ranges::find(requests, u"/api/polls/p1/answer"_s, &DevServer::RecordedRequest::path);
        QCOMPARE(answer->json(), (QJsonObject { { "answer"_L1, u"Yes, très"_s } }));
        QVERIFY(m_client->polls.polls().isEmpty());
    }

    void refusedAnswerStillRefetches_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("scripted");
        QTest::newRow("not one of the choices") << u"Tomorrow"_s << 422 << QByteArray();
        QTest::newRow("server error") << u"Later"_s << 500
                                      << compactJson({ { "errors"_L1,
                                             QJsonArray { QJsonObject {
                                                 { "code"_L1, u"internal"_s }, { "message"_L1, u"Oops"_s } } } } });
    }

    // No thanks, but the list is fetched again all the same.
    void refusedAnswerStillRefetches()
    {
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, scripted);
        signInAndFetch();
        if (!scripted.isEmpty())
            m_server->script("POST", u"/api/polls/poll-selection-date/answer"_s, RouteScript::reply(status, scripted));
        QSignalSpy answered(&m_client->polls, &Services::PollHandler::pollAnswered);
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        // An expected message that does not come fails the test, so these lines also require the
        // log to hold the status and then the reply's body. The body is indented JSON over several
        // lines, hence the option that lets the dot match line breaks.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^pollAnswerFailure %1$"_s.arg(status)));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^\\{\\n.*\"errors\""_s, QRegularExpression::DotMatchesEverythingOption));
        // The second poll is poll-selection-date, the one whose answer path is scripted above.
        m_client->polls.sendAnswer(m_client->polls.polls().at(1), answer);
        QVERIFY(fetched.wait());
        QCOMPARE(answered.size(), 1);
        // One fetch followed the catalogue and one the refused answer. The server stored no
        // answer, so both polls are offered again.
        QCOMPARE(countRequests(*m_server, "GET", u"/api/polls"_s), 2);
        QCOMPARE(idsOf(m_client->polls.polls()), (QStringList { u"poll-heard-of"_s, u"poll-selection-date"_s }));
        QVERIFY(m_server->polls().answers().isEmpty());
        QVERIFY(!Services::DialogSpawner::instance()->currentDialogData());
    }

    void readsAnEmptyOrMissingList_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("empty") << compactJson({ { "polls"_L1, QJsonArray() } });
        // The list has an element, but under another key: it must count as no polls, not as an
        // error.
        QTest::newRow("no polls") << compactJson(
            { { "surveys"_L1, QJsonArray { QJsonObject { { "id"_L1, u"x"_s } } } } });
    }

    void readsAnEmptyOrMissingList()
    {
        QFETCH(QByteArray, reply);
        signInAndFetch();
        // Starting from two polls makes the final check mean something: the empty reply has
        // replaced a list that was there.
        QCOMPARE(m_client->polls.polls().size(), 2);
        m_server->script("GET", u"/api/polls"_s, RouteScript::reply(200, reply));
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        m_client->polls.fetchPolls();
        QVERIFY(fetched.wait());
        QVERIFY(m_client->polls.polls().isEmpty());
    }

    // One poll of another shape costs only itself: a warning each, the good ones kept in the server's order.
    void leavesOutPollsOfAnotherShape()
    {
        signInAndFetch();
        // Seven elements, counted from 0 in the warnings by their place in the reply: 0, 2, 3, 4
        // and 5 are left out, which keeps 1 (p1) and 6 (p6). A missing "choices" is accepted, as
        // p6 shows, whereas one entry that is not text costs p3 as a whole.
        m_server->script("GET", u"/api/polls"_s,
            RouteScript::reply(200, R"({"polls": [null, {"id": "p1", "question": "Ready?", "choices": ["Yes"]},
                {"id": "p2", "question": null}, {"id": "p3", "question": "Sure?", "choices": ["Yes", 2]},
                {"id": "p4", "question": "Free?", "allow_free_answer": "yes"}, "p5",
                {"id": "p6", "question": "Again?"}]})"));
        for (const char *defect : { "Element 0 left out: null, not an object",
                 "Element 2 left out: question is null, not text", "Element 3 left out: choices[1]: not text",
                 "Element 4 left out: allow_free_answer is text, not a boolean",
                 "Element 5 left out: text, not an object" })
            QTest::ignoreMessage(QtWarningMsg, defect);
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        m_client->polls.fetchPolls();
        QVERIFY(fetched.wait());
        QCOMPARE(idsOf(m_client->polls.polls()), (QStringList { u"p1"_s, u"p6"_s }));
        QCOMPARE(m_client->polls.polls().constFirst()->choices(), QStringList { u"Yes"_s });
    }

    // A failed fetch still emits pollsFetched, and the two polls held before are dropped rather
    // than kept as stale ones.
    void failedFetchEmptiesTheList()
    {
        signInAndFetch();
        m_server->script("GET", u"/api/polls"_s,
            RouteScript::reply(500,
                compactJson({ { "errors"_L1,
                    QJsonArray { QJsonObject { { "code"_L1, u"internal"_s }, { "message"_L1, u"Oops"_s } } } } })));
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        QTest::ignoreMessage(QtWarningMsg, "pollsFetchFailure 500");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\"Oops\""_s));
        m_client->polls.fetchPolls();
        QVERIFY(fetched.wait());
        QVERIFY(m_client->polls.polls().isEmpty());
    }

    // Offline, without a session, or without a poll, nothing is sent and nothing changes.
    void sendsNothingWithoutAWayToTheServer()
    {
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        QSignalSpy answered(&m_client->polls, &Services::PollHandler::pollAnswered);
        // Nobody has signed in yet, so this is the case without a session.
        m_client->polls.fetchPolls();

        signInAndFetch();
        const qsizetype requests = m_server->requests().size();
        // Drops the signal of the fetch that signing in caused, so that the spy counts only what
        // follows.
        fetched.clear();
        QTest::ignoreMessage(QtWarningMsg, "No poll to answer");
        m_client->polls.sendAnswer(nullptr, u"A friend"_s);
        // From here on there is a session and a valid poll, so being offline is the only thing
        // that stops the two calls.
        m_client->network.setOffline(true);
        m_client->polls.fetchPolls();
        m_client->polls.sendAnswer(m_client->polls.polls().constFirst(), u"A friend"_s);
        // No signal is expected that could be waited for, so a fixed time gives a wrongly sent
        // request the chance to arrive before the count.
        QTest::qWait(200);
        QCOMPARE(m_server->requests().size(), requests);
        QVERIFY(fetched.isEmpty());
        QVERIFY(answered.isEmpty());
        // Unlike a fetch that fails at the server, one that is never sent leaves the list as it
        // was.
        QCOMPARE(m_client->polls.polls().size(), 2);
    }

    // The answer has no loading message: a dropped connection is no error for the user, and nothing follows.
    // No answer came, whether or not the server took it: the log hears of it, the answer went on the wire
    // once and the server holds it at most once.
    void dropsATransportFailureSilently_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("closed before the server took it") << false;
        QTest::newRow("closed after") << true;
    }

    void dropsATransportFailureSilently()
    {
        QFETCH(bool, applied);
        signInAndFetch();
        const QString path = u"/api/polls/poll-heard-of/answer"_s;
        // Both scripts end without a reply. They differ in whether the server has stored the
        // answer by then, which the last check tells apart: 1 if applied, else 0.
        m_server->script("POST", path, applied ? RouteScript::appliedThenDropped() : RouteScript::droppedConnection());
        QSignalSpy answered(&m_client->polls, &Services::PollHandler::pollAnswered);
        QSignalSpy networkError(&m_client->network, &Services::NetworkManager::networkError);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No answer to \"POST\""_s));
        m_client->polls.sendAnswer(m_client->polls.polls().constFirst(), u"A friend"_s);
        // Long enough for a repeated POST or a refetch to show up in the counts below, where the
        // only GET is the one from signing in.
        QTest::qWait(500);
        QVERIFY(answered.isEmpty());
        QVERIFY(networkError.isEmpty());
        QCOMPARE(countRequests(*m_server, "GET", u"/api/polls"_s), 1);
        QCOMPARE(countRequests(*m_server, "POST", path), 1);
        QCOMPARE(m_server->polls().answers().size(), applied ? 1 : 0);
    }

private:
    void signInAndFetch()
    {
        // A spy of its own, waited on to the end, keeps this first fetch out of the spies that
        // tests create after the call.
        QSignalSpy fetched(&m_client->polls, &Services::PollHandler::pollsFetched);
        QVERIFY(m_client->signInAndFetch());
        QTRY_COMPARE(fetched.size(), 1);
    }

    std::unique_ptr<Client> m_client;
};

// A QCoreApplication is enough, as the tests need an event loop but no display. The moc output is
// included below because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(PollHandlerTest)
#include "poll_handler_test.moc"
