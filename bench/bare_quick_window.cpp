// The floor of the start-up benchmark: the least a Qt Quick program does to show a window of the main scene's
// size, with the program's graphics set-up, and no scene in it. It prints "First frame" on standard error when
// its first frame is swapped, as the program logs its own, and stays until it is ended.

#include <cstdio>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/graphics_setup.h"

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // As the program runs its scenes.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QGuiApplication application(argc, argv);
    GraphicsSetup::installDefaultSurfaceFormat();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window {\n"
                    "    width: 1280\n"
                    "    height: 800\n"
                    "    visible: true\n"
                    "}\n");
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects()[0]);
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::fputs("First frame\n", stderr); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}
