#pragma once

namespace Services {
class BlogPostFetcher;
class Design;
class DeviceHandler;
class ExamTakeHandler;
class InstanceHandler;
class Localization;
class NetworkManager;
class PollHandler;
class SelectionFetcher;
class SessionHandler;
class Socket;
class TestBank;
class TestVariantHandler;
class TicketSubmitter;
class TrainingHandler;
} // namespace Services

namespace TestSupport {

// The services that the scenes reach as singletons of "Services" 1.0, the list that the application
// object publishes. A test gives those that its scene uses; none is owned.
struct SceneServices
{
    // Registers each service given under its name, as the application registers its own.
    void publish() const;

    Services::BlogPostFetcher *blogPostFetcher = nullptr;
    Services::DeviceHandler *deviceHandler = nullptr;
    Services::Design *design = nullptr;
    Services::ExamTakeHandler *examTakeHandler = nullptr;
    Services::InstanceHandler *instanceHandler = nullptr;
    Services::Localization *localization = nullptr;
    Services::NetworkManager *networkManager = nullptr;
    Services::PollHandler *pollHandler = nullptr;
    Services::SelectionFetcher *selectionFetcher = nullptr;
    Services::SessionHandler *sessionHandler = nullptr;
    Services::Socket *socket = nullptr;
    Services::TestBank *testBank = nullptr;
    Services::TestVariantHandler *testVariantHandler = nullptr;
    Services::TicketSubmitter *ticketSubmitter = nullptr;
    Services::TrainingHandler *trainingHandler = nullptr;
};

} // namespace TestSupport
