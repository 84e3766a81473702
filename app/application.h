#pragma once

#include <memory>

#include <QFuture>
#include <QGuiApplication>
#include <QUuid>

#include "app/application_engine.h"
#include "misc/loggable.h"
#include "misc/resource_pack.h"
#include "services/design.h"
#include "services/device_handler.h"
#include "services/localization.h"
#include "services/network_manager.h"
#include "services/session_handler.h"
#include "services/test_bank.h"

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

    ApplicationEngine *engine() const;
    QFuture<void> mainPackLoad() const;

private:
    void logWelcome() const;
    void logFont() const;
    void startPackChain();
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
    Services::SessionHandler m_sessionHandler;
    std::unique_ptr<ApplicationEngine> m_engine;
    // The chain of the packs and the bank: its tasks use them, so it must end before any member is
    // destroyed.
    QFuture<void> m_startupChain;
};
