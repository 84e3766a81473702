/*
 * Signs the application in through its published session service and brings up its main window for
 * a test.
 */
#include "support/application_fixture.h"

#include "services/session_handler.h"

using namespace Qt::StringLiterals;

namespace TestSupport::ApplicationFixture {

void startDemoSignIn(Application *application)
{
    ServerFixture::startSignIn(*publishedService<Services::SessionHandler>(application, "SessionHandler"), true);
}

bool loadMainScene(Application *application)
{
    // Blocks until the pack's load is over, so the engine looks up the scene only after that.
    application->mainPackLoad().waitForFinished();
    application->engine()->load(QUrl(u"qrc:/main.qml"_s));
    return Application::mainWindow() && QTest::qWaitForWindowExposed(Application::mainWindow());
}

} // namespace TestSupport::ApplicationFixture
