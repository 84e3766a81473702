/*
 * Isolates the process on construction, then gives each test function a fresh server, which
 * cleanup() checks before destroying it.
 */
#include "support/server_test.h"

#include "support/server_fixture.h"
#include "support/unexpected_warnings.h"

namespace TestSupport {

ServerTest::ServerTest()
{
    ServerFixture::isolate();
}

void ServerTest::init()
{
    failOnUnexpectedWarnings();
    m_server = ServerFixture::start();
}

void ServerTest::cleanup()
{
    ServerFixture::verifyNoViolations(*m_server);
    m_server.reset();
}

} // namespace TestSupport
