#pragma once

#include <memory>

#include <QObject>

#include "devserver/server.h"

namespace TestSupport {

// A test class against the stand-in server: in a home of this process alone, each test function has the
// server with its demo data over cleared settings, and fails on a request that the server did not expect
// and on a warning that it does not declare. A class with set-up of its own for each function calls
// init() first and cleanup() last.
class ServerTest : public QObject
{
    Q_OBJECT

protected:
    ServerTest();

    std::unique_ptr<DevServer::Server> m_server;

protected slots:
    void init();
    void cleanup();
};

} // namespace TestSupport
