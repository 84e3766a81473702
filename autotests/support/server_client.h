#pragma once

#include <QUuid>

#include "services/device_handler.h"
#include "services/network_manager.h"
#include "services/session_handler.h"
#include "support/scene_services.h"

namespace TestSupport {

// The services of one run of the program that talk to the server, in the order of the application
// object. Construct one per test; a "restart" is a new client with the same server and settings.
struct ServerClient
{
    ServerClient();

    // These services, for a scene to reach.
    SceneServices sceneServices();

    const QUuid runId = QUuid::createUuid();
    Services::NetworkManager network;
    Services::DeviceHandler device;
    Services::SessionHandler session;
};

} // namespace TestSupport
