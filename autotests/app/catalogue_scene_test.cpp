// The main scene (packs/main/main.qml) against the stand-in server: the demo account's selections, the
// tests of the one chosen and the variants of the test chosen, with the candidate's results beside them;
// a newcomer copies a variant, changes its settings in the editors their types call for, saves, renames and
// deletes it, also when the server fails first, by mouse and by keyboard, in the window's usual sizes.
#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "devserver/server.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "support/catalogue_client.h"
#include "support/find_item.h"
#include "support/main_scene.h"
#include "support/scene_geometry.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

const QString rehearsalVariantId = u"d2a240bc-7302-4503-be28-76afa0b153b0"_s;

// The catalogue's services with the instance service, whose results the catalogue shows and whose
// panel puts "Take a test" over the scene.
struct Client : TestSupport::CatalogueClient
{
    Client()
        : instances(&network, &catalogue, &session, &variants, &device)
    { }

    TestSupport::SceneServices sceneServices()
    {
        TestSupport::SceneServices services = CatalogueClient::sceneServices();
        services.instanceHandler = &instances;
        return services;
    }

    Services::InstanceHandler instances;
};

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class CatalogueSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ServerFixture::isolate();
        m_server = ServerFixture::start();
        m_client = std::make_unique<Client>();
        // Without the test pack the text bank kind has no questions, which does not matter here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open .*questions.txt"_s));
        QVERIFY(m_client->loadKinds());
        m_scene = std::make_unique<TestSupport::MainScene>(m_client->sceneServices());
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

    // Before sign-in nothing is fetched, and the catalogue gives way to the sign-in card: neither it nor the
    // tests over it are made before an account signs in.
    void asksToSignInFirst()
    {
        QVERIFY(m_scene->item("signInPanel")->isVisible());
        QVERIFY(!m_scene->item("catalogueLoader")->isVisible());
        for (const char *loader : { "catalogueLoader", "instanceLoader" })
            QVERIFY2(!qvariant_cast<QObject *>(m_scene->item(loader)->property("item")), loader);
        QCOMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 0);
    }

    // A click on a selection lists its tests, and a click on a test its variants, each highlighted.
    void showsTheTestsOfTheSelectionAndTheVariantsOfTheTestChosen()
    {
        m_scene->click("emailField");
        m_scene->type(DevServer::Server::demoMail());
        m_scene->click("passwordField");
        m_scene->type(DevServer::Server::demoPassword());
        m_scene->click("signInButton");

        // The catalogue is made once the account has signed in.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->variantNamed(u"My exam rehearsal"_s), 10000);
        QQuickItem *selections = m_scene->item("selectionList");
        QTRY_COMPARE(selections->property("count").toInt(), 2);
        QCOMPARE(m_scene->delegate(selections, 0)->property("text").toString(), u"Airline pilot selection"_s);
        // Before a test is chosen the variant column says what to do, and lists nothing.
        QVERIFY(m_scene->item("variantHint")->isVisible());
        QVERIFY(!m_scene->item("previewVariantList")->isVisible());

        m_scene->click(m_scene->delegate(selections, 1));
        QTRY_VERIFY(m_scene->delegate(selections, 1)->property("highlighted").toBool());
        QVERIFY(!m_scene->delegate(selections, 0)->property("highlighted").toBool());
        QQuickItem *readingTest = readingTestRow();
        QVERIFY(readingTest);
        m_scene->click(readingTest);
        QTRY_VERIFY(readingTest->property("highlighted").toBool());

        QVERIFY(!m_scene->item("variantHint")->isVisible());
        QCOMPARE(m_scene->text("previewTestName"), u"Reading comprehension"_s);
        QCOMPARE(variantTexts(), QStringList({ u"Default variant"_s, u"Quick practice"_s, u"My exam rehearsal"_s }));
        QCOMPARE(variantRow(2)->property("detail").toString(), u"Yours"_s);
        QCOMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/selections"_s), 1);
    }

    // The classes of the last results that the instance service fetched show beside their variant and
    // selection, and the variant chosen shows its own results.
    void showsTheResultsBesideWhatTheyBelongTo()
    {
        const QString selectionId
            = qvariant_cast<QObject *>(m_scene->delegate(m_scene->item("selectionList"), 0)->property("modelData"))
                  ->property("id")
                  .toString();
        m_server->script("GET", u"/api/instances"_s,
            DevServer::RouteScript::reply(200,
                json({ { "stanine_classes"_L1,
                    QJsonObject { { "selections"_L1, QJsonObject { { selectionId, 7 } } },
                        { "test_variants"_L1,
                            QJsonObject {
                                { rehearsalVariantId, QJsonObject { { "stanine_class"_L1, 4 } } } } } } } })));
        m_client->instances.fetchLastInstances();
        QTRY_COMPARE(variantRow(2)->property("detail").toString(), u"Yours · last result: class 4 of 9"_s);
        QCOMPARE(variantRow(0)->property("detail").toString(), QString());
        QVERIFY(m_scene->delegate(m_scene->item("selectionList"), 0)
                    ->property("detail")
                    .toString()
                    .endsWith(u" · your class: 7 of 9"_s));

        const QJsonObject result { { "id"_L1, u"i-1"_s }, { "seed"_L1, 5 },
            { "test_variant_id"_L1, rehearsalVariantId }, { "finished"_L1, true },
            { "submitted_at"_L1, u"2026-12-20T10:00:00Z"_s }, { "stanine_class"_L1, 6 } };
        m_server->script("GET", u"/api/instances"_s,
            DevServer::RouteScript::reply(200,
                json({ { "instances"_L1, QJsonArray { result } },
                    { "test_variant_statistics"_L1, QJsonObject { { "best_rank_percent"_L1, 71.6 } } } })));
        m_scene->click(variantRow(2));
        QTRY_VERIFY(m_scene->item("variantResults")->isVisible());
        QVERIFY(m_scene->text("variantStatistics").contains(u"best rank 72 %"_s));
    }

    // Counts get a spin box within the declared bounds, yes or no a check box.
    void givesEachParameterTheEditorOfItsType()
    {
        m_scene->click(variantRow(1));
        QQuickItem *count = parameterField(0);
        QTRY_VERIFY(count && count->inherits("QQuickSpinBox"));
        QCOMPARE(count->property("from").toInt(), 1);
        QCOMPARE(count->property("to").toInt(), 10);
        QCOMPARE(count->property("value").toInt(), 1);
        QQuickItem *yesOrNo = parameterField(1);
        QVERIFY(yesOrNo->inherits("QQuickCheckBox"));
        QVERIFY(yesOrNo->property("checked").toBool());
        QCOMPARE(yesOrNo->property("text").toString(), u"Show the correct answer after each question"_s);
        QCOMPARE(m_scene->item("allottedTimeBox")->property("displayText").toString(), u"3:00"_s);
        // The server's variant is not the user's: it can be copied, not changed.
        QVERIFY(!count->isEnabled());
        QVERIFY(!yesOrNo->isEnabled());
        QVERIFY(!m_scene->item("saveButton")->isEnabled());
    }

    void copiesChangesAndSavesAVariant()
    {
        m_serverVariants = m_server->catalogue().testVariants().size();
        clickInEditor(m_scene->item("copyButton"));
        QTRY_VERIFY(parameterField(0)->isEnabled());
        replaceText(parameterField(0), u"4"_s);
        clickInEditor(parameterField(1));
        QQuickItem *save = m_scene->item("saveButton");
        QTRY_VERIFY(save->isEnabled());
        clickInEditor(save);

        QTRY_COMPARE_WITH_TIMEOUT(m_server->catalogue().testVariants().size(), m_serverVariants + 1, 10000);
        const QJsonObject saved = m_server->catalogue().testVariants().last().toObject();
        QCOMPARE(saved.value("names"_L1).toObject().value("en"_L1).toString(), u"Copy of Quick practice"_s);
        const QJsonArray parameters = saved.value("test_variant_parameters"_L1).toArray();
        QCOMPARE(parameters.at(0).toObject().value("value"_L1).toString(), u"4"_s);
        QCOMPARE(parameters.at(1).toObject().value("value"_L1).toString(), u"false"_s);
        QCOMPARE(saved.value("user"_L1).toObject().value("public_name"_L1).toString(), u"Demo Pilot"_s);
        QTRY_VERIFY(!save->isEnabled());
        QTRY_COMPARE(variantTexts().size(), 4);
        QCOMPARE(variantTexts().at(3), u"Copy of Quick practice"_s);
        QVERIFY(variantRow(3)->property("highlighted").toBool());
    }

    // What cannot be saved stays as typed, says why under its field and keeps Save off.
    void refusesSettingsThatCannotBeSaved_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("restored");

        QTest::newRow("count under its bounds") << u"parameter"_s << u"0"_s << false << u"4"_s;
        QTest::newRow("count empty") << u"parameter"_s << QString() << false << u"4"_s;
        QTest::newRow("count within its bounds") << u"parameter"_s << u"10"_s << true << u"4"_s;
        QTest::newRow("questions none") << u"questionsMaximumBox"_s << u"0"_s << false << u"4"_s;
        QTest::newRow("time too long") << u"allottedTimeBox"_s << u"200:00"_s << false << u"3:00"_s;
        QTest::newRow("time too short") << u"allottedTimeBox"_s << u"0:05"_s << false << u"3:00"_s;
        QTest::newRow("time in minutes and seconds") << u"allottedTimeBox"_s << u"2:30"_s << true << u"3:00"_s;
        QTest::newRow("name empty") << u"variantNameField"_s << QString() << false << u"Copy of Quick practice"_s;
    }

    void refusesSettingsThatCannotBeSaved()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, acceptable);
        QFETCH(QString, restored);

        QQuickItem *input = field == "parameter"_L1 ? parameterField(0) : m_scene->item(field.toLatin1().constData());
        QQuickItem *problem = TestSupport::findItem(input->parentItem()->parentItem(), u"fieldProblem"_s);
        replaceText(input, typed);
        QTRY_COMPARE(problem->isVisible(), !acceptable);
        QCOMPARE(m_scene->item("saveButton")->isEnabled(), acceptable);

        replaceText(input, restored);
        QTRY_VERIFY(!problem->isVisible());
    }

    // Left with a value that cannot be saved, a count takes its last value again and says so.
    void saysWhenItKeepsTheValueBefore()
    {
        QQuickItem *input = parameterField(0);
        QQuickItem *note = TestSupport::findItem(input->parentItem()->parentItem(), u"fieldNote"_s);
        replaceText(input, u"0"_s);
        m_scene->press(Qt::Key_Tab);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->property("text").toString(), u"0 cannot be saved: the setting stays 4."_s);
        QCOMPARE(input->property("value").toInt(), 4);
        replaceText(input, u"5"_s);
        QTRY_VERIFY(!note->isVisible());
        replaceText(input, u"4"_s);
    }

    void checksTheTimeTyped()
    {
        QCOMPARE(m_client->variants.testVariants().last()->effectiveAllottedTimeMs(), 180000);
        replaceText(m_scene->item("allottedTimeBox"), u"12:30"_s);
        QTRY_COMPARE(m_client->variants.testVariants().last()->effectiveAllottedTimeMs(), 750000);
        replaceText(m_scene->item("allottedTimeBox"), u"3:00"_s);
    }

    // A failed save shows beside Save; the list keeps the name that the server holds until a retry saves.
    void saysBesideSaveWhenTheSaveFailed()
    {
        const QString id = m_client->variants.testVariants().last()->id();
        replaceText(m_scene->item("variantNameField"), u"My short drill"_s);
        m_server->script("PUT", u"/api/test_variants/"_s + id, DevServer::RouteScript::reply(500, "{}"));
        clickInEditor(m_scene->item("saveButton"));

        QTRY_VERIFY(m_scene->item("variantActionNote")->isVisible());
        QCOMPARE(m_scene->text("variantActionNote"), u"Not saved: Server error"_s);
        QCOMPARE(variantTexts().at(3), u"Copy of Quick practice"_s);

        clickInEditor(m_scene->item("variantActionNoteRetry"));
        QTRY_VERIFY(!m_scene->item("variantActionNote")->isVisible());
        QTRY_COMPARE(variantTexts().at(3), u"My short drill"_s);
        const QJsonObject saved = m_server->catalogue().testVariants().last().toObject();
        QCOMPARE(saved.value("names"_L1).toObject().value("en"_L1).toString(), u"My short drill"_s);
    }

    // The user's own name is the same in every language; the server's variants keep their translations.
    void keepsTheNameThatTheUserWrote()
    {
        m_scene->localization().setDesiredLocaleName(u"fr"_s);
        QTRY_COMPARE(variantTexts().at(1), u"Entraînement rapide"_s);
        QCOMPARE(variantTexts().at(3), u"My short drill"_s);
        QCOMPARE(m_scene->text("variantNameField"), u"My short drill"_s);
        // The catalogue's own texts follow the language.
        QCOMPARE(m_scene->text("previewTestName"), u"Compréhension écrite"_s);
        QCOMPARE(parameterField(1)->property("text").toString(), u"Montrer la correction après chaque question"_s);
        m_scene->localization().setDesiredLocaleName(u"en"_s);
        QTRY_COMPARE(variantTexts().at(1), u"Quick practice"_s);
    }

    // Delete asks first; a failed delete shows beside the buttons and can be tried again.
    void asksBeforeDeletingAndSaysWhenItFailed()
    {
        const QString id = m_client->variants.testVariants().last()->id();
        auto *confirm = m_scene->item("cataloguePanel")->findChild<QObject *>(u"deleteConfirm"_s);
        clickInEditor(m_scene->item("deleteButton"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        m_scene->click("deleteConfirmCancel");
        QTRY_VERIFY(!confirm->property("visible").toBool());
        QCOMPARE(ServerFixture::countRequests(*m_server, "DELETE", u"/api/test_variants/"_s + id), 0);

        m_server->script("DELETE", u"/api/test_variants/"_s + id, DevServer::RouteScript::reply(500, "{}"));
        clickInEditor(m_scene->item("deleteButton"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        m_scene->click("deleteConfirmConfirm");
        QTRY_COMPARE(m_scene->text("variantActionNote"), u"Not deleted: Server error"_s);
        QCOMPARE(variantTexts().size(), 4);

        clickInEditor(m_scene->item("variantActionNoteRetry"));
        QTRY_COMPARE(variantTexts().size(), 3);
        QCOMPARE(m_server->catalogue().testVariants().size(), m_serverVariants);
        QVERIFY(!m_scene->item("saveButton")->isVisible());
        QCOMPARE(m_scene->text("catalogueStatusLabel"), u"Variant deleted."_s);
    }

    // The arrows move in the lists, Enter chooses, Tab goes from the lists to the editor.
    void isUsableByKeyboardAlone()
    {
        m_scene->click("closePreviewButton");
        // The ring starts on the selection chosen, the second.
        m_scene->tabTo("selectionList");
        m_scene->press(Qt::Key_Up);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->delegate(m_scene->item("selectionList"), 0)->property("highlighted").toBool());
        // With no test chosen the ring starts on the first.
        m_scene->tabTo("allTestList");
        QQuickItem *readingTest = readingTestRow();
        QVERIFY(readingTest);
        for (int row = readingTest->property("index").toInt(); row > 0; --row)
            m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(readingTest->property("highlighted").toBool());
        m_scene->tabTo("previewVariantList");
        m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Down);
        m_scene->press(Qt::Key_Return);
        QTRY_VERIFY(variantRow(2)->property("highlighted").toBool());
        QCOMPARE(m_scene->text("variantNameField"), u"My exam rehearsal"_s);

        m_scene->tabTo("copyButton");
        m_scene->press(Qt::Key_Return);
        QTRY_COMPARE(m_scene->text("variantNameField"), u"Copy of My exam rehearsal"_s);
        m_scene->tabTo("questionsMaximumBox");
        m_scene->press(Qt::Key_Up);
        QTRY_VERIFY(m_scene->item("saveButton")->isEnabled());
    }

    // From 800x600 up every part of the catalogue shows whole or scrolls to it, the editor's last setting
    // included, clear of "Take a test".
    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1280x800") << QSize(1280, 800);
    }

    void fitsTheWindow()
    {
        QFETCH(QSize, size);
        m_scene->resize(size);
        QQuickItem *editor = m_scene->item("variantEditor");
        editor->setProperty("contentY", 0);
        m_scene->waitForLayout();
        QCOMPARE(TestSupport::layoutDefects(m_scene->window()), QStringList());

        editor->setProperty("contentY", std::max(0.0, editor->property("contentHeight").toDouble() - editor->height()));
        m_scene->waitForLayout();
        QCOMPARE(TestSupport::layoutDefects(m_scene->window()), QStringList());
        QQuickItem *take = m_scene->item("openInstancePanelButton");
        const QRectF lastSetting = parameterField(1)->mapRectToScene(QRectF(QPointF(), parameterField(1)->size()));
        QVERIFY(!lastSetting.intersects(take->mapRectToScene(QRectF(QPointF(), take->size()))));
        QVERIFY(lastSetting.bottom() <= m_scene->window()->height());
    }

    // The variant chosen goes to "Take a test" once the server holds it.
    void offersTheChosenVariantToTakeATest()
    {
        QQuickItem *panel = m_scene->item("cataloguePanel");
        QCOMPARE(qvariant_cast<QObject *>(panel->property("chosenVariant")), nullptr);
        m_scene->click(variantRow(0));
        QTRY_COMPARE(qvariant_cast<QObject *>(panel->property("chosenVariant")),
            variantRow(0)->property("modelData").value<QObject *>());
    }

    // A reply that is no catalogue leaves the one shown and says so, until a catalogue comes after all.
    void saysWhenTheCatalogueCouldNotBeRefreshed()
    {
        m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::reply(200, "<html>502</html>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The catalogue's reply is refused: "_s));
        m_client->catalogue.fetchSelections();
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), u"The catalogue could not be refreshed."_s);
        QCOMPARE(m_scene->item("selectionList")->property("count").toInt(), 2);
        QCOMPARE(variantTexts().size(), 3);

        const int variantFetches = ServerFixture::countRequests(*m_server, "GET", u"/api/test_variants"_s);
        m_client->catalogue.fetchSelections();
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), QString());
        // The variants are fetched again after the good catalogue only.
        QTRY_COMPARE(ServerFixture::countRequests(*m_server, "GET", u"/api/test_variants"_s), variantFetches + 1);
        // The choices stay, on the new objects.
        QTRY_COMPARE(variantTexts().size(), 3);
        QVERIFY(m_scene->delegate(m_scene->item("selectionList"), 0)->property("highlighted").toBool());
        QVERIFY(variantRow(0)->property("highlighted").toBool());
    }

    // Nothing that the account chose stays on screen once its session is over, however it ended.
    void forgetsTheChoicesWhenTheSessionEnds_data()
    {
        QTest::addColumn<bool>("expires");
        QTest::newRow("session expired") << true;
        QTest::newRow("signed out") << false;
    }

    void forgetsTheChoicesWhenTheSessionEnds()
    {
        QFETCH(bool, expires);
        QVERIFY(m_client->signInAndFetch());
        m_scene->click(m_scene->delegate(m_scene->item("selectionList"), 0));
        m_scene->waitForLayout();
        m_scene->click(readingTestRow());
        QTRY_VERIFY(m_scene->item("previewVariantList")->isVisible());
        m_scene->click(variantRow(0));
        QQuickItem *panel = m_scene->item("cataloguePanel");
        QTRY_VERIFY(qvariant_cast<QObject *>(panel->property("chosenVariant")));

        if (expires) {
            m_server->script("GET", u"/api/selections"_s, DevServer::RouteScript::expiredSession());
            m_client->catalogue.fetchSelections();
        } else {
            m_client->session.logout();
        }
        QTRY_COMPARE(qvariant_cast<QObject *>(panel->property("chosenVariant")), nullptr);
        // Made at the first sign-in, the panel stays for the next: it is not made again.
        QCOMPARE(m_scene->item("cataloguePanel"), panel);
        QTRY_COMPARE(m_scene->text("catalogueStatusLabel"), u"Sign in to see your tests."_s);
        QCOMPARE(qvariant_cast<QObject *>(panel->property("chosenSelection")), nullptr);
        QCOMPARE(qvariant_cast<QObject *>(panel->property("previewedTest")), nullptr);
        QVERIFY(!m_scene->item("saveButton")->isVisible());
        QVERIFY(!m_scene->item("variantNameField")->isVisible());
        QVERIFY(!m_scene->item("previewVariantList")->isVisible());
    }

private:
    QQuickItem *parameterField(int index) const
    {
        QQuickItem *parameter = nullptr;
        QMetaObject::invokeMethod(
            m_scene->item("parameterRepeater"), "itemAt", Q_RETURN_ARG(QQuickItem *, parameter), Q_ARG(int, index));
        return parameter ? TestSupport::findItem(parameter, u"parameterField"_s) : nullptr;
    }

    // The rows once the view has made them for what changed.
    QQuickItem *variantRow(int index) const
    {
        m_scene->waitForLayout();
        return m_scene->delegate(m_scene->item("previewVariantList"), index);
    }

    QStringList variantTexts() const
    {
        QStringList texts;
        const int count = m_scene->item("previewVariantList")->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            // A row that the view has not made yet, or no longer has, reads as none.
            if (const QQuickItem *row = variantRow(i))
                texts << row->property("text").toString();
        }
        return texts;
    }

    // A spin box's text is its editor's.
    static QString inputText(QQuickItem *input)
    {
        if (input->inherits("QQuickSpinBox"))
            return qvariant_cast<QQuickItem *>(input->property("contentItem"))->property("text").toString();
        return input->property("text").toString();
    }

    // Scrolls the editor to the item, as a person would before clicking it.
    void clickInEditor(QQuickItem *item) const
    {
        QVERIFY(QMetaObject::invokeMethod(
            m_scene->item("variantEditor"), "reveal", Q_ARG(QVariant, QVariant::fromValue(item))));
        m_scene->click(item);
    }

    void replaceText(QQuickItem *input, const QString &text) const
    {
        clickInEditor(input);
        m_scene->press(Qt::Key_A, Qt::ControlModifier);
        m_scene->press(Qt::Key_Delete);
        m_scene->type(text);
    }

    // The row of the text bank's test in the test list, once the view has made it.
    QQuickItem *readingTestRow() const
    {
        m_scene->waitForLayout();
        QQuickItem *tests = m_scene->item("allTestList");
        for (int i = 0; i < tests->property("count").toInt(); ++i) {
            QQuickItem *row = m_scene->delegate(tests, i);
            if (row && row->property("text").toString() == "Reading comprehension"_L1)
                return row;
        }
        return nullptr;
    }

    std::unique_ptr<DevServer::Server> m_server;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSupport::MainScene> m_scene;
    // The variants that the server held before the user saved one.
    qsizetype m_serverVariants = 0;
};

QTEST_MAIN(CatalogueSceneTest)
#include "catalogue_scene_test.moc"
