// The main scene (packs/main/main.qml) against the stand-in server: the demo account answers a poll,
// follows its training plan into an exercise, reports a problem with that test, registers for the
// mock exam, and a newcomer writes to the support team.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "devserver/server.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/poll_handler.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"
#include "support/catalogue_client.h"
#include "support/fake_engine_lookups.h"
#include "support/find_item.h"
#include "support/main_scene.h"
#include "support/server_fixture.h"
#include "support/sum_kind.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// The services of the scenes, wired as the application wires them.
struct Client : TestSupport::CatalogueClient
{
    Client()
        : polls(&network, &session)
        , examTakes(&network, &catalogue, &session, &variants)
        , instances(&network, &catalogue, &session, &variants, &device)
        , trainings(&instances, &network, &catalogue, &session, &bank, &variants)
        , tickets(&instances, &network, &session)
    {
        QObject::connect(
            &catalogue, &Services::SelectionFetcher::selectionsFetched, &polls, &Services::PollHandler::fetchPolls);
        QObject::connect(&polls, &Services::PollHandler::pollAnswered, &polls, &Services::PollHandler::fetchPolls);
        QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &trainings,
            &Services::TrainingHandler::fetchActiveTraining);
    }

    TestSupport::SceneServices sceneServices()
    {
        TestSupport::SceneServices services = CatalogueClient::sceneServices();
        services.examTakeHandler = &examTakes;
        services.instanceHandler = &instances;
        services.pollHandler = &polls;
        services.ticketSubmitter = &tickets;
        services.trainingHandler = &trainings;
        return services;
    }

    Services::PollHandler polls;
    Services::ExamTakeHandler examTakes;
    Services::InstanceHandler instances;
    Services::TrainingHandler trainings;
    Services::TicketSubmitter tickets;
};

} // namespace

class ActivitiesSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_lookups.addKind(&m_kind, TestSupport::CatalogueClient::textBankTestId());
        m_server = ServerFixture::start();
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

    // A newcomer, not even signed in, writes to the support team.
    void letsANewcomerWriteToTheSupportTeam()
    {
        QVERIFY(!m_scene->item("pollsButton")->isVisible());
        QVERIFY(!m_scene->item("trainingButton")->isVisible());
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QVERIFY(!m_scene->item("attachScreenshotBox")->isVisible());
        QVERIFY(!m_scene->item("sendTicketButton")->isEnabled());
        m_scene->click("ticketSubjectField");
        m_scene->type(u"Password"_s);
        m_scene->click("ticketMessageArea");
        m_scene->type(u"I forgot it"_s);
        QTRY_VERIFY(m_scene->item("sendTicketButton")->isEnabled());

        // Tickets need an account: without a session the request is not sent.
        QVERIFY(ServerFixture::signIn(m_client->session));
        m_scene->click("sendTicketButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tickets().tickets().size(), 1, 10000);
        QTRY_COMPARE(m_scene->text("ticketStatusLabel"), u"Your message has been sent. Thank you!"_s);
        const DevServer::Tickets::Ticket ticket = m_server->tickets().tickets().constFirst();
        QCOMPARE(ticket.parts.size(), 4);
        QCOMPARE(ticket.value(u"ticket[subject]"_s), "Password");
        QCOMPARE(ticket.value(u"ticket[ticket_messages][0][message]"_s), "I forgot it");
        m_scene->click("closeTicketButton");
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
    }

    void answersAPoll()
    {
        QQuickItem *button = m_scene->item("pollsButton");
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 10000);
        QCOMPARE(button->property("text").toString(), u"A question for you (2)"_s);
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("pollsPanel")->isVisible());
        QCOMPARE(m_scene->text("pollQuestionLabel"), u"How did you hear about Trivola?"_s);
        QVERIFY(m_scene->item("pollFreeAnswerField")->isVisible());
        QVERIFY(!m_scene->item("sendPollAnswerButton")->isEnabled());
        m_scene->click("pollChoice1");
        m_scene->click("sendPollAnswerButton");

        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("dialogOverlay")->isVisible(), 10000);
        QCOMPARE(m_scene->text("dialogContent"), u"Thank you for your answer, and good luck!"_s);
        m_scene->click("dialogCloseButton");
        QTRY_COMPARE(m_scene->text("pollQuestionLabel"), u"When is your selection?"_s);
        QCOMPARE(button->property("text").toString(), u"A question for you (1)"_s);
        // A poll of choices only: no answer of one's own.
        QVERIFY(!m_scene->item("pollFreeAnswerField")->isVisible());
        QCOMPARE(m_server->polls().answers().constFirst().answer, u"My flight school"_s);
        m_scene->click("closePollsButton");
        QTRY_VERIFY(!m_scene->item("pollsPanel")->isVisible());
    }

    // The plan's exercises are listed; the next one is prepared and started as a training instance.
    void followsTheTrainingPlan()
    {
        QQuickItem *button = m_scene->item("trainingButton");
        QTRY_COMPARE(button->property("text").toString(), u"Your training"_s);
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("trainingPanel")->isVisible());
        QVERIFY(m_scene->item("trainingPlan")->isVisible());
        QVERIFY(!m_scene->item("newTrainingForm")->isVisible());
        QTRY_VERIFY(m_scene->item("exercise3"));
        QCOMPARE(m_scene->text("exercise1"), u"1. Reading comprehension (10:00), to do"_s);
        QCOMPARE(m_scene->text("exercise2"), u"2. Reading comprehension (Quick practice) (3:00), to do"_s);
        QVERIFY(m_scene->item("trainingSummaryLabel")
                    ->property("text")
                    .toString()
                    .startsWith(u"Airline pilot selection: 0 of 3 exercises done"_s));

        m_scene->click("continueTrainingButton");
        QTRY_VERIFY(m_scene->item("nextExerciseLabel")->isVisible());
        QCOMPARE(m_scene->text("nextExerciseLabel"), u"Exercise 1 of 3: Reading comprehension"_s);
        m_scene->click("startExerciseButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QVERIFY(!m_scene->item("trainingPanel")->isVisible());
        const QJsonObject created = m_server->instances().records().constLast().json;
        QCOMPARE(created.value("training_test_variant_id"_L1).toString(),
            m_client->trainings.training()->trainingTestVariants().constFirst()->id());
    }

    // During the test only the support team is offered, about the test, with its screenshot.
    void reportsAProblemWithTheTestOnScreen()
    {
        QVERIFY(!m_scene->item("activityButtons")->isVisible());
        QQuickItem *button = m_scene->item("reportTestProblemButton");
        QVERIFY(button->isVisible());
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QCOMPARE(m_scene->text("ticketSubjectField"), u"Issue with the test Reading comprehension"_s);
        QVERIFY(m_scene->item("attachScreenshotBox")->isVisible());
        m_scene->click("ticketMessageArea");
        m_scene->type(u"The text is cut"_s);
        m_scene->click("sendTicketButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tickets().tickets().size(), 2, 10000);
        const DevServer::Tickets::Ticket ticket = m_server->tickets().tickets().constLast();
        QCOMPARE(ticket.parts.size(), 4 + 17 + 1);
        const QImage screenshot = QImage::fromData(ticket.parts.constLast().body, "PNG");
        QCOMPARE(screenshot.size(), m_scene->window()->size() * m_scene->window()->devicePixelRatio());
        m_scene->click("closeTicketButton");

        // Back to the dashboard.
        m_client->instances.destroyInstance();
        m_scene->item("instancePanel")->setProperty("stage", u"closed"_s);
        QTRY_VERIFY(m_scene->item("activityButtons")->isVisible());
    }

    void registersForTheMockExam()
    {
        m_scene->click("examsButton");
        QTRY_VERIFY(m_scene->item("examTakesPanel")->isVisible());
        QVERIFY(m_scene->text("examLabel0").startsWith(u"Mock selection exam, from "_s));
        m_scene->click("registerExamButton0");
        QTRY_COMPARE_WITH_TIMEOUT(
            m_scene->text("nextExamTestLabel"), u"Mock selection exam, test 1 of 1: Reading comprehension"_s, 10000);
        QCOMPARE(m_scene->text("examStatusLabel"), QString());
        QCOMPARE(m_server->examTakes().takes().size(), 1);
        m_scene->click("closeExamTakesButton");
    }

private:
    TestSupport::FakeEngineLookups m_lookups;
    TestSupport::SumKind m_kind { QUuid::fromString(TestSupport::CatalogueClient::textBankTestId()) };
    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(ActivitiesSceneTest)
#include "activities_scene_test.moc"
