/*
 * Builds the account's services over the catalogue client's and connects them so that one step
 * starts the next: a sign-in opens the socket, fetched selections start the polls and the last
 * results, and fetched variants start the active training. The base class is built first, so the
 * network, session and catalogue exist before the services that take their addresses.
 */
#include "support/account_client.h"

namespace TestSupport {

AccountClient::AccountClient()
    : socket(&network, &session)
    , polls(&network, &session)
    , examTakes(&network, &catalogue, &session, &variants)
    , instances(&network, &catalogue, &session, &variants, &device)
    , trainings(&instances, &network, &catalogue, &session, &bank, &variants)
    , tickets(&instances, &network, &session)
{
    QObject::connect(&session, &Services::SessionHandler::loginSuccess, &socket, &Services::Socket::tryOpen);
    QObject::connect(&network, &Services::NetworkManager::offlineChanged, &socket, &Services::Socket::tryOpen);
    QObject::connect(
        &catalogue, &Services::SelectionFetcher::selectionsFetched, &polls, &Services::PollHandler::fetchPolls);
    // The handler listens to itself, so an answered poll leads to a new fetch without a caller.
    QObject::connect(&polls, &Services::PollHandler::pollAnswered, &polls, &Services::PollHandler::fetchPolls);
    QObject::connect(&catalogue, &Services::SelectionFetcher::selectionsFetched, &instances,
        &Services::InstanceHandler::fetchLastInstances);
    QObject::connect(&variants, &Services::TestVariantHandler::testVariantsFetched, &trainings,
        &Services::TrainingHandler::fetchActiveTraining);
}

SceneServices AccountClient::sceneServices()
{
    // The base fills in its own services; only the account's are added to that copy.
    SceneServices services = CatalogueClient::sceneServices();
    services.examTakeHandler = &examTakes;
    services.instanceHandler = &instances;
    services.pollHandler = &polls;
    services.socket = &socket;
    services.ticketSubmitter = &tickets;
    services.trainingHandler = &trainings;
    return services;
}

} // namespace TestSupport
