#pragma once

#include <functional>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "misc/loggable.h"

class QScreen;

namespace Misc {
class ResourcePack;
}

namespace Services {
class Design;
}

// The application's QML engine: serves the "shapes" images, keeps the first scene's window as the main
// window, shows it and keeps the design's scale factor right for the screen it is on. A scene that
// cannot be created is replaced by a red window that says so, and names the scene pack and the cause
// when that pack failed to load. Its scenes fetch nothing from the network by themselves: texts from the
// server may name remote content.
class ApplicationEngine final : public QQmlApplicationEngine, public Misc::Loggable<ApplicationEngine>
{
    Q_DISABLE_COPY_MOVE(ApplicationEngine)

public:
    explicit ApplicationEngine(Services::Design *design);
    ~ApplicationEngine() override = default;

    // Null before the first scene, when the scene is not a window, or once the window is gone.
    QQuickWindow *mainWindow() const;
    // The pack that holds the scenes; it outlives the engine.
    void setScenePack(const Misc::ResourcePack *pack);
    // Run once on the engine's thread when the main window has swapped its first frame: what that frame
    // does not need waits until then.
    void setAfterFirstFrame(std::function<void()> work);

private:
    void onObjectCreated(QObject *object, const QUrl &url);
    void loadFallback();
    void onScreenChanged(QScreen *screen);

    Services::Design *m_design;
    const Misc::ResourcePack *m_scenePack = nullptr;
    QPointer<QQuickWindow> m_mainWindow;
    std::function<void()> m_afterFirstFrame;
};
