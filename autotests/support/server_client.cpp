/*
 * Builds the services in member order, as the device handler needs the network and the session
 * needs both.
 */
#include "support/server_client.h"

namespace TestSupport {

ServerClient::ServerClient()
    : device(&network)
    , session(&device, &network, runId)
{ }

SceneServices ServerClient::sceneServices()
{
    return { .deviceHandler = &device, .networkManager = &network, .sessionHandler = &session };
}

} // namespace TestSupport
