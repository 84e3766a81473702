#pragma once

#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/logger.h"
#include "services/server_fixture.h"

// The service that the application publishes to the scenes under that name.
template <typename Service> Service *publishedService(Application *application, const char *name)
{
    return application->engine()->singletonInstance<Service *>(qmlTypeId("Services", 1, 0, name));
}

// Starts signing in with the stand-in's demo account, remembered.
inline void startDemoSignIn(Application *application)
{
    auto *session = publishedService<Services::SessionHandler>(application, "SessionHandler");
    session->setEmail(DevServer::Server::demoMail());
    session->setPassword(DevServer::Server::demoPassword());
    session->setAutoLogin(true);
    session->login();
}

// Loads the project's main scene into the application and waits for its window; false when it has none.
inline bool loadMainScene(Application *application)
{
    application->mainPackLoad().waitForFinished();
    application->engine()->load(QUrl(QStringLiteral("qrc:/main.qml")));
    return Application::mainWindow() && QTest::qWaitForWindowExposed(Application::mainWindow());
}

// Runs the test cases of Test with the application object as the program builds it, against the stand-in
// server with its demo data, in a private home and working directory. Test is built from the application
// and the server.
template <typename Test> int runWithApplication(int argc, char *argv[])
{
    ServerFixture::isolate();
    const int listeningSocket = ServerFixture::reserveListeningSocket();
    QTemporaryDir workingDirectory;
    QDir::setCurrent(workingDirectory.path());
    Misc::Logger logger;
    Application application(argc, argv, &logger);
    ServerFixture::clearSettings();
    const std::unique_ptr<DevServer::Server> server = ServerFixture::startServerOn(listeningSocket);
    if (!server)
        qFatal("The stand-in server cannot take over its socket");
    Test test(&application, server.get());
    return QTest::qExec(&test, argc, argv);
}
