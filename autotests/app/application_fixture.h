#pragma once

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

// Runs the test cases of Test with the application object as the program builds it, its server address
// naming a socket that the test hands to the stand-in server (ServerFixture::startServerOn), in a
// private home and working directory. Test is built from the application and that socket.
template <typename Test> int runWithApplication(int argc, char *argv[])
{
    ServerFixture::isolate();
    const int listeningSocket = ServerFixture::reserveListeningSocket();
    QTemporaryDir workingDirectory;
    QDir::setCurrent(workingDirectory.path());
    Misc::Logger logger;
    Application application(argc, argv, &logger);
    ServerFixture::clearSettings();
    Test test(&application, listeningSocket);
    return QTest::qExec(&test, argc, argv);
}
