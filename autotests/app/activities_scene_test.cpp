// The main scene (packs/main/main.qml) against the stand-in server: the demo account answers a poll,
// follows its training plan into an exercise, reports a problem with that test, registers for the
// mock exam, and a newcomer writes to the support team.
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/application_engine.h"
#include "support/scene_click.h"
#include "devserver/server.h"
#include "misc/startup_hooks.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "services/catalogue_fixture.h"
#include "services/design.h"
#include "services/dialog_spawner.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/localization.h"
#include "services/poll_handler.h"
#include "services/server_fixture.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"
#include "support/fake_engine_lookups.h"
#include "support/find_item.h"
#include "support/sum_kind.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;

namespace {

// The services of the scenes, wired as the application wires them.
struct Client : CatalogueFixture::Client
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
        ServerFixture::clearSettings();
        m_lookups.addTest(CatalogueFixture::textBankTestId, QUuid::fromString(CatalogueFixture::textBankTestId));
        m_lookups.addKind(&m_kind);
        m_server = ServerFixture::startServer();
        m_client = std::make_unique<Client>();
        // The start-up hooks queue the test kinds in the bank: the catalogue waits for their load.
        Misc::runQmlRegistrations();
        // Without the test pack the text bank kind has no questions, which does not matter here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open .*questions.txt"_s));
        QSignalSpy loaded(&m_client->bank, &Services::TestBank::loaded);
        m_client->bank.load();
        QVERIFY(loaded.wait());
        m_design = std::make_unique<Services::Design>();
        m_localization = std::make_unique<Services::Localization>();
        qmlRegisterSingletonInstance("Services", 1, 0, "Design", m_design.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "DeviceHandler", &m_client->device);
        qmlRegisterSingletonInstance("Services", 1, 0, "ExamTakeHandler", &m_client->examTakes);
        qmlRegisterSingletonInstance("Services", 1, 0, "InstanceHandler", &m_client->instances);
        qmlRegisterSingletonInstance("Services", 1, 0, "Localization", m_localization.get());
        qmlRegisterSingletonInstance("Services", 1, 0, "NetworkManager", &m_client->network);
        qmlRegisterSingletonInstance("Services", 1, 0, "PollHandler", &m_client->polls);
        qmlRegisterSingletonInstance("Services", 1, 0, "SelectionFetcher", &m_client->catalogue);
        qmlRegisterSingletonInstance("Services", 1, 0, "SessionHandler", &m_client->session);
        qmlRegisterSingletonInstance("Services", 1, 0, "TestBank", &m_client->bank);
        qmlRegisterSingletonInstance("Services", 1, 0, "TestVariantHandler", &m_client->variants);
        qmlRegisterSingletonInstance("Services", 1, 0, "TicketSubmitter", &m_client->tickets);
        qmlRegisterSingletonInstance("Services", 1, 0, "TrainingHandler", &m_client->trainings);
        m_engine = std::make_unique<ApplicationEngine>(m_design.get());
        m_client->tickets.setMainWindowProvider([this] { return m_engine->mainWindow(); });
        m_localization->setQmlEngine(m_engine.get());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
        m_localization->setDesiredLocaleName(u"en"_s);

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_engine.reset();
        delete Services::DialogSpawner::instance();
        m_localization.reset();
        m_design.reset();
        m_client.reset();
        QVERIFY2(m_server->violations().isEmpty(), qPrintable(m_server->violations().join(u'\n')));
        m_server.reset();
    }

    // A newcomer, not even signed in, writes to the support team.
    void letsANewcomerWriteToTheSupportTeam()
    {
        QVERIFY(!item("pollsButton")->isVisible());
        QVERIFY(!item("trainingButton")->isVisible());
        click(item("reportProblemButton"));
        QTRY_VERIFY(item("ticketPanel")->isVisible());
        QVERIFY(!item("attachScreenshotBox")->isVisible());
        QVERIFY(!item("sendTicketButton")->isEnabled());
        click(item("ticketSubjectField"));
        type(u"Password"_s);
        click(item("ticketMessageArea"));
        type(u"I forgot it"_s);
        QTRY_VERIFY(item("sendTicketButton")->isEnabled());

        // Tickets need an account: without a session the request is not sent.
        QVERIFY(ServerFixture::signIn(*m_client));
        click(item("sendTicketButton"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tickets().tickets().size(), 1, 10000);
        QTRY_COMPARE(
            item("ticketStatusLabel")->property("text").toString(), u"Your message has been sent. Thank you!"_s);
        const DevServer::Tickets::Ticket ticket = m_server->tickets().tickets().constFirst();
        QCOMPARE(ticket.parts.size(), 4);
        QCOMPARE(ticket.value(u"ticket[subject]"_s), "Password");
        QCOMPARE(ticket.value(u"ticket[ticket_messages][0][message]"_s), "I forgot it");
        click(item("closeTicketButton"));
        QTRY_VERIFY(!item("ticketPanel")->isVisible());
    }

    void answersAPoll()
    {
        QQuickItem *button = item("pollsButton");
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 10000);
        QCOMPARE(button->property("text").toString(), u"A question for you (2)"_s);
        click(button);
        QTRY_VERIFY(item("pollsPanel")->isVisible());
        QCOMPARE(item("pollQuestionLabel")->property("text").toString(), u"How did you hear about Trivola?"_s);
        QVERIFY(item("pollFreeAnswerField")->isVisible());
        QVERIFY(!item("sendPollAnswerButton")->isEnabled());
        click(item("pollChoice1"));
        click(item("sendPollAnswerButton"));

        QTRY_VERIFY_WITH_TIMEOUT(item("dialogOverlay")->isVisible(), 10000);
        QCOMPARE(item("dialogContent")->property("text").toString(), u"Thank you for your answer, and good luck!"_s);
        click(item("dialogCloseButton"));
        QTRY_COMPARE(item("pollQuestionLabel")->property("text").toString(), u"When is your selection?"_s);
        QCOMPARE(button->property("text").toString(), u"A question for you (1)"_s);
        // A poll of choices only: no answer of one's own.
        QVERIFY(!item("pollFreeAnswerField")->isVisible());
        QCOMPARE(m_server->polls().answers().constFirst().answer, u"My flight school"_s);
        click(item("closePollsButton"));
        QTRY_VERIFY(!item("pollsPanel")->isVisible());
    }

    // The plan's exercises are listed; the next one is prepared and started as a training instance.
    void followsTheTrainingPlan()
    {
        QQuickItem *button = item("trainingButton");
        QTRY_COMPARE(button->property("text").toString(), u"Your training"_s);
        click(button);
        QTRY_VERIFY(item("trainingPanel")->isVisible());
        QVERIFY(item("trainingPlan")->isVisible());
        QVERIFY(!item("newTrainingForm")->isVisible());
        QTRY_VERIFY(item("exercise3"));
        QCOMPARE(item("exercise1")->property("text").toString(), u"1. Reading comprehension (10:00), to do"_s);
        QCOMPARE(item("exercise2")->property("text").toString(),
            u"2. Reading comprehension (Quick practice) (3:00), to do"_s);
        QVERIFY(item("trainingSummaryLabel")
                    ->property("text")
                    .toString()
                    .startsWith(u"Airline pilot selection: 0 of 3 exercises done"_s));

        click(item("continueTrainingButton"));
        QTRY_VERIFY(item("nextExerciseLabel")->isVisible());
        QCOMPARE(item("nextExerciseLabel")->property("text").toString(), u"Exercise 1 of 3: Reading comprehension"_s);
        click(item("startExerciseButton"));
        QTRY_VERIFY_WITH_TIMEOUT(item("briefing")->isVisible(), 10000);
        QVERIFY(!item("trainingPanel")->isVisible());
        const QJsonObject created = m_server->instances().records().constLast().json;
        QCOMPARE(created.value("training_test_variant_id"_L1).toString(),
            m_client->trainings.training()->trainingTestVariants().constFirst()->id());
    }

    // During the test only the support team is offered, about the test, with its screenshot.
    void reportsAProblemWithTheTestOnScreen()
    {
        QVERIFY(!item("activityButtons")->isVisible());
        QQuickItem *button = item("reportTestProblemButton");
        QVERIFY(button->isVisible());
        click(button);
        QTRY_VERIFY(item("ticketPanel")->isVisible());
        QCOMPARE(
            item("ticketSubjectField")->property("text").toString(), u"Issue with the test Reading comprehension"_s);
        QVERIFY(item("attachScreenshotBox")->isVisible());
        click(item("ticketMessageArea"));
        type(u"The text is cut"_s);
        click(item("sendTicketButton"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tickets().tickets().size(), 2, 10000);
        const DevServer::Tickets::Ticket ticket = m_server->tickets().tickets().constLast();
        QCOMPARE(ticket.parts.size(), 4 + 17 + 1);
        const QImage screenshot = QImage::fromData(ticket.parts.constLast().body, "PNG");
        QCOMPARE(screenshot.size(), m_window->size() * m_window->devicePixelRatio());
        click(item("closeTicketButton"));

        // Back to the dashboard.
        m_client->instances.destroyInstance();
        item("instancePanel")->setProperty("stage", u"closed"_s);
        QTRY_VERIFY(item("activityButtons")->isVisible());
    }

    void registersForTheMockExam()
    {
        click(item("examsButton"));
        QTRY_VERIFY(item("examTakesPanel")->isVisible());
        QVERIFY(item("examLabel0")->property("text").toString().startsWith(u"Mock selection exam, from "_s));
        click(item("registerExamButton0"));
        QTRY_COMPARE_WITH_TIMEOUT(item("nextExamTestLabel")->property("text").toString(),
            u"Mock selection exam, test 1 of 1: Reading comprehension"_s, 10000);
        QCOMPARE(item("examStatusLabel")->property("text").toString(), QString());
        QCOMPARE(m_server->examTakes().takes().size(), 1);
        click(item("closeExamTakesButton"));
    }

private:
    QQuickItem *item(const char *name) const { return TestSupport::sceneItem(m_window, QLatin1String(name)); }

    void type(const QString &text) const
    {
        for (const QChar character : text)
            QTest::keyClick(m_window, character.toLatin1());
    }

    void click(QQuickItem *target) const { clickItem(m_window, target); }

    TestSupport::FakeEngineLookups m_lookups;
    TestSupport::SumKind m_kind { QUuid::fromString(CatalogueFixture::textBankTestId) };
    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<Services::Design> m_design;
    std::unique_ptr<Services::Localization> m_localization;
    std::unique_ptr<ApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(ActivitiesSceneTest)
#include "activities_scene_test.moc"
