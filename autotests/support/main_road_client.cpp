/*
 * Adds an instance handler to the services of the catalogue client, and loads the packs of the
 * build.
 */
#include "support/main_road_client.h"

using namespace Qt::StringLiterals;

namespace TestSupport {

MainRoadClient::MainRoadClient()
    : serviceLookups(&catalogue, &bank, &session, &variants)
    , instances(&network, &catalogue, &session, &variants, &device)
{
    QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
        &Services::InstanceHandler::fetchLastInstances);
}

SceneServices MainRoadClient::sceneServices()
{
    // The result points to a member of this client, which must therefore outlive its use.
    SceneServices services = CatalogueClient::sceneServices();
    services.instanceHandler = &instances;
    return services;
}

std::vector<std::unique_ptr<Misc::ResourcePack>> registerBuildPacks()
{
    std::vector<std::unique_ptr<Misc::ResourcePack>> packs;
    for (const QString &name : { u"main.pak"_s, u"tests.pak"_s }) {
        auto pack = std::make_unique<Misc::ResourcePack>(u"" TRIVOLA_BINARY_DIR "/external_resources/"_s + name);
        pack->load();
        pack->loadFuture().waitForFinished();
        // All or nothing: when the second pack fails, the first is destroyed with the local
        // vector.
        if (!pack->isRegistered())
            return {};
        packs.push_back(std::move(pack));
    }
    return packs;
}

} // namespace TestSupport
