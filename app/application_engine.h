#pragma once

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "misc/loggable.h"

class QScreen;

namespace Services {
class Design;
}

// The application's QML engine: serves the "shapes" images, keeps the first scene's window as the main
// window, shows it and keeps the design's scale factor right for the screen it is on. A scene that
// cannot be created is replaced by a red window that says so. Its scenes fetch nothing from the network
// by themselves: texts from the server may name remote content.
class ApplicationEngine final : public QQmlApplicationEngine, public Misc::Loggable<ApplicationEngine>
{
    Q_DISABLE_COPY_MOVE(ApplicationEngine)

public:
    explicit ApplicationEngine(Services::Design *design);
    ~ApplicationEngine() override = default;

    // Null before the first scene, when the scene is not a window, or once the window is gone.
    QQuickWindow *mainWindow() const;

private:
    void onObjectCreated(QObject *object, const QUrl &url);
    void onScreenChanged(QScreen *screen);

    Services::Design *m_design;
    QPointer<QQuickWindow> m_mainWindow;
};
