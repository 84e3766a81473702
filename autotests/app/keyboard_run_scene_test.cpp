// Kinds of every family taken by the keyboard alone in the main scene (packs/main/main.qml),
// against the stand-in server with their demo variants: from "Take a test" over the catalogue through the
// grouped chooser, the briefing, a first answer by a digit, the menu's "Finish now" and its confirmation,
// to the result that the server holds, and back. A kind whose setting names its values shows them in the
// catalogue's editor by those names.
#include <algorithm>
#include <memory>
#include <vector>

#include <QQuickItem>
#include <QTest>

#include "core/instance.h"
#include "devserver/kind_file.h"
#include "devserver/server.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "support/catalogue_client.h"
#include "support/find_item.h"
#include "support/main_road_client.h"
#include "support/main_scene.h"
#include "support/screen_input.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// Each folder here becomes one data row of runsKindsByKeyboard, in this order. A folder needs at
// least one variant on the client, or firstVariantOf returns null and its row fails.
const QStringList runFolders { u"verbal/text_bank"_s, u"verbal/synonyms"_s, u"reasoning/series"_s,
    u"attention/letter_comparison"_s, u"space/clock_angle"_s, u"multitasking/two_answer_psychometric"_s,
    u"multitasking/calculations_and_letters"_s };
// This folder and the next are kept out of the run list because each has a test of its own, but
// the server is still started with them.
const QString namedValuesFolder = u"space/cube_unfolding"_s;
const QString typedAnswerFolder = u"reasoning/mental_calculation"_s;

using Client = TestSupport::MainRoadClient;

} // namespace

// All test functions share one server, one client and one scene, set up once. Each function
// therefore has to end back at the catalogue, with the chooser, the result and the preview closed,
// because the next one begins from there.
class KeyboardRunSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start(runFolders + QStringList { namedValuesFolder, typedAnswerFolder });
        m_packs = TestSupport::registerBuildPacks();
        // A failure in initTestCase makes QTest skip every test function, so a missing pack shows
        // up here and not as a row of failed lookups.
        QVERIFY(!m_packs.empty());
        m_client = std::make_unique<Client>();
        QVERIFY(m_client->loadKinds());
        m_client->instances.setCountdownEnabled(false);
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
        // The session is signed in before the scene loads, so the scene starts with it. The button
        // awaited below is the state that every test function starts from.
        QVERIFY(ServerFixture::signIn(m_client->session));
        QVERIFY(m_scene->load());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("openInstancePanelButton")->isVisible(), 10000);
    }

    // QTest calls this before each test function and also before each data row.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase()
    {
        // The scene goes first because it was built from the client's services, and the client
        // goes while the server still runs. The violations must be read before the server is
        // reset, since the call dereferences it.
        m_scene.reset();
        m_client.reset();
        ServerFixture::verifyNoViolations(*m_server);
        m_server.reset();
        m_packs.clear();
    }

    // The chooser shows each family once, over its first variant, and Page Down reaches every group.
    void groupsTheChooserByFamily()
    {
        openChooser();
        QQuickItem *list = m_scene->item("startableVariantList");
        const QVariantList listed = list->property("model").toList();
        QStringList families;
        QString last;
        for (const QVariant &entry : listed) {
            const QString family = familyOf(qvariant_cast<Models::TestVariant *>(entry));
            // An entry must either continue the current family or open one not seen yet. With the
            // order A, A, B, A the fourth entry fails: A is already in the list, but the last
            // family is B.
            QVERIFY2(family == last || !families.contains(family), qPrintable(family));
            if (family != last)
                families.append(family);
            last = family;
        }
        // Three families are the least that makes the Page Up check below land on a group other
        // than the first. The check also catches empty family names: they equal the initial value
        // of last, so they are never appended.
        QVERIFY2(families.size() >= 3, qPrintable(families.join(u", "_s)));
        // The list may open on another row, so the walk over the groups first goes back to row 0.
        while (list->property("currentIndex").toInt() > 0)
            m_scene->press(Qt::Key_Up);
        for (qsizetype group = 1; group < families.size(); ++group) {
            m_scene->press(Qt::Key_PageDown);
            const int at = list->property("currentIndex").toInt();
            QCOMPARE(familyOf(qvariant_cast<Models::TestVariant *>(listed.at(at))), families.at(group));
            // The row before must belong to another family, which proves that Page Down stopped on
            // the first row of the group. Index at - 1 is valid: row 0 belongs to families 0,
            // while group starts at 1, so the comparison above has already ruled out row 0.
            QVERIFY(familyOf(qvariant_cast<Models::TestVariant *>(listed.at(at - 1))) != families.at(group));
        }
        // The loop left the selection in the last group, so one Page Up must reach the one before
        // it. With three families that is index 1.
        m_scene->press(Qt::Key_PageUp);
        QCOMPARE(familyOf(qvariant_cast<Models::TestVariant *>(listed.at(list->property("currentIndex").toInt()))),
            families.at(families.size() - 2));
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->item("variantChooser")->isVisible());
    }

    void runsKindsByKeyboard_data()
    {
        QTest::addColumn<QString>("folder");
        for (const QString &folder : runFolders)
            QTest::newRow(qPrintable(folder)) << folder;
    }

    void runsKindsByKeyboard()
    {
        QFETCH(QString, folder);
        Models::TestVariant *variant = firstVariantOf(folder);
        QVERIFY(variant);
        // The rows share one server, so its records add up over the run. The check after the
        // finish compares the growth, not a fixed total.
        const qsizetype before = m_server->instances().records().size();

        startByKeyboard(variant);
        Core::Instance *instance = m_client->instances.coreInstance();
        QCOMPARE(instance->testVariant(), variant);

        // A digit answers a question of choices; Enter then goes on only when Next could.
        m_scene->press(Qt::Key_1);
        // Both values are read before Enter is pressed, because Enter may replace the question and
        // with it the state of the button.
        const bool couldGoOn = m_scene->item("nextButton")->isEnabled();
        const QString question = m_scene->text("questionNumberLabel");
        m_scene->press(Qt::Key_Return);
        if (couldGoOn)
            QTRY_VERIFY(m_scene->text("questionNumberLabel") != question);
        else
            QCOMPARE(m_scene->text("questionNumberLabel"), question);

        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        // The arrow key moves from whatever has focus, so the test waits until the menu has put it
        // on the resume button.
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("resumeButton"));
        m_scene->press(Qt::Key_Down);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("finishNowButton"));
        m_scene->press(Qt::Key_Return);
        // The dialog is looked up as a plain QObject and asked for its opened property, unlike the
        // panels, which are items with isVisible.
        QObject *asking = m_scene->item("instancePanel")->findChild<QObject *>(u"finishDialog"_s);
        QTRY_VERIFY(asking->property("opened").toBool());
        // Cancel has the focus first, so Enter alone would not confirm; Tab has to move to the
        // confirm button.
        QTRY_COMPARE(m_scene->focusedItem()->objectName(), u"finishDialogCancel"_s);
        m_scene->press(Qt::Key_Tab);
        QCOMPARE(m_scene->focusedItem()->objectName(), u"finishDialogConfirm"_s);
        m_scene->press(Qt::Key_Return);

        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QVERIFY2(m_scene->text("scoreLabel").contains(u"answered right"_s), qPrintable(m_scene->text("scoreLabel")));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        // The records are read only after the label reports the save. The run must have added
        // exactly one record, holding exactly one result.
        QCOMPARE(m_server->instances().records().size(), before + 1);
        QCOMPARE(m_server->instances().records().constLast().resultCount, 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("resultProgress")->isVisible(), 10000);
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("closeResultButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("openInstancePanelButton")->isVisible());
    }

    // A number typed before the typed answer has the keyboard is kept whole, and the field has it then.
    void keepsANumberTypedBeforeTheFieldHasTheKeys()
    {
        Models::TestVariant *variant = firstVariantOf(typedAnswerFolder);
        QVERIFY(variant);
        startByKeyboard(variant);
        QQuickItem *field = nullptr;
        // The macro evaluates its expression again on each try, so the assignment inside it
        // repeats the lookup until the field exists.
        QTRY_VERIFY((field = TestSupport::findItem(m_scene->item("questionArea"), u"answerField"_s)));
        // This is the precondition of the test: the digits are typed while the focus is elsewhere.
        QVERIFY(!field->hasActiveFocus());
        m_scene->type(u"42"_s);
        // Both digits must arrive. If the first were used up in moving the focus, the field would
        // hold 2 instead of 42.
        QCOMPARE(field->property("text").toString(), u"42"_s);
        QVERIFY(field->hasActiveFocus());

        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("pauseMenu")->isVisible());
        // The first Down leads from resume to finish, the second to abandon.
        m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Down);
        QCOMPARE(m_scene->focusedItem(), m_scene->item("abandonButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->focusedItem()->objectName(), u"abandonDialogCancel"_s);
        m_scene->press(Qt::Key_Tab);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("instanceResult")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->text("submissionLabel"), u"Your result is saved."_s, 10000);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        m_scene->press(Qt::Key_Escape);
        QTRY_VERIFY(m_scene->item("openInstancePanelButton")->isVisible());
    }

    // The symbols of the cube's faces are chosen by their names, never by the names that the kind reads.
    void namesTheValuesOfASetting()
    {
        Models::TestVariant *variant = firstVariantOf(namedValuesFolder);
        QVERIFY(variant);
        QVERIFY(QMetaObject::invokeMethod(
            m_scene->item("cataloguePanel"), "choose", Q_ARG(QVariant, QVariant::fromValue<QObject *>(variant))));
        QQuickItem *parameters = nullptr;
        // The settings may not be there at once, so the lookup is repeated until it returns an
        // item.
        QTRY_VERIFY((parameters = m_scene->item("parameterRepeater")));
        QQuickItem *first = nullptr;
        // The return value of invokeMethod only tells that the call was made. The item itself may
        // still be null, so it is tested as well.
        QTRY_VERIFY(
            QMetaObject::invokeMethod(parameters, "itemAt", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0)) && first);
        QQuickItem *field = TestSupport::findItem(first, u"parameterField"_s);
        // The type is checked by its class name, which needs no private Qt Quick header.
        QVERIFY(field && field->inherits("QQuickComboBox"));
        QCOMPARE(field->property("displayText").toString(), u"Letters"_s);
        QCOMPARE(field->property("count").toInt(), 4);
        // The panel's texts are joined into one string, so a single search covers them all and a
        // failure prints everything shown.
        const QString shown = TestSupport::textsUnder(m_scene->item("cataloguePanel")).join(u"\n"_s);
        QVERIFY2(!shown.contains(u"liberation_serif"_s) && !shown.contains(u"futhark"_s), qPrintable(shown));

        // The preview shows the test of the variant in the editor, and another test previewed lets the
        // variant go: both columns show one test.
        QTRY_COMPARE(m_scene->text("previewTestName"), u"Cube unfolding"_s);
        QQuickItem *series = testRow(u"Series"_s);
        QVERIFY(series);
        TestSupport::scrollIntoView(series);
        m_scene->click(series);
        QTRY_COMPARE(m_scene->text("previewTestName"), u"Series"_s);
        QTRY_COMPARE(qvariant_cast<QObject *>(m_scene->item("cataloguePanel")->property("variant")), nullptr);
        m_scene->click("closePreviewButton");
    }

private:
    // Walks the delegates by index once the layout has settled, skipping indexes without a
    // delegate, and returns null when no row has that text.
    QQuickItem *testRow(const QString &name) const
    {
        m_scene->waitForLayout();
        QQuickItem *tests = m_scene->item("allTestList");
        for (int i = 0; i < tests->property("count").toInt(); ++i) {
            QQuickItem *row = m_scene->delegate(tests, i);
            if (row && row->property("text").toString() == name)
                return row;
        }
        return nullptr;
    }

    // From the catalogue to the variant's first question, by the keys.
    void startByKeyboard(Models::TestVariant *variant)
    {
        openChooser();
        QQuickItem *list = m_scene->item("startableVariantList");
        // The index is -1 when the chooser does not offer the variant, and the check below stops
        // before any arrow key is sent.
        const int wanted = int(list->property("model").toList().indexOf(QVariant::fromValue(variant)));
        QVERIFY(wanted >= 0);
        m_scene->arrowTo(list, wanted);
        QCOMPARE(list->property("currentIndex").toInt(), wanted);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("briefing")->isVisible(), 10000);
        // Enter goes to the focused item, so it is held back until the start button has the focus.
        QTRY_COMPARE(m_scene->focusedItem(), m_scene->item("startInstanceButton"));
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->item("runningInstance")->isVisible(), 10000);
    }

    // From the catalogue, by the keys: Tab to "Take a test", Enter.
    void openChooser()
    {
        m_scene->tabTo("openInstancePanelButton");
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->item("variantChooser")->isVisible());
        // Callers send keys to the list straight away, so being visible is not enough; it must
        // have the focus too.
        QTRY_VERIFY(m_scene->item("startableVariantList")->hasActiveFocus());
    }

    // Asks the chooser's own function, so the tests use the same grouping as the scene. Functions
    // written in QML take and return QVariant, hence the wrapping. If the call fails, the result
    // is an empty string.
    QString familyOf(Models::TestVariant *variant) const
    {
        QVariant family;
        QMetaObject::invokeMethod(m_scene->item("variantChooser"), "familyOf", Q_RETURN_ARG(QVariant, family),
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(variant)));
        return family.toString();
    }

    // The demo's first variant of the kind in that folder.
    Models::TestVariant *firstVariantOf(const QString &folder) const
    {
        // The list is kept in a local variable because the iterator found below points into it.
        const QList<DevServer::KindFile> kinds = DevServer::KindFile::all();
        const auto kind = std::ranges::find_if(
            kinds, [&folder](const DevServer::KindFile &found) { return found.folder() == folder; });
        const QString testId = kind == kinds.end() ? QString() : kind->testId();
        for (Models::TestVariant *variant : m_client->variants.testVariants()) {
            if (variant->testId() == testId)
                return variant;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order of declaration, so even without the resets in
    // cleanupTestCase the scene goes before the client, and the server last.
    std::unique_ptr<DevServer::Server> m_server;
    std::vector<std::unique_ptr<Misc::ResourcePack>> m_packs;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included below,
// after the full definition.
QTEST_MAIN(KeyboardRunSceneTest)
#include "keyboard_run_scene_test.moc"
