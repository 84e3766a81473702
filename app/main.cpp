#include <cstdio>
#include <memory>
#include <mutex>

#include <QDebug>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QTimer>

#include "app/application.h"
#include "app/command_line.h"
#include "app/console_capture.h"
#include "app/logger.h"
#include "app/quit_signals.h"
#include "misc/build_config.h"

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The scene graph makes its atlas of small images, with the first one shown, as large as the window
    // rounded up to powers of two: 8 MiB for the main window. The scenes' small images fit in 1 MiB; a larger
    // image, or one that finds the atlas full, takes a texture of its own.
    for (const char *side : { "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT" }) {
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, "512");
    }
    QCoreApplication::setApplicationName(u"Trivola"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(TRIVOLA_VERSION));
    QCoreApplication::setOrganizationName(u"Trivola"_s);
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(TRIVOLA_ORGANIZATION_DOMAIN));

    const bool onlyText = [argc, argv] {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        return CommandLine().asksOnlyForText(arguments);
    }();
    // The help and the version need no display: the application object is built on the offscreen
    // platform for them, so that a machine without a display can print them too.
    if (onlyText && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    Misc::Logger logger;
    // Their text is all that such a run prints; its log still goes to the file.
    logger.setEchoesToConsole(!onlyText);
    QLoggingCategory::setFilterRules(u"qt.scenegraph.general=true\n"
                                     "qt.qpa.gl=true\n"
                                     "qt.quick3d.general=true\n"
                                     "qt.core.qobject.connect.warning=false\n"_s);
    {
        const std::lock_guard lock(Misc::ConsoleCapture::mutex());
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
    Misc::ConsoleCapture::start();

    Application application(argc, argv, &logger);
    // After the application object, whose event loop takes the signals in.
    const QuitSignals quitSignals;
    auto commandLine = std::make_unique<CommandLine>();
    // The help, version and error texts go to the real terminal.
    Misc::ConsoleCapture::stop();
    const CommandLine::Outcome outcome = commandLine->process(QCoreApplication::arguments());
    Misc::ConsoleCapture::start();
    if (outcome != CommandLine::Outcome::Run)
        return outcome == CommandLine::Outcome::Exit ? 0 : 1;

    Services::InstanceHandler *instanceHandler = application.instanceHandler();
    if (const std::optional<qint64> allottedTime = commandLine->forcedAllottedTime())
        instanceHandler->setForcedAllottedTime(*allottedTime);
    if (const std::optional<quint64> seed = commandLine->forcedSeed())
        instanceHandler->setForcedSeed(*seed);
    if (commandLine->takeScreenshots())
        application.screenshotTour()->setTakeScreenshots(true);
    if (const QString testId = commandLine->autostartTest(); !testId.isEmpty())
        instanceHandler->setAutostartTestId(testId);
    if (const QString testVariantId = commandLine->autostartVariant(); !testVariantId.isEmpty())
        instanceHandler->setAutostartVariantId(testVariantId);
    if (!commandLine->disableTelemetry())
        application.telemetryTimer()->start();
    if (commandLine->disableCountdown())
        instanceHandler->setCountdownEnabled(false);
    const QUrl firstScene = commandLine->firstScene();

    application.mainPackLoad().waitForFinished();
    application.engine()->load(firstScene);
    commandLine.reset();
    return QCoreApplication::exec();
}
