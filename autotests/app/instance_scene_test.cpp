// The main road in the main scene (packs/main/main.qml) against the stand-in server, with the test
// pack's text bank kind: a variant is chosen, briefed, counted down, answered, paused with the menu,
// finished or abandoned, and its score shown once the server holds the result; by the mouse and by the
// keyboard alone, with the failures shown where the candidate acted, at the smallest window sizes.
#include <memory>
#include <vector>

#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/instance.h"
#include "core/questions/composite_question.h"
#include "core/questions/statements_answers_question.h"
#include "devserver/server.h"
#include "models/instance.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "support/catalogue_client.h"
#include "support/answer_colors.h"
#include "support/find_item.h"
#include "support/main_road_client.h"
#include "support/main_scene.h"
#include "support/scene_geometry.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

using Client = TestSupport::MainRoadClient;

// The check boxes of the current question's choices.
QList<Core::Answers::CheckableAnswer *> choicesOf(Core::Instance *instance)
{
    QList<Core::Answers::CheckableAnswer *> boxes;
    auto *question = dynamic_cast<Core::Questions::StatementsAnswersQuestion *>(
        instance->innerCompositeQuestion()->currentChild()->innerQuestion());
    auto *group = question ? qobject_cast<Core::Answers::CompositeAnswer *>(question->answer()) : nullptr;
    for (Core::Answers::Answer *answer : group ? group->answers() : QList<Core::Answers::Answer *> {})
        boxes.append(qobject_cast<Core::Answers::CheckableAnswer *>(answer));
    return boxes;
}

qsizetype rightChoice(const QList<Core::Answers::CheckableAnswer *> &boxes)
{
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->childAnswer()->verified())
            return i;
    }
    return -1;
}

// What an answer's mark looks like over the white of an option.
QColor overWhite(const QColor &mark)
{
    const auto blend = [&mark](int channel) { return qRound(channel * mark.alphaF() + 255 * (1 - mark.alphaF())); };
    return QColor(blend(mark.red()), blend(mark.green()), blend(mark.blue()));
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class InstanceSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        m_packs = TestSupport::registerBuildPacks();
        QVERIFY(!m_packs.empty());
        m_client = std::make_unique<Client>();
        QVERIFY(m_client->loadKinds());
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        QVERIFY(ServerFixture::signIn(m_client->session));
        QVERIFY(m_scene->load());
        QTRY_VERIFY_WITH_TIMEOUT(quickPractice(), 10000);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        m_scene.reset();
        m_client.reset();
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
        m_packs.clear();
    }

    void runsAVariantToItsScore()
    {
        // The variant chosen in the catalogue, not taken yet.
        QVERIFY(QMetaObject::invokeMethod(m_scene->item("cataloguePanel"), "choose",
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(quickPractice()))));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("variantResults")->isVisible(), 10000);
        QCOMPARE(m_scene->text("variantStatistics"), u"Not taken yet."_s);
        startQuickPractice();
        QCOMPARE(m_scene->text("briefingText"), u"Read each text, then answer its questions."_s);
        // How long, with its unit.
        QVERIFY2(m_scene->text("briefingFacts").contains(u"3 minute"_s), qPrintable(m_scene->text("briefingFacts")));
        m_scene->click("startInstanceButton");
        // The countdown, then the first question.
        QTRY_VERIFY(m_scene->item("countdownLabel")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("runningInstance")->isVisible(), 10000);
        Core::Instance *instance = m_client->instances.coreInstance();
        QCOMPARE(m_scene->text("questionNumberLabel"), u"Question 1 of 4"_s);

        // Answered through the question's own item, then on to the next question.
        QTRY_VERIFY(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        m_scene->click(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        QTRY_VERIFY(m_scene->item("nextButton")->isEnabled());
        m_scene->click("nextButton");
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 2 of 4"_s);
        QVERIFY(!m_scene->item("previousButton")->isEnabled());

        // The menu stops the clock until it is closed.
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::MenuOpened));
        const qint64 paused = instance->remainingTime();
        QTest::qWait(300);
        QCOMPARE(instance->remainingTime(), paused);
        m_scene->click("resumeButton");
        QTRY_VERIFY(!m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));

        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("finishNowButton")->isVisible());
        m_scene->click("finishNowButton");
        // Three questions have no answer yet: finishing asks first.
        confirm("finishDialog", u"3 question"_s);
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        verifyResultSpeaksToTheCandidate(instance);
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        // The saved result starts the variant's chart of its last results.
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("resultProgress")->isVisible(), 10000);
        QVERIFY(TestSupport::findItem(m_scene->item("resultProgress"), u"scoreChart"_s)->isVisible());
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.constFirst().resultCount, 1);
        QCOMPARE(records.constFirst().json.value("finished"_L1), QJsonValue(true));
        QCOMPARE(records.constFirst().json.value("max_score"_L1).toInt(), int(instance->maxScore()));

        m_scene->click("closeResultButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
        // The catalogue shows the result that the server now holds, with its class and its chart.
        QVERIFY(m_scene->text("variantStatistics").startsWith(u"Taken 1 time"_s));
        QVERIFY(TestSupport::findItem(m_scene->item("variantResults"), u"scoreChart"_s)->isVisible());
        const QVariantMap last
            = m_client->instances.stanineClassAndPeaPerTestVariant().value(quickPractice()->id()).toMap();
        QCOMPARE(
            last.value(u"stanine_class"_s).toDouble(), records.constFirst().json.value("stanine_class"_L1).toDouble());
    }

    void abandonsWithoutTheCountdown()
    {
        m_client->instances.setCountdownEnabled(false);
        m_scene->click("closeInstancePanelButton");
        QTRY_VERIFY(!m_scene->item("variantChooser")->isVisible());
        startQuickPractice();
        m_scene->click("startInstanceButton");
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        QVERIFY(!m_scene->item("countdownLabel")->isVisible());
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("abandonButton")->isVisible());
        m_scene->click("abandonButton");
        confirm("abandonDialog", u"no score"_s);
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QCOMPARE(m_scene->text("scoreLabel"), u"Test abandoned: no score"_s);
        QVERIFY(!m_scene->item("stanineBlock")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        const QList<DevServer::Instances::Record> records = m_server->instances().records();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.constLast().resultCount, 1);
        QCOMPARE(records.constLast().json.value("finished"_L1), QJsonValue(false));
        // Every question of the test counts in the maximum.
        QVERIFY(records.constLast().json.value("max_score"_L1).toInt() > 0);
    }

    // The server fails the creation once: the failure shows in the chooser, and Try again starts the test.
    void triesTheCreationAgain()
    {
        m_server->script("POST", u"/api/instances"_s, DevServer::RouteScript::reply(500, "{}"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Instance create failure: 500"_s));
        m_scene->click("closeResultButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY(m_scene->item("instanceCreationError")->isVisible());
        QCOMPARE(m_scene->item("instanceCreationError")->property("text").toString(),
            u"Your test could not be started. Server error"_s);
        QVERIFY(!m_scene->item("instanceMessageLabel")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);

        m_scene->click("instanceCreationErrorRetry");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QCOMPARE(m_client->instances.coreInstance()->testVariant(), quickPractice());
        // Back from a test of the chooser returns to it, without the old failure.
        m_scene->click("briefingBackButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QVERIFY(!m_scene->item("instanceCreationError")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
    }

    // Choose, start, answer wrongly, read the correction, pause and resume, answer with the arrows,
    // finish and close, with keys only. Enter goes on wherever the focus is not on a button.
    void runsAWholeInstanceByKeyboard()
    {
        // Escape leaves the chooser for the button that opened it.
        QVERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("openInstancePanelButton")->isVisible());
        QCOMPARE(m_scene->focusedItem(), m_scene->item("openInstancePanelButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QQuickItem *list = m_scene->item("startableVariantList");
        QTRY_VERIFY(list->hasActiveFocus());
        const int wanted = int(m_client->variants.testVariants().indexOf(quickPractice()));
        m_scene->arrowTo(list, wanted);
        QCOMPARE(list->property("currentIndex").toInt(), wanted);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("startInstanceButton"));
        QVERIFY(m_scene->focusedItem()->property("visualFocus").toBool());
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        Core::Instance *instance = m_client->instances.coreInstance();

        // A digit picks the choice of its rank.
        QTRY_VERIFY(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        const QList<Core::Answers::CheckableAnswer *> first = choicesOf(instance);
        const qsizetype right = rightChoice(first);
        QVERIFY(first.size() > 1 && right >= 0);
        const qsizetype wrong = right == 0 ? 1 : 0;
        m_scene->press(Qt::Key(Qt::Key_1 + wrong));
        QCOMPARE(first.at(wrong)->checkState(), Qt::Checked);
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 2 of 4"_s);

        // The correction of the first question tells the right choice from the wrong one picked.
        m_scene->tabTo("previousCorrectionButton");
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 1 of 4"_s);
        QTRY_VERIFY(instance->innerCompositeQuestion()->currentQuestionCompleted());
        QTRY_VERIFY(near(pixelOfOption(wrong), overWhite(TestSupport::AnswerColors::red)));
        QVERIFY2(near(pixelOfOption(right), overWhite(TestSupport::AnswerColors::green)),
            qPrintable(pixelOfOption(right).name()));
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 2 of 4"_s);

        // Escape pauses, and Escape again resumes.
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::MenuOpened));
        QCOMPARE(m_scene->focusedItem(), m_scene->item("resumeButton"));
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("pauseMenu")->isVisible());
        QCOMPARE(instance->pauseReasons(), int(Core::Instance::NotPaused));

        // The arrows mark a choice and Space picks it.
        const QList<Core::Answers::CheckableAnswer *> second = choicesOf(instance);
        m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Down);
        QVERIFY(m_scene->item("choiceCursor")->isVisible());
        m_scene->press(Qt::Key_Space);
        QCOMPARE(second.at(1)->checkState(), Qt::Checked);
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), u"Question 3 of 4"_s);

        // Finishing early asks first, with the count of the questions left without an answer.
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("resumeButton")->hasActiveFocus());
        m_scene->press(Qt::Key_Down);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("finishNowButton"));
        m_scene->press(Qt::Key_Return);
        QObject *asking = m_scene->item("instancePanel")->findChild<QObject *>(u"finishDialog"_s);
        QTRY_VERIFY(asking->property("opened").toBool());
        QVERIFY(asking->property("text").toString().startsWith(u"2 question"_s));
        QTRY_COMPARE(m_scene->focusedItem()->objectName(), u"finishDialogCancel"_s);
        m_scene->press(Qt::Key_Tab);
        QCOMPARE(m_scene->focusedItem()->objectName(), u"finishDialogConfirm"_s);
        m_scene->press(Qt::Key_Return);

        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        verifyResultSpeaksToTheCandidate(instance);
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        // The class that the server gave, in its colour.
        const int stanineClass = int(m_client->instances.instanceModel()->stanineClass());
        QTRY_VERIFY(m_scene->item("stanineBlock")->isVisible());
        QCOMPARE(m_scene->text("stanineLabel"), u"Stanine class: %1"_s.arg(stanineClass));
        QCOMPARE(m_scene->item("stanineBadge")->property("color").value<QColor>(),
            m_scene->design().colorForClass(stanineClass));
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("closeResultButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
    }

    // At the smallest window, a confirmation of the menu that is cancelled gives the keyboard back to the
    // menu: Enter, Tab, Enter then resumes and goes on in the run, and neither signs out nor ends it. Enter
    // goes on only as Next would.
    void keepsTheKeysInTheRunAtTheSmallestWindow()
    {
        const QSize before = m_scene->window()->size();
        m_scene->resize(QSize(800, 600));
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("startInstanceButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("runningInstance")->isVisible(), 10000);
        Core::Instance *instance = m_client->instances.coreInstance();
        QTRY_VERIFY(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        // Reading comprehension lets the candidate go on from a question left unanswered: Enter then does
        // what Next does, no more.
        const bool couldGoOn = m_scene->item("nextButton")->isEnabled();
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("questionNumberLabel"), couldGoOn ? u"Question 2 of 4"_s : u"Question 1 of 4"_s);
        QVERIFY(!m_scene->item("instancePanel")->findChild<QObject *>(u"finishDialog"_s)->property("opened").toBool());

        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Down);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("abandonButton"));
        m_scene->press(Qt::Key_Return);
        QObject *asking = m_scene->item("instancePanel")->findChild<QObject *>(u"abandonDialog"_s);
        QTRY_VERIFY(asking->property("opened").toBool());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!asking->property("visible").toBool());
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("resumeButton"));

        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(!m_scene->item("pauseMenu")->isVisible());
        m_scene->press(Qt::Key_Tab);
        QVERIFY(m_scene->focusedItem());
        m_scene->press(Qt::Key_Return);
        QVERIFY(m_scene->window()->property("signedIn").toBool());
        QCOMPARE(m_client->instances.coreInstance(), instance);
        QCOMPARE(m_scene->item("instancePanel")->property("stage").toString(), u"running"_s);
        QVERIFY(!instance->isFinished());

        if (!m_scene->item("pauseMenu")->isVisible())
            m_scene->click("menuButton");
        m_scene->click("abandonButton");
        confirm("abandonDialog", u"no score"_s);
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        m_scene->resize(before);
        m_scene->click("closeResultButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
    }

    // With the server down, starting a test says so at once instead of waiting, and Try again starts it
    // once the server is back.
    void saysWhenTheServerCannotBeReached()
    {
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        const quint16 port = quint16(m_server->url().port());
        m_server->stop();
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("instanceCreationError")->isVisible(), 5000);
        QVERIFY(!m_scene->item("instanceMessageLabel")->isVisible());
        QVERIFY(m_scene->item("instanceCreationError")->property("text").toString().contains(u"cannot be reached"_s));
        QCOMPARE(m_server->listen(port), port);
        m_scene->click("instanceCreationErrorRetry");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QCOMPARE(m_client->instances.coreInstance()->testVariant(), quickPractice());
        m_scene->click("briefingBackButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
    }

    // The chooser starts on the catalogue's choice and names each variant's test.
    void startsOnTheCataloguesChoice()
    {
        Models::TestVariant *chosen = quickPractice();
        m_scene->click("closeInstancePanelButton");
        QTRY_VERIFY(m_scene->item("openInstancePanelButton")->isVisible());
        QQuickItem *panel = m_scene->item("instancePanel");
        panel->setProperty("preferredVariant", QVariant::fromValue(chosen));
        m_scene->click("openInstancePanelButton");
        QQuickItem *list = m_scene->item("startableVariantList");
        QTRY_VERIFY(list->hasActiveFocus());
        QCOMPARE(list->property("currentIndex").toInt(), int(m_client->variants.testVariants().indexOf(chosen)));
        const QString testName = chosen->test()->names().value(u"en"_s).toString();
        QVERIFY(!testName.isEmpty());
        QVERIFY(TestSupport::textsUnder(startButtonOfQuickPractice()).contains(testName));
        panel->setProperty("preferredVariant", QVariant());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("openInstancePanelButton")->isVisible());
    }

    // An instance that another panel started goes when its briefing is left or its result closed, and the
    // panel closes, so that the panel that started it comes back.
    void closesAnInstanceStartedElsewhere_data()
    {
        QTest::addColumn<bool>("run");
        QTest::newRow("back from the briefing") << false;
        QTest::newRow("result closed") << true;
    }

    void closesAnInstanceStartedElsewhere()
    {
        QFETCH(bool, run);
        m_client->instances.createInstance(nullptr, quickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        if (run) {
            m_scene->click("startInstanceButton");
            QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
            m_scene->click("menuButton");
            m_scene->click("abandonButton");
            confirm("abandonDialog", u"no score"_s);
            QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
            m_scene->click("closeResultButton");
        } else {
            m_scene->click("briefingBackButton");
        }
        QTRY_COMPARE(m_scene->item("instancePanel")->property("stage").toString(), u"closed"_s);
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
        QVERIFY(!m_scene->item("instanceForm")->isVisible());
    }

    // Every stage fits the smallest window and a common laptop's: nothing overlaps, is cut or is out of reach.
    void fitsTheWindow()
    {
        const QList<QSize> sizes { QSize(800, 600), QSize(1280, 720) };
        const QSize before = m_scene->window()->size();
        const auto fits = [this, &sizes](const char *stage) {
            for (const QSize &size : sizes) {
                m_scene->resize(size);
                const QStringList defects = TestSupport::layoutDefects(m_scene->window());
                if (!defects.isEmpty()) {
                    qWarning().noquote() << stage << size << defects.join(u"\n"_s);
                    return false;
                }
            }
            return true;
        };
        m_scene->click("openInstancePanelButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        QVERIFY(fits("chooser"));
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        QVERIFY(fits("briefing"));
        m_scene->click("startInstanceButton");
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        QTRY_VERIFY(TestSupport::findItem(m_scene->item("questionArea"), u"option0"_s));
        QVERIFY(fits("question"));
        m_scene->click("menuButton");
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        QVERIFY(fits("pause menu"));
        m_scene->click("abandonButton");
        confirm("abandonDialog", u"no score"_s);
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        QVERIFY(fits("result"));
        m_scene->resize(before);
        m_scene->click("closeResultButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
    }

    // Signing out drops the run on screen and sends nothing for it.
    void dropsTheRunAtSignOut()
    {
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        m_scene->click("startInstanceButton");
        QTRY_VERIFY(m_scene->item("runningInstance")->isVisible());
        const qsizetype records = m_server->instances().records().size();
        QSignalSpy signedOut(&m_client->session, &Services::SessionHandler::logoutSuccess);
        m_client->session.logout();
        QCOMPARE(signedOut.size(), 1);
        QTRY_COMPARE(m_scene->item("instancePanel")->property("stage").toString(), u"closed"_s);
        QCOMPARE(m_client->instances.coreInstance(), nullptr);
        QCOMPARE(m_server->instances().records().size(), records);
        QCOMPARE(m_server->instances().records().constLast().resultCount, 0);
    }

private:
    // The result tells the questions answered right of the run's and the share of the points, never the
    // points themselves.
    void verifyResultSpeaksToTheCandidate(Core::Instance *instance) const
    {
        QQmlListReference questions(instance->innerCompositeQuestion(), "questions");
        int right = 0;
        for (qsizetype i = 0; i < questions.count(); ++i) {
            const auto *question = qobject_cast<Core::Questions::Question *>(questions.at(i));
            if (question->maxScore() > 0 && question->score() >= int(question->maxScore()))
                ++right;
        }
        QCOMPARE(questions.count(), 4);
        QCOMPARE(m_scene->text("scoreLabel"), u"%1 of 4 questions answered right"_s.arg(right));
        QVERIFY(instance->maxScore() > 0);
        const int percent = qRound(100.0 * std::max(0, instance->score()) / instance->maxScore());
        QCOMPARE(m_scene->text("percentLabel"), u"%1 % of the points"_s.arg(percent));
        const QString shown = TestSupport::textsUnder(m_scene->item("instanceResult")).join(u"\n"_s);
        QVERIFY2(!shown.contains(u"Score"_s), qPrintable(shown));
    }

    // The confirmation of that object name opens, says what it asks, and is confirmed.
    void confirm(const char *dialog, const QString &says)
    {
        const QString name = QLatin1String(dialog);
        auto *asking = m_scene->item("instancePanel")->findChild<QObject *>(name);
        QVERIFY(asking);
        QTRY_VERIFY(asking->property("opened").toBool());
        QVERIFY2(asking->property("text").toString().contains(says), qPrintable(asking->property("text").toString()));
        m_scene->click(TestSupport::findItem(m_scene->window()->contentItem(), name + u"Confirm"_s));
    }

    void startQuickPractice()
    {
        m_scene->click("openInstancePanelButton");
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->click(startButtonOfQuickPractice());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
    }

    // The short variant of the text bank, the test that the test pack's kind makes.
    Models::TestVariant *quickPractice() const
    {
        for (Models::TestVariant *variant : m_client->variants.testVariants()) {
            if (variant->testId() == TestSupport::CatalogueClient::textBankTestId()
                && variant->names().value(u"en"_s).toString() == u"Quick practice"_s)
                return variant;
        }
        return nullptr;
    }

    // Its row in the chooser, scrolled into view.
    QQuickItem *startButtonOfQuickPractice() const
    {
        Models::TestVariant *variant = quickPractice();
        QQuickItem *list = m_scene->item("startableVariantList");
        if (!variant || !list)
            return nullptr;
        // The rows take their heights as they are made: the list is scrolled again until the row stays in view.
        const int index = int(m_client->variants.testVariants().indexOf(variant));
        const QRectF shown = list->mapRectToScene(QRectF(QPointF(), list->size()));
        QQuickItem *row = nullptr;
        const auto inView = [&] {
            constexpr int contain = 1; // ListView.Contain
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
            m_scene->waitForLayout();
            row = TestSupport::findItem(list, u"startVariant_"_s + variant->id());
            return row && shown.contains(row->mapRectToScene(QRectF(QPointF(), row->size())));
        };
        return QTest::qWaitFor(inView) ? row : nullptr;
    }

    // The colour of the option of that rank, in its margin right of its text.
    QColor pixelOfOption(qsizetype index) const
    {
        QQuickItem *option = TestSupport::findItem(m_scene->item("questionArea"), u"option%1"_s.arg(index));
        if (!option)
            return {};
        const QPointF at = option->mapToScene(QPointF(option->width() - 6, option->height() / 2));
        return m_scene->window()->grabWindow().pixelColor(at.toPoint());
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::vector<std::unique_ptr<Misc::ResourcePack>> m_packs;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

QTEST_MAIN(InstanceSceneTest)
#include "instance_scene_test.moc"
