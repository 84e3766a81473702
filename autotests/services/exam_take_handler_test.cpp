#include "services/exam_take_handler.h"

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "models/exam.h"
#include "models/selection.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/app_version_decorator.h"
#include "services/network_manager.h"
#include "services/network_manager_json_request.h"
#include "services/session_id_decorator.h"
#include "support/catalogue_client.h"
#include "support/json_text.h"
#include "support/server_fixture.h"
#include "support/server_test.h"

using namespace Qt::StringLiterals;
using DevServer::RouteScript;
using TestSupport::compactJson;
using TestSupport::ServerFixture::countRequests;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

const QString examId = u"c3f2e5d4-0001-4000-8000-000000000001"_s;

struct Client : TestSupport::CatalogueClient
{
    // The base is built before the member, so the network, catalogue, session and variants whose
    // addresses go to the handler already exist, and they outlive it on destruction.
    Client()
        : examTakes(&network, &catalogue, &session, &variants)
    { }

    Services::ExamTakeHandler examTakes;
};

} // namespace

// The exam takes against the stand-in server: registration, the next test of the take, and its end.
class ExamTakeHandlerTest : public TestSupport::ServerTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // The slot hides the one of the base class, so the base has to be called by name, and
        // first: the client signs in to that server.
        ServerTest::init();
        m_client = std::make_unique<Client>();
        QVERIFY(m_client->signInAndFetch());
    }

    void cleanup()
    {
        // The reverse of init(): the client goes while the server is still there.
        m_client.reset();
        ServerTest::cleanup();
    }

    // Registered, the take hands over the catalogue's own objects for its test; once the test has a
    // result the server ends the take with status 400, and the body is logged.
    void registersFetchesTheNextTestAndEnds()
    {
        // This spy stays for both calls below; takeFirst() removes each text once checked, so the
        // next one is again at the front.
        QSignalSpy loading(&m_client->network, &Services::NetworkManager::requestLoading);
        QSignalSpy created(&m_client->examTakes, &Services::ExamTakeHandler::examTakeCreated);
        m_client->examTakes.createExamTake(examId);
        QVERIFY(created.wait());
        QCOMPARE(created.constFirst().constFirst().toString(), examId);
        QCOMPARE(m_server->examTakes().takes().size(), 1);
        QCOMPARE(lastRequest().json(), (QJsonObject { { "exam_take"_L1, QJsonObject { { "exam_id"_L1, examId } } } }));
        QCOMPARE(loading.takeFirst().constFirst().toString(), u"Registering for your exam"_s);

        QSignalSpy fetched(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFetched);
        m_client->examTakes.fetchExamTake(examId);
        QVERIFY(fetched.wait());
        QCOMPARE(loading.takeFirst().constFirst().toString(), u"Preparing for your next activity"_s);
        QCOMPARE(lastRequest().path, u"/api/exam_takes/"_s + examId);
        const QList<QVariant> next = fetched.takeFirst();
        Models::Exam *exam = m_client->catalogue.selections().constFirst()->exams().constFirst();
        QCOMPARE(next.at(0).value<Models::Exam *>(), exam);
        QCOMPARE(next.at(1).value<Models::Test *>(),
            m_client->catalogue.findTestById(TestSupport::CatalogueClient::textBankTestId()));
        auto *variant = next.at(2).value<Models::TestVariant *>();
        QVERIFY(variant);
        QCOMPARE(variant->names().value(u"en"_s).toString(), u"Default variant"_s);
        // The fourth and fifth arguments are the number of the test and the count of tests, here
        // test 1 of 1.
        QCOMPARE(next.at(3).toInt(), 1);
        QCOMPARE(next.at(4).toInt(), 1);

        // With the only test of the exam done, the next fetch has nothing left to hand out and
        // gets the 400.
        QVERIFY(sendResult(examId, variant->id()));
        QSignalSpy finished(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFinished);
        // The line must be declared before the fetch that logs it; a declared message that never
        // comes fails the test.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Exam take over: %1 .*\"exam_take_over\""_s.arg(examId)));
        m_client->examTakes.fetchExamTake(examId);
        QVERIFY(finished.wait());
        QCOMPARE(finished.constFirst().constFirst().value<Models::Exam *>(), exam);
        // The one earlier signal was taken out above, so an entry here would mean that the end was
        // also reported as a next test.
        QVERIFY(fetched.isEmpty());
    }

    // A 400 for an exam that the catalogue no longer holds ends the take with no exam.
    void endsATakeOfAnExamNoLongerOffered()
    {
        // The catalogue has no exam with this id, so the lookup finds none; the take still has to
        // end through examTakeFinished, not as a failure.
        m_server->script("GET", u"/api/exam_takes/gone"_s,
            RouteScript::reply(400, ServerFixture::errorBody(u"exam_take_over"_s, u"Over"_s)));
        QSignalSpy finished(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFinished);
        QSignalSpy failed(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFetchFailure);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Exam take over: gone "_s));
        m_client->examTakes.fetchExamTake(u"gone"_s);
        QVERIFY(finished.wait());
        QCOMPARE(finished.constFirst().constFirst().value<Models::Exam *>(), nullptr);
        QVERIFY(failed.isEmpty());
    }

    void readsTheNextTest_data()
    {
        QTest::addColumn<QJsonObject>("take");
        QTest::addColumn<bool>("hasVariant");
        QTest::addColumn<int>("testNumber");
        QTest::addColumn<int>("testCount");
        const QJsonObject known { { "exam_id"_L1, examId },
            { "test_id"_L1, TestSupport::CatalogueClient::textBankTestId() } };
        // Starts from the known take. The variant id matches nothing the client fetched, while 2
        // and 5 are whole numbers and pass through.
        QJsonObject unknownVariant = known;
        unknownVariant.insert("test_variant_id"_L1, u"not-fetched"_s);
        unknownVariant.insert("test_number"_L1, 2);
        unknownVariant.insert("test_count"_L1, 5);
        QTest::newRow("unknown variant") << unknownVariant << false << 2 << 5;
        QTest::newRow("no numbers") << known << false << -1 << -1;
        QJsonObject oddNumbers = known;
        // A number counts only as a whole JSON number: 2.5 has a fraction and "3" is text, so each
        // gives -1.
        oddNumbers.insert("test_number"_L1, 2.5);
        oddNumbers.insert("test_count"_L1, u"3"_s);
        QTest::newRow("fraction and text") << oddNumbers << false << -1 << -1;
    }

    // The scenes get what the reply names, with nulls and -1 for what this client does not know.
    void readsTheNextTest()
    {
        QFETCH(QJsonObject, take);
        QFETCH(bool, hasVariant);
        QFETCH(int, testNumber);
        QFETCH(int, testCount);
        m_server->script(
            "GET", u"/api/exam_takes/"_s + examId, RouteScript::reply(200, compactJson({ { "exam_take"_L1, take } })));
        QSignalSpy fetched(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFetched);
        m_client->examTakes.fetchExamTake(examId);
        QVERIFY(fetched.wait());
        const QList<QVariant> next = fetched.takeFirst();
        QVERIFY(next.at(0).value<Models::Exam *>());
        QVERIFY(next.at(1).value<Models::Test *>());
        QCOMPARE(next.at(2).value<Models::TestVariant *>() != nullptr, hasVariant);
        QCOMPARE(next.at(3).toInt(), testNumber);
        QCOMPARE(next.at(4).toInt(), testCount);
    }

    void reportsFailures_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("scriptedStatus");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("errorString");
        QTest::newRow("registration, server error")
            << true << examId << 500 << u"^Exam take create failure: 500 "_s << u"Server error"_s;
        QTest::newRow("registration, unknown exam")
            << true << u"no-such-exam"_s << 0 << u"^Exam take create failure: 404 "_s << u"This exam does not exist"_s;
        QTest::newRow("next test, server error")
            << false << examId << 500 << u"^Next test fetch failure: 500 "_s << u"Server error"_s;
        QTest::newRow("next test, not registered")
            << false << examId << 0 << u"^Next test fetch failure: 404 "_s << u"You are not registered for this exam"_s;
    }

    void reportsFailures()
    {
        QFETCH(bool, registration);
        QFETCH(QString, id);
        QFETCH(int, scriptedStatus);
        QFETCH(QString, warning);
        QFETCH(QString, errorString);
        // The scripted body says Internal details, while the expected text is Server error: what
        // the server writes about a 500 is not shown to the user.
        if (scriptedStatus != 0)
            m_server->script(registration ? "POST" : "GET",
                registration ? u"/api/exam_takes"_s : u"/api/exam_takes/"_s + id,
                RouteScript::reply(scriptedStatus, ServerFixture::errorBody(u"internal"_s, u"Internal details"_s)));
        // Both signals have the same signature, so one conditional expression can choose between
        // them and the check below serves both.
        QSignalSpy failed(&m_client->examTakes,
            registration ? &Services::ExamTakeHandler::examTakeCreationFailure
                         : &Services::ExamTakeHandler::examTakeFetchFailure);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        if (registration)
            m_client->examTakes.createExamTake(id);
        else
            m_client->examTakes.fetchExamTake(id);
        QVERIFY(failed.wait());
        QCOMPARE(failed.constFirst().constFirst().toString(), errorString);
    }

    // Offline, both report why; with an empty id neither does anything.
    void sendsNothingOfflineOrWithoutAnId()
    {
        QSignalSpy createFailed(&m_client->examTakes, &Services::ExamTakeHandler::examTakeCreationFailure);
        QSignalSpy fetchFailed(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFetchFailure);
        QSignalSpy created(&m_client->examTakes, &Services::ExamTakeHandler::examTakeCreated);
        QSignalSpy fetched(&m_client->examTakes, &Services::ExamTakeHandler::examTakeFetched);
        // Signing in has already made requests, so the test compares with this count instead of
        // zero.
        const qsizetype requests = m_server->requests().size();
        m_client->examTakes.createExamTake(QString());
        m_client->examTakes.fetchExamTake(QString());
        // Nothing is expected, so there is no signal to wait for; the pause gives a late one time
        // to turn up.
        QTest::qWait(100);
        QCOMPARE(createFailed.size() + fetchFailed.size() + created.size() + fetched.size(), 0);

        m_client->network.setOffline(true);
        m_client->examTakes.createExamTake(examId);
        m_client->examTakes.fetchExamTake(examId);
        const QString offline = u"Sorry, it is not possible to participate in an exam offline."_s;
        // Checked without waiting: offline, the failure is signalled before the call returns.
        QCOMPARE(createFailed.size(), 1);
        QCOMPARE(createFailed.constFirst().constFirst().toString(), offline);
        QCOMPARE(fetchFailed.size(), 1);
        QCOMPARE(fetchFailed.constFirst().constFirst().toString(), offline);
        QCOMPARE(m_server->requests().size(), requests);
    }

private:
    // Needs at least one recorded request, as constLast() must not be called on an empty list;
    // init() has made some.
    DevServer::RecordedRequest lastRequest() const { return m_server->requests().constLast(); }

    // Has the stand-in run the variant in the exam with a result, as the instance service would.
    bool sendResult(const QString &exam, const QString &testVariantId)
    {
        // The POST creates the instance and leaves the server's version of it in record. The PUT
        // sends that back, marked as finished with a score of 3 out of 4, to the path with its id.
        QJsonObject record;
        if (!exchange(Services::NetworkManager::Request::Verb::Post, u"/api/instances"_s,
                { { "instance"_L1, QJsonObject { { "exam_id"_L1, exam }, { "test_variant_id"_L1, testVariantId } } } },
                &record))
            return false;
        record.insert("finished"_L1, true);
        record.insert("score"_L1, 3);
        record.insert("max_score"_L1, 4);
        // The body holds its own copy of the record, so the reply may be written back into the
        // same variable.
        return exchange(Services::NetworkManager::Request::Verb::Put,
            u"/api/instances/"_s + record.value("id"_L1).toString(), { { "instance"_L1, record } }, &record);
    }

    // Sends one request through the client's own network manager and blocks until its reply comes,
    // for at most 10 seconds. The status is not looked at: true means answered, and instance is
    // then empty if the reply has no such object.
    bool exchange(Services::NetworkManager::Request::Verb verb, const QString &path, const QJsonObject &body,
        QJsonObject *instance)
    {
        using Request = Services::NetworkManager::Request;
        bool answered = false;
        auto request = Request::makeJson(verb, QUrl(path), QJsonDocument(body), [&](int, const QJsonDocument &reply) {
            *instance = reply.object().value("instance"_L1).toObject();
            answered = true;
        });
        request->addDecorator(Services::SessionIdDecorator::make(&m_client->session));
        request->addDecorator(Services::AppVersionDecorator::make());
        m_client->network.send(request);
        return QTest::qWaitFor([&] { return answered; }, 10000);
    }

    std::unique_ptr<Client> m_client;
};

QTEST_GUILESS_MAIN(ExamTakeHandlerTest)
#include "exam_take_handler_test.moc"
