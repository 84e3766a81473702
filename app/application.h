#pragma once

#include <memory>

#include <QFuture>
#include <QGuiApplication>
#include <QUuid>

#include "app/application_engine.h"
#include "app/screenshot_tour.h"
#include "app/service_lookups.h"
#include "misc/loggable.h"
#include "misc/resource_pack.h"
#include "misc/shader_library.h"
#include "services/blog_post_fetcher.h"
#include "services/design.h"
#include "services/device_handler.h"
#include "services/exam_take_handler.h"
#include "services/instance_handler.h"
#include "services/joysticks/joystick_service.h"
#include "services/localization.h"
#include "services/network_manager.h"
#include "services/poll_handler.h"
#include "services/selection_fetcher.h"
#include "services/session_handler.h"
#include "services/socket.h"
#include "services/telemetry.h"
#include "services/test_bank.h"
#include "services/test_variant_handler.h"
#include "services/ticket_submitter.h"
#include "services/training_handler.h"

namespace Misc {
class Logger;
}

// The composition root: owns every service for the life of the process, in member order, runs the
// start-up hooks and starts the load chain of the resource packs on the global thread pool.
class Application final : public QGuiApplication, public Misc::Loggable<Application>
{
    Q_DISABLE_COPY_MOVE(Application)

public:
    Application(int &argc, char **argv, Misc::Logger *logger);
    ~Application() override;

    // The running application, or null when the process has another application object.
    static Application *instance();
    // The main window of the running application's scene, or null.
    static QQuickWindow *mainWindow();
    // The localization of the running application, or null.
    static Services::Localization *localization();

    ApplicationEngine *engine() const;
    QFuture<void> mainPackLoad() const;
    // Started by main unless telemetry is disabled.
    QTimer *telemetryTimer();
    // Given the start-up options by main.
    Services::InstanceHandler *instanceHandler();
    ScreenshotTour *screenshotTour();

private:
    void logWelcome() const;
    void logFont() const;
    void connectServices();
    void startPackChain();
    void startShaderPreload();
    void registerQmlSingletons();
    void onAboutToQuit();

    Misc::Logger *m_logger;
    const QUuid m_runId;
    Misc::ResourcePack m_mainPack;
    Misc::ResourcePack m_testPack;
    Services::Design m_design;
    Services::Localization m_localization;
    Services::NetworkManager m_networkManager;
    Services::TestBank m_testBank;
    Services::DeviceHandler m_deviceHandler;
    Services::Telemetry m_telemetry;
    Services::SessionHandler m_sessionHandler;
    Services::BlogPostFetcher m_blogPostFetcher;
    Services::Socket m_socket;
    Services::SelectionFetcher m_selectionFetcher;
    Services::PollHandler m_pollHandler;
    Services::TestVariantHandler m_testVariantHandler;
    Services::ExamTakeHandler m_examTakeHandler;
    // Installed from here on, so that every selection and variant read later finds the services; taken back
    // before any service it answers from is destroyed.
    ServiceLookups m_lookups;
    Services::InstanceHandler m_instanceHandler;
    Services::TrainingHandler m_trainingHandler;
    ScreenshotTour m_screenshotTour;
    Services::TicketSubmitter m_ticketSubmitter;
    // The one joystick service of the process, which the scenes and the exercises reach as its singleton.
    // Made after the main window's first frame, or sooner by a scene that asks for it; either way the
    // sticks present at start are listed long before an exercise needs them. It outlives the engine, whose
    // scenes hold its devices.
    std::unique_ptr<Services::Joysticks::JoystickService> m_joystickService;
    std::unique_ptr<ApplicationEngine> m_engine;
    // Released before the engine, whose windows' graphics resources it may share.
    std::unique_ptr<Misc::ShaderLibrary> m_shaderLibrary;
    // The pool's tasks of the start-up use the packs, the bank and the shader library: they must end
    // before any member is destroyed.
    QFuture<void> m_startupChain;
    QFuture<void> m_shaderPreload;
};
