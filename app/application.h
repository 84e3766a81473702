#pragma once

#include <memory>

#include <QFuture>
#include <QGuiApplication>
#include <QUuid>

#include "misc/loggable.h"
#include "misc/resource_pack.h"

class QQmlApplicationEngine;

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

    QQmlApplicationEngine *engine() const;
    QFuture<void> mainPackLoad() const;

private:
    void logWelcome() const;
    void logFont() const;
    void startPackChain();
    void onAboutToQuit();

    Misc::Logger *m_logger;
    const QUuid m_runId;
    Misc::ResourcePack m_mainPack;
    Misc::ResourcePack m_testPack;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The pack chain: its tasks use the packs, so it must end before any member is destroyed.
    QFuture<void> m_startupChain;
};
