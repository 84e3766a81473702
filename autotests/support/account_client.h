#pragma once

#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/poll_handler.h"
#include "services/socket.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"
#include "support/catalogue_client.h"

namespace TestSupport {

// Every service that holds something of the signed-in account, over the catalogue's, wired to one
// another as the application wires them: the push channel, the polls, the mock exams, the instances with
// their last results, the coach and the support team.
struct AccountClient : CatalogueClient
{
    AccountClient();

    // These services, for a scene to reach.
    SceneServices sceneServices();

    Services::Socket socket;
    Services::PollHandler polls;
    Services::ExamTakeHandler examTakes;
    Services::InstanceHandler instances;
    Services::TrainingHandler trainings;
    Services::TicketSubmitter tickets;
};

} // namespace TestSupport
