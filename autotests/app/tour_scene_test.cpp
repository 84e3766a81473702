// The functions of the main scene that the screenshot tour calls by name, called as it calls them, in
// the program's own application object with the project's packs, against the stand-in server's demo
// data: a test is previewed, a copy of a variant edited and saved, and an instance made outside the
// scene abandoned.
#include <memory>

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "app/find_item_by_object_name.h"
#include "core/instance.h"
#include "devserver/server.h"
#include "models/test.h"
#include "models/test_variant.h"
#include "services/instance_handler.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/test_variant_handler.h"
#include "support/application_fixture.h"
#include "support/catalogue_client.h"
#include "support/scene_window.h"
#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace TestSupport::ApplicationFixture;
namespace ServerFixture = TestSupport::ServerFixture;

namespace {

// The variants of the demo data that the tour edits and takes.
const QString rehearsalVariantId = u"d2a240bc-7302-4503-be28-76afa0b153b0"_s;
const QString defaultVariantId = u"afc45095-73fd-458b-ad0b-512cfccf2072"_s;

QVariant objectArgument(QObject *object)
{
    return QVariant::fromValue<QObject *>(object);
}

} // namespace

class TourSceneTest : public QObject
{
    Q_OBJECT

public:
    TourSceneTest(Application *application, DevServer::Server *server)
        : m_application(application)
        , m_server(server)
    { }

private slots:
    void initTestCase()
    {
        // No news post over the scene.
        m_server->setLastBlogPost({});
        m_catalogue = publishedService<Services::SelectionFetcher>(m_application, "SelectionFetcher");
        m_variants = publishedService<Services::TestVariantHandler>(m_application, "TestVariantHandler");
        m_instances = m_application->instanceHandler();
        QVERIFY(loadMainScene(m_application));
        m_scene.setWindow(Application::mainWindow());
        // Signed out, the catalogue is not made yet.
        QVERIFY(!Misc::findItemByObjectName(u"swtf"_s));
        startDemoSignIn(m_application);
        QTRY_COMPARE_WITH_TIMEOUT(m_variants->testVariants().size(), 3, 10000);
    }

    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void cleanupTestCase() { ServerFixture::verifyNoViolations(*m_server); }

    // The tour looks its items up by name as it goes: those of the catalogue and of the test panel, made at
    // the sign-in, are there for it once the account has signed in.
    void findsTheItemsMadeAtTheSignIn()
    {
        for (const QString &name : { u"swtf"_s, u"testPreviewForm"_s, u"instancePanel"_s, u"instanceForm"_s })
            QVERIFY2(Misc::findItemByObjectName(name), qPrintable(name));
    }

    void previewsATest()
    {
        QVERIFY(!m_scene.item("testPreviewForm")->isVisible());
        Models::Test *test = m_catalogue->findTestById(TestSupport::CatalogueClient::textBankTestId());
        QVERIFY(test);
        QVERIFY(
            QMetaObject::invokeMethod(m_scene.item("swtf"), "needPreviewTest", Q_ARG(QVariant, objectArgument(test))));

        QTRY_VERIFY(m_scene.item("testPreviewForm")->isVisible());
        QVERIFY(!m_scene.item("variantHint")->isVisible());
        QCOMPARE(m_scene.text("previewTestName"), u"Reading comprehension"_s);
        QCOMPARE(m_scene.text("previewAbilities"), u"Abilities: Verbal reasoning, Attention"_s);
        QCOMPARE(m_scene.text("previewBriefing"), u"Read each text, then answer its questions."_s);
        QCOMPARE(m_scene.text("previewInstructions"), u"Only one answer is right."_s);
        // The variants of that test only: the demo variant of another kind is left out.
        QCOMPARE(m_scene.item("previewVariantList")->property("count").toInt(), 3);
    }

    // The copy is the tour's; the editor takes it as its own copy, which its save sends.
    void editsAndSavesACopyOfAVariant()
    {
        Models::TestVariant *rehearsal = m_variants->findTestVariantById(rehearsalVariantId);
        QVERIFY(rehearsal);
        Models::TestVariant *copy = rehearsal->makeCopy();
        QVERIFY(QMetaObject::invokeMethod(
            m_scene.item("testPreviewForm"), "needEditTestVariant", Q_ARG(QVariant, objectArgument(copy))));

        QTRY_COMPARE(m_scene.text("variantNameField"), u"Copy of My exam rehearsal"_s);
        QQuickItem *save = m_scene.item("saveButton");
        QVERIFY(save->isEnabled());
        m_scene.click(save);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->catalogue().testVariants().size(), 5, 10000);
        const QJsonObject saved = m_server->catalogue().testVariants().last().toObject();
        QCOMPARE(saved.value("names"_L1).toObject().value("en"_L1).toString(), u"Copy of My exam rehearsal"_s);
        QCOMPARE(saved.value("questions_maximum"_L1).toInt(), 11);
        QTRY_COMPARE(m_scene.item("previewVariantList")->property("count").toInt(), 4);
        QVERIFY(!save->isEnabled());

        m_scene.click("closePreviewButton");
        QTRY_VERIFY(m_scene.item("variantHint")->isVisible());
        QVERIFY(!m_scene.item("testPreviewForm")->isVisible());
    }

    void abandonsAnInstanceMadeOutsideTheScene()
    {
        Models::TestVariant *variant = m_variants->findTestVariantById(defaultVariantId);
        QVERIFY(variant);
        QVERIFY(!m_scene.item("instanceForm")->isVisible());
        QSignalSpy created(m_instances, &Services::InstanceHandler::instanceCreated);
        m_instances->createInstance(nullptr, variant);
        QVERIFY(created.wait(10000));
        QTRY_VERIFY(m_scene.item("instanceForm")->isVisible());
        QVERIFY(m_scene.item("briefing")->isVisible());
        Core::Instance *instance = m_instances->coreInstance();
        QVERIFY(instance);
        QCOMPARE(instance->testVariant(), variant);

        QSignalSpy abandoned(instance, &Core::Instance::abandoned);
        QVERIFY(QMetaObject::invokeMethod(m_scene.item("instanceForm"), "abandonInstance"));
        QCOMPARE(abandoned.size(), 1);
        QTRY_VERIFY(!m_scene.item("instanceForm")->isVisible());
        QCOMPARE(m_instances->coreInstance(), nullptr);
        QVERIFY(m_scene.item("openInstancePanelButton")->isVisible());
        // The abandoned result still reaches the server, as after the menu's abandon.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->instances().records().size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->instances().records().constFirst().resultCount, 1, 10000);
        const DevServer::Instances::Record record = m_server->instances().records().constFirst();
        QCOMPARE(record.json.value("test_variant_id"_L1).toString(), defaultVariantId);
        QCOMPARE(record.json.value("finished"_L1), QJsonValue(false));
    }

private:
    Application *m_application;
    DevServer::Server *m_server;
    Services::SelectionFetcher *m_catalogue = nullptr;
    Services::TestVariantHandler *m_variants = nullptr;
    Services::InstanceHandler *m_instances = nullptr;
    TestSupport::SceneWindow m_scene;
};

int main(int argc, char *argv[])
{
    return runWithApplication<TourSceneTest>(argc, argv);
}

#include "tour_scene_test.moc"
