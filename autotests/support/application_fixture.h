#pragma once

#include <memory>

#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/logger.h"
#include "support/server_fixture.h"

// The application object as the program builds it, against the stand-in server.
namespace TestSupport::ApplicationFixture {

// The service that the application publishes to the scenes under that name.
template <typename Service> Service *publishedService(Application *application, const char *name)
{
    return application->engine()->singletonInstance<Service *>(qmlTypeId("Services", 1, 0, name));
}

// Starts signing in with the stand-in's demo account, remembered.
void startDemoSignIn(Application *application);

// Loads the project's main scene into the application and waits for its window; false when it has none.
bool loadMainScene(Application *application);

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
    const std::unique_ptr<DevServer::Server> server = ServerFixture::startOn(listeningSocket);
    if (!server)
        qFatal("The stand-in server cannot take over its socket");
    Test test(&application, server.get());
    return QTest::qExec(&test, argc, argv);
}

} // namespace TestSupport::ApplicationFixture
