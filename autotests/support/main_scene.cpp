/*
 * Builds a QML engine around published services, then loads the main scene into it on request. The
 * services are published before the engine exists, and load() counts as successful only once the
 * window is exposed.
 */
#include "support/main_scene.h"

#include <QRegularExpression>
#include <QTest>

#include "app/application_engine.h"
#include "services/dialog_spawner.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

MainScene::MainScene(SceneServices services)
{
    services.design = &m_design;
    services.localization = &m_localization;
    services.publish();
    m_engine = std::make_unique<ApplicationEngine>(&m_design);
    m_localization.setQmlEngine(m_engine.get());
    // Has to come before the locale changes, as Qt Test must know of an expected message in
    // advance.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Changed locale to "_s));
    m_localization.setDesiredLocaleName(u"en"_s);
}

MainScene::~MainScene()
{
    // Reset by hand, since members are destroyed only after this body, when the dialog queue would
    // already be gone.
    m_engine.reset();
    delete Services::DialogSpawner::instance();
}

bool MainScene::load()
{
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Application screen changed to"_s));
    m_engine->load(QUrl::fromLocalFile(u"" TRIVOLA_TEST_DATA_DIR "/../../packs/main/main.qml"_s));
    setWindow(m_engine->mainWindow());
    return window() && QTest::qWaitForWindowExposed(window());
}

ApplicationEngine &MainScene::engine() const
{
    return *m_engine;
}

Services::Design &MainScene::design()
{
    return m_design;
}

Services::Localization &MainScene::localization()
{
    return m_localization;
}

} // namespace TestSupport
