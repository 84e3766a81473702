#pragma once

#include <memory>
#include <vector>

#include "app/service_lookups.h"
#include "misc/resource_pack.h"
#include "services/instance_handler.h"
#include "support/catalogue_client.h"

namespace TestSupport {

// The services of the main road over the stand-in server, wired as the application wires them, with the
// application's lookups, so that the kinds of the build make the questions.
struct MainRoadClient : CatalogueClient
{
    MainRoadClient();

    SceneServices sceneServices();

    ServiceLookups serviceLookups;
    Services::InstanceHandler instances;
};

// The packs of the build, registered as the program registers them: the engine's scenes in the main pack,
// the kinds' in the test pack. Empty when one of them cannot be registered.
std::vector<std::unique_ptr<Misc::ResourcePack>> registerBuildPacks();

} // namespace TestSupport
