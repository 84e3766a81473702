/*
 * Builds the program's services, hands them pointers to one another, links them by signals and
 * offers them to the QML scenes. The constructor sets up the engine, the localization and the
 * graphics, connects the signals and only then starts the pool's work: the pack chain, which ends
 * by loading the test bank, and beside it the shader preload. From there signals drive the
 * services: a login reaches the news, the socket and the selections, and fetched selections lead
 * to polls, variants and last instances. The destructor waits for the pool, whose tasks use
 * members through plain pointers, before it takes anything down.
 */
#include "app/application.h"

#include <openssl/crypto.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QQmlEngine>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QTimer>

#include "app/graphics_setup.h"
#include "app/logger.h"
#include "misc/build_config.h"
#include "misc/resource_file_path.h"
#include "misc/settings.h"
#include "misc/startup_hooks.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Members are built in the header's order, not in this list's. Each member whose address is passed
// here is declared before the one that takes it, so it exists by then and is destroyed later; a
// new service must keep to that. m_joystickService stays null until the first frame or a little
// after.
Application::Application(int &argc, char **argv, Misc::Logger *logger)
    : QGuiApplication(argc, argv)
    , m_logger(logger)
    , m_runId(QUuid::createUuid())
    , m_mainPack(Misc::resourceFilePath(u"main.pak"_s))
    , m_testPack(Misc::resourceFilePath(u"tests.pak"_s))
    , m_deviceHandler(&m_networkManager)
    , m_telemetry(&m_deviceHandler, m_logger, &m_networkManager, m_runId)
    , m_sessionHandler(&m_deviceHandler, &m_networkManager, m_runId)
    , m_blogPostFetcher(&m_networkManager)
    , m_socket(&m_networkManager, &m_sessionHandler)
    , m_selectionFetcher(&m_networkManager, &m_sessionHandler, &m_testBank, &m_deviceHandler)
    , m_pollHandler(&m_networkManager, &m_sessionHandler)
    , m_testVariantHandler(&m_networkManager, &m_selectionFetcher, &m_sessionHandler, &m_deviceHandler)
    , m_examTakeHandler(&m_networkManager, &m_selectionFetcher, &m_sessionHandler, &m_testVariantHandler)
    , m_lookups(&m_selectionFetcher, &m_testBank, &m_sessionHandler, &m_testVariantHandler)
    , m_instanceHandler(
          &m_networkManager, &m_selectionFetcher, &m_sessionHandler, &m_testVariantHandler, &m_deviceHandler)
    , m_trainingHandler(&m_instanceHandler, &m_networkManager, &m_selectionFetcher, &m_sessionHandler, &m_testBank,
          &m_testVariantHandler)
    , m_screenshotTour(&m_instanceHandler, &m_selectionFetcher, &m_testVariantHandler)
    , m_ticketSubmitter(&m_instanceHandler, &m_networkManager, &m_sessionHandler)
    , m_engine(std::make_unique<ApplicationEngine>(&m_design))
    , m_shaderLibrary(std::make_unique<Misc::ShaderLibrary>())
{
    logWelcome();
    QThread::currentThread()->setObjectName(u"Main thread (GUI)"_s);
    // An executable in /opt/x/bin adds /opt/x/lib to the plugin directories. The base class has
    // loaded the platform plugin by now, so this serves plugins loaded later.
    addLibraryPath(applicationDirPath() + u"/../lib"_s);
    connect(
        this, &QCoreApplication::aboutToQuit, this, [this] { onAboutToQuit(); }, Qt::SingleShotConnection);
    // Registers the algorithms for lookup by name before any pool task starts.
    OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
    m_localization.setQmlEngine(m_engine.get());
    // Must precede the first scene: the fallback window waits for this pack and reads its failure
    // cause.
    m_engine->setScenePack(&m_mainPack);
    // A function rather than a pointer, since no window exists yet; it can return null.
    m_deviceHandler.setMainWindowProvider([this] { return m_engine->mainWindow(); });
    m_ticketSubmitter.setMainWindowProvider([this] { return m_engine->mainWindow(); });
    // After setQmlEngine, so that the engine is known when the locale is chosen. A missing setting
    // gives an empty name.
    m_localization.setDesiredLocaleName(Misc::Settings().value(u"o"_s, QString()).toString());
    GraphicsSetup::logDefaultGraphicsApi();
    GraphicsSetup::installDefaultSurfaceFormat();
    // Before the pack chain: a signal emitted ahead of its connection would be lost.
    connectServices();
    Misc::runQmlRegistrations();
    startPackChain();
    startShaderPreload();
    logFont();
    registerQmlSingletons();
    // The joystick thread starts SDL, which scans the input devices: no scene needs the sticks before the
    // first frame, and those that need them wait for their enumeration. A scene that asks sooner makes the
    // service then, and it is the same one.
    m_engine->setAfterFirstFrame([this] { m_joystickService.reset(Services::Joysticks::JoystickService::instance()); });
}

// The order matters: first the pool's tasks end, then the shader library goes, then the engine
// with the scenes, which use the services registered as singletons. The services themselves follow
// as members, after this body.
Application::~Application()
{
    // The chain's future ends with its last step, so this one wait covers both packs and the test
    // bank.
    m_startupChain.waitForFinished();
    m_shaderPreload.waitForFinished();
    m_shaderLibrary.reset();
    m_engine.reset();
    // Only once the engine is gone, as a live engine still relies on the registered types.
    qmlClearTypeRegistrations();
}

// The cast gives null both when there is no application object and when it is of another class.
Application *Application::instance()
{
    return dynamic_cast<Application *>(QCoreApplication::instance());
}

QQuickWindow *Application::mainWindow()
{
    const Application *application = instance();
    // The destructor resets m_engine while instance() still answers. reset() clears the pointer
    // before it deletes the engine, so a call made during the engine's destruction gets null too.
    return application && application->m_engine ? application->m_engine->mainWindow() : nullptr;
}

Services::Localization *Application::localization()
{
    Application *application = instance();
    return application ? &application->m_localization : nullptr;
}

ApplicationEngine *Application::engine() const
{
    return m_engine.get();
}

// Ends with the main pack alone: waiting for it does not wait for the test pack or the bank.
QFuture<void> Application::mainPackLoad() const
{
    return m_mainPack.loadFuture();
}

// Starting this timer turns the uploads on: its timeout calls send(), and its being active at exit
// decides whether the last flush takes place.
QTimer *Application::telemetryTimer()
{
    return m_telemetry.timer();
}

Services::InstanceHandler *Application::instanceHandler()
{
    return &m_instanceHandler;
}

ScreenshotTour *Application::screenshotTour()
{
    return &m_screenshotTour;
}

void Application::logWelcome() const
{
    qCInfo(lc()).noquote() << "Welcome to Trivola " TRIVOLA_VERSION " (" TRIVOLA_FLAVOUR
                              ") for linux, compiled on " __DATE__ " " __TIME__;
    qCInfo(lc()) << applicationFilePath() << arguments() << "starting at" << QDateTime::currentDateTimeUtc();
}

// Qt keeps a font's size in one unit and reports -1 for the other: a font set to 10 points is
// logged as "-1 px, 10 pt".
void Application::logFont() const
{
    const QFont font = QGuiApplication::font();
    qCInfo(lc()).nospace() << "Font is " << font.family() << " (default: " << font.defaultFamily() << "), "
                           << font.pixelSize() << " px, " << font.pointSize() << " pt, " << font.capitalization()
                           << ", " << font.hintingPreference() << ", " << font.style() << ", " << font.styleStrategy()
                           << ", " << font.weight() << ", bold = " << font.bold()
                           << ", exactMatch = " << font.exactMatch() << ", fixedPitch = " << font.fixedPitch()
                           << ", italic = " << font.italic() << ", kerning = " << font.kerning()
                           << ", stretch = " << font.stretch() << ", strikeOut = " << font.strikeOut()
                           << ", overline = " << font.overline() << ", underline = " << font.underline();
}

void Application::connectServices()
{
    // For one signal the receivers run in the order of these connections.
    connect(m_telemetry.timer(), &QTimer::timeout, &m_telemetry, &Services::Telemetry::send);
    connect(&m_sessionHandler, &Services::SessionHandler::loginSuccess, &m_blogPostFetcher,
        &Services::BlogPostFetcher::fetch);
    // Both a change of the network state and a login lead to tryOpen, so the socket gets its
    // attempt whichever of them comes last.
    connect(&m_networkManager, &Services::NetworkManager::offlineChanged, &m_socket, &Services::Socket::tryOpen);
    connect(&m_sessionHandler, &Services::SessionHandler::loginSuccess, &m_socket, &Services::Socket::tryOpen);
    connect(&m_sessionHandler, &Services::SessionHandler::loginSuccess, &m_selectionFetcher,
        &Services::SelectionFetcher::onLoginSuccess);
    // The bank is loaded by the pack chain, usually on a pool thread. The default connection type
    // queues a signal emitted there to the receiver's own thread.
    connect(
        &m_testBank, &Services::TestBank::loaded, &m_selectionFetcher, &Services::SelectionFetcher::onTestBankLoaded);
    // Direct, and first: the copy is saved before any receiver can change the catalogue again.
    connect(&m_selectionFetcher, &Services::SelectionFetcher::selectionsFetched, &m_selectionFetcher,
        &Services::SelectionFetcher::saveOfflineCopy, Qt::DirectConnection);
    connect(&m_selectionFetcher, &Services::SelectionFetcher::selectionsFetched, &m_pollHandler,
        &Services::PollHandler::fetchPolls);
    // An answered poll makes the handler fetch the polls again.
    connect(&m_pollHandler, &Services::PollHandler::pollAnswered, &m_pollHandler, &Services::PollHandler::fetchPolls);
    connect(&m_selectionFetcher, &Services::SelectionFetcher::selectionsFetched, &m_testVariantHandler,
        &Services::TestVariantHandler::fetchTestVariants);
    connect(&m_selectionFetcher, &Services::SelectionFetcher::selectionsFetched, &m_instanceHandler,
        &Services::InstanceHandler::fetchLastInstances);
    // Autostart waits for the variants, not just for the selections, and is called before the
    // active training is fetched.
    connect(&m_testVariantHandler, &Services::TestVariantHandler::testVariantsFetched, &m_instanceHandler,
        &Services::InstanceHandler::autostartInstance);
    connect(&m_testVariantHandler, &Services::TestVariantHandler::testVariantsFetched, &m_trainingHandler,
        &Services::TrainingHandler::fetchActiveTraining);
    // Connected last for this signal, so the tour is told after the fetches above have been
    // called.
    connect(&m_selectionFetcher, &Services::SelectionFetcher::selectionsFetched, &m_screenshotTour,
        &ScreenshotTour::onSelectionsFetched);
}

// Loads the main pack, then the test pack, then the bank, without blocking the caller. A step
// attached to a future that has already finished runs at once on the calling thread.
void Application::startPackChain()
{
    m_mainPack.load();
    // Each step runs on the thread that finished the one before, whatever its outcome.
    m_startupChain = m_mainPack.loadFuture()
                         .then(QtFuture::Launch::Sync,
                             [this] {
                                 // This step returns a future itself. unwrap() makes the chain
                                 // wait for that inner future, so the bank's load starts when the
                                 // test pack's load has ended, not when it has merely begun.
                                 m_testPack.load();
                                 return m_testPack.loadFuture();
                             })
                         .unwrap()
                         .then(QtFuture::Launch::Sync, [this] { m_testBank.load(); });
}

// The task gets a bare pointer and does not keep the library alive: m_shaderPreload must be waited
// for before the library is released.
void Application::startShaderPreload()
{
    QElapsedTimer timer;
    // Started here and copied into the task, so it counts the wait for a free thread too: 30 ms in
    // the queue and 50 ms of work read as 80 ms.
    timer.start();
    m_shaderPreload
        = QtConcurrent::run(QThreadPool::globalInstance(), &Misc::ShaderLibrary::preload, m_shaderLibrary.get(), timer);
}

// Must run before the first scene is loaded, since a scene's import of Services 1.0 finds only
// what is registered by then. Qt requires such an instance to live in the engine's thread and to
// serve a single engine.
void Application::registerQmlSingletons()
{
    // The instances stay owned by the application: the engine never deletes them.
    // The news fetcher offers the scenes nothing of its own: it goes as a plain object.
    qmlRegisterSingletonInstance<QObject>("Services", 1, 0, "BlogPostFetcher", &m_blogPostFetcher);
    // Here and below the type is deduced from the pointer, so the scenes see the class's own
    // properties, signals and invokable methods.
    qmlRegisterSingletonInstance("Services", 1, 0, "DeviceHandler", &m_deviceHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "Design", &m_design);
    qmlRegisterSingletonInstance("Services", 1, 0, "ExamTakeHandler", &m_examTakeHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "InstanceHandler", &m_instanceHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "Localization", &m_localization);
    qmlRegisterSingletonInstance("Services", 1, 0, "NetworkManager", &m_networkManager);
    qmlRegisterSingletonInstance("Services", 1, 0, "PollHandler", &m_pollHandler);
    // The tour tells the sign-in scene that it waits for a catalogue.
    qmlRegisterSingletonInstance("Services", 1, 0, "ScreenshotTour", &m_screenshotTour);
    qmlRegisterSingletonInstance("Services", 1, 0, "SelectionFetcher", &m_selectionFetcher);
    qmlRegisterSingletonInstance("Services", 1, 0, "SessionHandler", &m_sessionHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "Socket", &m_socket);
    qmlRegisterSingletonInstance("Services", 1, 0, "TestBank", &m_testBank);
    qmlRegisterSingletonInstance("Services", 1, 0, "TestVariantHandler", &m_testVariantHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "TicketSubmitter", &m_ticketSubmitter);
    qmlRegisterSingletonInstance("Services", 1, 0, "TrainingHandler", &m_trainingHandler);
}

// Called as the event loop ends, with the members still alive, so the flush can still use the
// network manager.
void Application::onAboutToQuit()
{
    // The time is taken before the flush, which may delay the actual end.
    qCInfo(lc()) << "Exit requested at" << QDateTime::currentDateTimeUtc();
    // The last upload, unless telemetry is disabled or has given up; a server that does not answer holds
    // the exit two seconds at most.
    if (m_telemetry.timer()->isActive())
        m_telemetry.flush(2s);
}
