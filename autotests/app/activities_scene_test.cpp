// The main scene (packs/main/main.qml) against the stand-in server: a newcomer writes to the support
// team; the demo account answers its polls, by mouse and by keyboard, follows its training plan into an
// exercise, reports a problem with that test (whose clock stops meanwhile), takes the mock exam's test,
// and comes back to the card it started each test from; the cards fit small windows and go with the
// account when it signs out.
#include <algorithm>
#include <chrono>
#include <memory>

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/instance.h"
#include "devserver/server.h"
#include "models/test_variant.h"
#include "models/training.h"
#include "models/training_test_variant.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/poll_handler.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"
#include "support/catalogue_client.h"
#include "support/deferred_deletions.h"
#include "support/fake_engine_lookups.h"
#include "support/find_item.h"
#include "support/main_scene.h"
#include "support/manual_clock.h"
#include "support/scene_geometry.h"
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

// Whether the item is the card or lies inside it.
bool isInside(const QQuickItem *item, const QQuickItem *card)
{
    for (; item; item = item->parentItem()) {
        if (item == card)
            return true;
    }
    return false;
}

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

    // A newcomer, not even signed in, writes to the support team; the form says where the message went.
    void letsANewcomerWriteToTheSupportTeam()
    {
        QVERIFY(!m_scene->item("pollsButton")->isVisible());
        QVERIFY(!m_scene->item("trainingButton")->isVisible());
        QVERIFY(!m_scene->item("examsButton")->isVisible());
        // The support team's card is made when it is first asked for, those of an account at its sign-in.
        QQuickItem *content = m_scene->window()->contentItem();
        for (const QString &card : { u"ticketPanel"_s, u"pollsPanel"_s, u"trainingPanel"_s, u"examTakesPanel"_s })
            QVERIFY2(!TestSupport::findItem(content, card), qPrintable(card));
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QQuickItem *ticketCard = m_scene->item("ticketPanel");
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
        QTRY_VERIFY(m_scene->item("ticketStatusLabel")->isVisible());
        QVERIFY(m_scene->text("ticketStatusLabel").startsWith(u"Your message went to the support team"_s));
        QVERIFY(!m_scene->item("sendTicketButton")->isVisible());
        const DevServer::Tickets::Ticket ticket = m_server->tickets().tickets().constFirst();
        QCOMPARE(ticket.parts.size(), 4);
        QCOMPARE(ticket.value(u"ticket[subject]"_s), "Password");
        QCOMPARE(ticket.value(u"ticket[ticket_messages][0][message]"_s), "I forgot it");
        // A sent message is not lost by closing: nothing to ask.
        m_scene->click("closeTicketButton");
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
        for (const QString &card : { u"pollsPanel"_s, u"trainingPanel"_s, u"examTakesPanel"_s })
            QVERIFY2(TestSupport::findItem(content, card), qPrintable(card));

        // Asked for again, the card that was made opens again: it is not made anew.
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(ticketCard->isVisible());
        QCOMPARE(m_scene->item("ticketPanel"), ticketCard);
        m_scene->click("closeTicketButton");
        QTRY_VERIFY(!ticketCard->isVisible());
    }

    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QByteArray>("card");
        const QList<std::pair<const char *, const char *>> cards
            = { { "", "" }, { "pollsButton", "pollsPanel" }, { "trainingButton", "trainingPanel" },
                  { "examsButton", "examTakesPanel" }, { "reportProblemButton", "ticketPanel" } };
        for (const QSize size : { QSize(800, 600), QSize(1280, 720) }) {
            for (const auto &[opener, card] : cards) {
                const QByteArray name = *card ? QByteArray(card) : "the bar over the catalogue"_ba;
                QTest::addRow("%s at %dx%d", name.constData(), size.width(), size.height())
                    << size << QByteArray(opener) << QByteArray(card);
            }
        }
    }

    // No card overlaps an item of its own, lies out of reach or shows a cut text; nothing of the scene
    // overlaps a button of the bar. A card is modal: the scene under it is hidden while it is checked.
    void fitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, opener);
        QFETCH(QByteArray, card);
        const QSize before = m_scene->window()->size();
        m_scene->resize(size);
        QStringList defects;
        if (opener.isEmpty()) {
            static const QRegularExpression barItem(
                u"\\b(activityButtons|pollsButton|trainingButton|examsButton|reportProblemButton)\\b"_s);
            defects = TestSupport::layoutDefects(m_scene->window()).filter(barItem);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->item(opener.constData())->isVisible(), 10000);
            m_scene->click(opener.constData());
            QTRY_VERIFY(m_scene->item(card.constData())->isVisible());
            const QList<QQuickItem *> scene = { m_scene->item("catalogueLoader"), m_scene->item("instanceLoader"),
                m_scene->item("welcomeLabel"), m_scene->item("header"), m_scene->item("signInLoader") };
            QList<bool> shown;
            for (QQuickItem *item : scene) {
                shown.append(item->property("visible").toBool());
                item->setVisible(false);
            }
            m_scene->waitForLayout();
            defects = TestSupport::layoutDefects(m_scene->window());
            for (qsizetype index = 0; index < scene.size(); ++index)
                scene.at(index)->setVisible(shown.at(index));
            m_scene->press(Qt::Key_Escape);
            QTRY_VERIFY(!m_scene->item(card.constData())->isVisible());
        }
        m_scene->resize(before);
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(u'\n')));
    }

    // One Close, on the left, that stays where it is when Send goes; Send only with a poll, and only
    // once an answer is chosen.
    void answersAPoll()
    {
        QQuickItem *button = m_scene->item("pollsButton");
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 10000);
        QCOMPARE(button->property("text").toString(), u"A question for you (2)"_s);
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("pollsPanel")->isVisible());
        QCOMPARE(m_scene->text("pollQuestionLabel"), u"How did you hear about Trivola?"_s);
        QVERIFY(m_scene->item("pollFreeAnswerField")->isVisible());
        QVERIFY(m_scene->item("sendPollAnswerButton")->isVisible());
        QVERIFY(!m_scene->item("sendPollAnswerButton")->isEnabled());
        m_scene->click("pollChoice1");
        QVERIFY(m_scene->item("sendPollAnswerButton")->isEnabled());
        m_scene->click("sendPollAnswerButton");

        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("dialogOverlay")->isVisible(), 10000);
        QCOMPARE(m_scene->text("dialogContent"), u"Thank you for your answer, and good luck!"_s);
        m_scene->click("dialogCloseButton");
        QTRY_COMPARE(m_scene->text("pollQuestionLabel"), u"When is your selection?"_s);
        QCOMPARE(button->property("text").toString(), u"A question for you (1)"_s);
        // A new poll starts without an answer; this one has choices only, no answer of one's own.
        QVERIFY(!m_scene->item("sendPollAnswerButton")->isEnabled());
        QVERIFY(!m_scene->item("pollFreeAnswerField")->isVisible());
        QCOMPARE(m_server->polls().answers().constFirst().answer, u"My flight school"_s);

        // An answer chosen and not sent is still chosen when the card opens again.
        m_scene->click("pollChoice0");
        m_scene->click("closePollsButton");
        QTRY_VERIFY(!m_scene->item("pollsPanel")->isVisible());
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("pollsPanel")->isVisible());
        QVERIFY(m_scene->item("pollChoice0")->property("checked").toBool());
        QVERIFY(m_scene->item("sendPollAnswerButton")->isEnabled());
        m_scene->click("closePollsButton");
        QTRY_VERIFY(!m_scene->item("pollsPanel")->isVisible());
    }

    // The last poll by keyboard alone, with the focus shown and kept in the card; once it is answered
    // the card has no Send, and its Close has not moved.
    void answersAPollByKeyboard()
    {
        QQuickItem *card = openByKeyboard("pollsButton", Qt::Key_Space, "pollsPanel");
        QVERIFY(card);
        QTRY_VERIFY(isInside(m_scene->focusedItem(), card));
        QVERIFY(m_scene->focusedItem()->property("visualFocus").toBool());
        QVERIFY2(tabStaysIn(card), "Tab left the card");

        m_scene->tabTo("pollChoice1");
        QVERIFY(m_scene->focusedItem()->property("visualFocus").toBool());
        m_scene->press(Qt::Key_Space);
        QVERIFY(m_scene->item("pollChoice1")->property("checked").toBool());
        m_scene->tabTo("sendPollAnswerButton");
        QQuickItem *close = m_scene->item("closePollsButton");
        const QPointF closePlace = close->mapToScene(QPointF());
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->polls().answers().size(), 2, 10000);
        QCOMPARE(m_server->polls().answers().constLast().answer, u"Within six months"_s);

        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("dialogOverlay")->isVisible(), 10000);
        m_scene->click("dialogCloseButton");
        QTRY_COMPARE(m_scene->text("pollQuestionLabel"), u"No question for now. Thank you!"_s);
        QVERIFY(!m_scene->item("sendPollAnswerButton")->isVisible());
        QCOMPARE(close->mapToScene(QPointF()), closePlace);
        m_scene->tabTo("closePollsButton");
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("pollsPanel")->isVisible());
    }

    // The plan's exercises are listed. Abandoned after a confirmation, a plan for another selection takes
    // its place; its next exercise is prepared and started as a training instance, and the card makes
    // way for it.
    void followsTheTrainingPlan()
    {
        QQuickItem *button = m_scene->item("trainingButton");
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(button->property("text").toString(), u"Training plan"_s);
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("trainingPanel")->isVisible());
        QCOMPARE(m_scene->item("trainingPanelCard")->childItems().constFirst()->property("text").toString(),
            u"Training plan"_s);
        QVERIFY(m_scene->item("trainingPlan")->isVisible());
        QVERIFY(!m_scene->item("newTrainingForm")->isVisible());
        const qsizetype planned = m_client->trainings.training()->trainingTestVariants().size();
        QTRY_VERIFY(m_scene->item(QByteArray("exercise" + QByteArray::number(planned)).constData()));
        static const QRegularExpression exercise(u"^1\\. ([^,]+), \\d+ min, to do$"_s);
        QVERIFY2(exercise.match(m_scene->text("exercise1")).hasMatch(), qPrintable(m_scene->text("exercise1")));
        QVERIFY(m_scene->text("trainingSummaryLabel")
                    .startsWith(u"Airline pilot selection: 0 of %1 exercise"_s.arg(planned)));

        m_scene->click("abandonTrainingButton");
        QTRY_VERIFY(m_scene->item("abandonTrainingDialogConfirm")->isVisible());
        QVERIFY(m_scene->item("trainingPlan")->isVisible());
        m_scene->click("abandonTrainingDialogConfirm");
        QTRY_VERIFY(m_scene->item("newTrainingForm")->isVisible());
        QCOMPARE(m_scene->text("trainingStatusLabel"), u"Training plan abandoned."_s);
        QQuickItem *selection = m_scene->item("trainingSelectionBox");
        m_scene->tabTo("trainingSelectionBox");
        for (int presses = 0; presses < 5 && selection->property("displayText") != u"Verbal aptitude"_s; ++presses)
            m_scene->press(Qt::Key_Down);
        QCOMPARE(selection->property("displayText").toString(), u"Verbal aptitude"_s);
        m_scene->click("createTrainingButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("trainingPlan")->isVisible(), 10000);
        QCOMPARE(m_scene->text("trainingStatusLabel"), u"Your training plan is ready."_s);
        QVERIFY(m_scene->text("trainingSummaryLabel").startsWith(u"Verbal aptitude: 0 of "_s));
        const QRegularExpressionMatch first = exercise.match(m_scene->text("exercise1"));
        QVERIFY2(first.hasMatch(), qPrintable(m_scene->text("exercise1")));

        m_scene->click("continueTrainingButton");
        QTRY_VERIFY(m_scene->item("nextExerciseLabel")->isVisible());
        QVERIFY(m_scene->text("nextExerciseLabel").startsWith(u"Exercise 1 of "_s));
        QVERIFY(m_scene->text("nextExerciseLabel").endsWith(u": "_s + first.captured(1)));
        QVERIFY(!m_scene->item("continueTrainingButton")->isVisible());
        m_scene->click("startExerciseButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QVERIFY(!m_scene->item("trainingPanel")->isVisible());
        const QJsonObject created = m_server->instances().records().constLast().json;
        QCOMPARE(created.value("training_test_variant_id"_L1).toString(),
            m_client->trainings.training()->trainingTestVariants().constFirst()->id());
    }

    // During the test only the support team is offered, about the test, with its screenshot. When the
    // exercise goes (Back on its briefing), the training plan is back.
    void reportsAProblemWithTheTestOnScreen()
    {
        QVERIFY(!m_scene->item("activityButtons")->isVisible());
        QQuickItem *button = m_scene->item("reportTestProblemButton");
        QVERIFY(button->isVisible());
        m_scene->click(button);
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QVERIFY(m_scene->text("ticketSubjectField").startsWith(u"Issue with the test "_s));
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

        m_client->instances.destroyInstance();
        m_scene->item("instancePanel")->setProperty("stage", u"closed"_s);
        QTRY_VERIFY(m_scene->item("activityButtons")->isVisible());
        QTRY_VERIFY(m_scene->item("trainingPanel")->isVisible());
        QVERIFY(!m_scene->item("nextExerciseLabel")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("trainingPanel")->isVisible());
    }

    // An exercise taken to its result counts in the plan, which opens again after it.
    void countsTheExercisesDone()
    {
        m_scene->click("trainingButton");
        QTRY_VERIFY(m_scene->item("trainingPanel")->isVisible());
        QTRY_VERIFY(m_scene->text("trainingSummaryLabel").startsWith(u"Verbal aptitude: 0 of "_s));
        m_scene->click("continueTrainingButton");
        QTRY_VERIFY(m_scene->item("nextExerciseLabel")->isVisible());
        m_scene->click("startExerciseButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        m_scene->click("startInstanceButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("runningInstance")->isVisible(), 10000);
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("finishNowButton")->isVisible());
        m_scene->click("finishNowButton");
        QTRY_VERIFY(m_scene->item("finishDialogConfirm")->isVisible());
        m_scene->click("finishDialogConfirm");
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        m_scene->click("closeResultButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("trainingPanel")->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->text("trainingSummaryLabel").startsWith(u"Verbal aptitude: 1 of "_s), 10000);
        QVERIFY2(m_scene->text("exercise1").endsWith(u", done"_s), qPrintable(m_scene->text("exercise1")));
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("trainingPanel")->isVisible());
    }

    // The support form over a running test stops the test's clock until it closes, whatever else
    // pauses the test meanwhile.
    void pausesTheTestWhileTheSupportFormIsOpen()
    {
        using namespace std::chrono_literals;
        TestSupport::ManualClock clock;
        QSignalSpy created(&m_client->instances, &Services::InstanceHandler::instanceCreated);
        const QList<Models::TestVariant *> variants = m_client->variants.testVariants();
        const auto textBank = std::ranges::find_if(variants, [](const Models::TestVariant *variant) {
            return variant->testId() == TestSupport::CatalogueClient::textBankTestId();
        });
        QVERIFY(textBank != variants.end());
        Models::TestVariant *variant = *textBank;
        m_client->instances.createInstance(nullptr, variant);
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 10000);
        Core::Instance *instance = m_client->instances.coreInstance();
        instance->load();
        instance->start();
        m_scene->item("instancePanel")->setProperty("stage", u"running"_s);
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        clock.advance(1s);
        const qint64 before = instance->remainingTime();

        m_scene->click("reportTestProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::SupportFormOpened));
        clock.advance(5s);
        QCOMPARE(instance->remainingTime(), before);
        // The menu's pause comes and goes under the form: the form's own pause holds.
        instance->pauseWithReason(Core::Instance::MenuOpened);
        instance->resumeWithReason(Core::Instance::MenuOpened);
        clock.advance(5s);
        QCOMPARE(instance->remainingTime(), before);

        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));
        clock.advance(2s);
        QCOMPARE(instance->remainingTime(), before - 2000);
        // The keys are the test's again: Escape pauses it, and Escape resumes it.
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::MenuOpened));
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));

        m_client->instances.destroyInstance();
        // The instance and its timer go before the clock.
        TestSupport::runDeferredDeletions();
        m_scene->item("instancePanel")->setProperty("stage", u"closed"_s);
        QTRY_VERIFY(m_scene->item("activityButtons")->isVisible());
        // A test that neither card started brings none back.
        QVERIFY(!m_scene->item("trainingPanel")->isVisible());
        QVERIFY(!m_scene->item("examTakesPanel")->isVisible());
    }

    // The support form by keyboard alone; a half-written message is not thrown away without asking.
    void writesToTheSupportTeamByKeyboard()
    {
        QQuickItem *card = openByKeyboard("reportProblemButton", Qt::Key_Return, "ticketPanel");
        QVERIFY(card);
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("ticketSubjectField"));
        m_scene->type(u"Sound"_s);
        m_scene->press(Qt::Key_Tab);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("ticketMessageArea"));
        m_scene->type(u"No sound at all"_s);
        // Tab leaves the message for the next field instead of typing into it.
        m_scene->press(Qt::Key_Tab);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("copyToUserBox"));
        QVERIFY(m_scene->focusedItem()->property("visualFocus").toBool());
        QCOMPARE(m_scene->text("ticketMessageArea"), u"No sound at all"_s);
        QVERIFY2(tabStaysIn(card), "Tab left the card");

        // Escape asks first; Escape again cancels, back in the form with the message still there.
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("ticketPanelDiscardConfirm")->isVisible());
        QVERIFY(!isInside(m_scene->focusedItem(), card));
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(isInside(m_scene->focusedItem(), card));
        QVERIFY(m_scene->item("ticketPanel")->isVisible());
        QCOMPARE(m_scene->text("ticketMessageArea"), u"No sound at all"_s);

        m_scene->tabTo("sendTicketButton");
        QVERIFY(m_scene->focusedItem()->property("visualFocus").toBool());
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tickets().tickets().size(), 3, 10000);
        QCOMPARE(m_server->tickets().tickets().constLast().value(u"ticket[subject]"_s), "Sound");
        QTRY_VERIFY(m_scene->item("ticketStatusLabel")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
    }

    // Confirmed, the half-written message goes with the form.
    void discardsAHalfWrittenMessageOnceConfirmed()
    {
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        m_scene->click("ticketMessageArea");
        m_scene->type(u"Never mind"_s);
        m_scene->click("closeTicketButton");
        QTRY_VERIFY(m_scene->item("ticketPanelDiscardConfirm")->isVisible());
        QVERIFY(m_scene->item("ticketPanel")->isVisible());
        m_scene->click("ticketPanelDiscardConfirm");
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
        QCOMPARE(m_server->tickets().tickets().size(), 3);
    }

    // Registered for the mock exam, the candidate is told the next test; a failure to start it shows on
    // the card.
    void takesTheMockExam()
    {
        m_scene->click("examsButton");
        QTRY_VERIFY(m_scene->item("examTakesPanel")->isVisible());
        QVERIFY(m_scene->text("examLabel0").startsWith(u"Mock selection exam, from "_s));
        QVERIFY(!m_scene->item("startExamTestButton")->isVisible());
        m_scene->click("registerExamButton0");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("nextExamTestLabel")->isVisible(), 10000);
        QVERIFY(m_scene->text("nextExamTestLabel").startsWith(u"Mock selection exam, test 1 of "_s));
        QCOMPARE(m_scene->text("examStatusLabel"), QString());
        QCOMPARE(m_server->examTakes().takes().size(), 1);

        // The server fails to create the test: the failure shows on the card, which stays, with the test
        // still there to start.
        m_server->script("POST", u"/api/instances"_s, DevServer::RouteScript::reply(500, "{}"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Instance create failure: 500"_s));
        m_scene->click("startExamTestButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("examTakesPanelError")->isVisible(), 10000);
        QVERIFY(!m_scene->text("examTakesPanelError").isEmpty());
        QVERIFY(m_scene->item("examTakesPanel")->isVisible());
        QVERIFY(m_scene->item("startExamTestButton")->isEnabled());
        QVERIFY(m_scene->item("nextExamTestLabel")->isVisible());
        m_scene->click("closeExamTakesButton");
        QTRY_VERIFY(!m_scene->item("examTakesPanel")->isVisible());
    }

    // After a sign-out nothing of the account is shown or reachable: the open card closes without
    // asking, a half-written message goes, and the account's buttons leave the bar.
    void forgetsTheAccountOnSignOut()
    {
        m_scene->resize(QSize(1280, 800));
        m_scene->click("trainingButton");
        QTRY_VERIFY(m_scene->item("trainingPanel")->isVisible());
        m_scene->click("continueTrainingButton");
        QTRY_VERIFY(m_scene->item("nextExerciseLabel")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("trainingPanel")->isVisible());
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        m_scene->click("ticketMessageArea");
        m_scene->type(u"Half a sentence"_s);

        m_client->session.logout();
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
        for (const char *name : { "pollsButton", "trainingButton", "examsButton" })
            QVERIFY2(!m_scene->item(name)->isVisible(), name);
        // No question was left behind; the form opens again empty.
        m_scene->click("reportProblemButton");
        QTRY_VERIFY(m_scene->item("ticketPanel")->isVisible());
        QTRY_VERIFY(isInside(m_scene->focusedItem(), m_scene->item("ticketPanelCard")));
        QCOMPARE(m_scene->text("ticketMessageArea"), QString());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("ticketPanel")->isVisible());
    }

private:
    // Opens the card of the bar's button by the key alone; the card's own items, or null when it did
    // not open.
    QQuickItem *openByKeyboard(const char *button, Qt::Key key, const QByteArray &panel) const
    {
        m_scene->tabTo(button);
        m_scene->press(key);
        if (!QTest::qWaitFor([&] { return m_scene->item(panel.constData())->isVisible(); }))
            return nullptr;
        return m_scene->item(QByteArray(panel + "Card").constData());
    }

    // Whether Tab, pressed round the card's chain and more, keeps the focus inside the card.
    bool tabStaysIn(const QQuickItem *card) const
    {
        constexpr int presses = 12;
        for (int press = 0; press < presses; ++press) {
            m_scene->press(Qt::Key_Tab);
            if (!isInside(m_scene->focusedItem(), card))
                return false;
        }
        return true;
    }

    TestSupport::FakeEngineLookups m_lookups;
    TestSupport::SumKind m_kind { QUuid::fromString(TestSupport::CatalogueClient::textBankTestId()) };
    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(ActivitiesSceneTest)
#include "activities_scene_test.moc"
