/*
 * Makes a test's service objects reachable from QML as singleton instances, through one template
 * that turns a pointer and a name into a registration. A test fills in the members that its scene
 * uses and then calls publish(); the pointers left null are passed over. Registrations belong to
 * the process and not to one engine, so publish() has to run before QML that imports the names is
 * loaded, and the objects have to live as long as QML uses them.
 */
#include "support/scene_services.h"

#include <QQmlEngine>

#include "services/blog_post_fetcher.h"
#include "services/design.h"
#include "services/device_handler.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/localization.h"
#include "services/network_manager.h"
#include "services/poll_handler.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/socket.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"

namespace TestSupport {

namespace {

template <typename Service> void publishService(const char *name, Service *service)
{
    // A null member registers nothing, so its name stays unknown to QML unless an earlier call in
    // the process registered it.
    if (service)
        qmlRegisterSingletonInstance("Services", 1, 0, name, service);
}

} // namespace

void SceneServices::publish() const
{
    // The news fetcher offers the scenes nothing of its own: it goes as a plain object.
    publishService<QObject>("BlogPostFetcher", blogPostFetcher);
    publishService("DeviceHandler", deviceHandler);
    publishService("Design", design);
    publishService("ExamTakeHandler", examTakeHandler);
    publishService("InstanceHandler", instanceHandler);
    publishService("Localization", localization);
    publishService("NetworkManager", networkManager);
    publishService("PollHandler", pollHandler);
    publishService("SelectionFetcher", selectionFetcher);
    publishService("SessionHandler", sessionHandler);
    publishService("Socket", socket);
    publishService("TestBank", testBank);
    publishService("TestVariantHandler", testVariantHandler);
    publishService("TicketSubmitter", ticketSubmitter);
    publishService("TrainingHandler", trainingHandler);
}

} // namespace TestSupport
