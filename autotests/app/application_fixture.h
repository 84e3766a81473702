#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/logger.h"
#include "services/server_fixture.h"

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
