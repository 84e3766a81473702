#include "app/application.h"

#include <openssl/crypto.h>

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QQmlEngine>
#include <QThread>

#include "misc/build_config.h"
#include "misc/resource_file_path.h"
#include "misc/settings.h"
#include "misc/startup_hooks.h"

Application::Application(int &argc, char **argv, Misc::Logger *logger)
    : QGuiApplication(argc, argv)
    , m_logger(logger)
    , m_runId(QUuid::createUuid())
    , m_mainPack(Misc::resourceFilePath(QStringLiteral("main.pak")))
    , m_testPack(Misc::resourceFilePath(QStringLiteral("tests.pak")))
    , m_deviceHandler(&m_networkManager)
    , m_sessionHandler(&m_deviceHandler, &m_networkManager, m_runId)
    , m_engine(std::make_unique<ApplicationEngine>(&m_design))
{
    logWelcome();
    QThread::currentThread()->setObjectName(QStringLiteral("Main thread (GUI)"));
    addLibraryPath(applicationDirPath() + QStringLiteral("/../lib"));
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { onAboutToQuit(); }, Qt::SingleShotConnection);
    OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
    m_localization.setQmlEngine(m_engine.get());
    m_deviceHandler.setMainWindowProvider([this] { return m_engine->mainWindow(); });
    m_localization.setDesiredLocaleName(Misc::Settings().value(QStringLiteral("o"), QString()).toString());
    Misc::runQmlRegistrations();
    startPackChain();
    logFont();
    registerQmlSingletons();
}

Application::~Application()
{
    m_startupChain.waitForFinished();
    m_engine.reset();
    qmlClearTypeRegistrations();
}

ApplicationEngine *Application::engine() const
{
    return m_engine.get();
}

QFuture<void> Application::mainPackLoad() const
{
    return m_mainPack.loadFuture();
}

void Application::logWelcome() const
{
    qCInfo(lc()).noquote() << "Welcome to Trivola " TRIVOLA_VERSION " (" TRIVOLA_FLAVOUR ") for linux, compiled on " __DATE__
                              " " __TIME__;
    qCInfo(lc()) << applicationFilePath() << arguments() << "starting at" << QDateTime::currentDateTimeUtc();
}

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

void Application::startPackChain()
{
    m_mainPack.load();
    // Each step runs on the thread that finished the one before, whatever its outcome.
    m_startupChain = m_mainPack.loadFuture()
                         .then(QtFuture::Launch::Sync,
                               [this] {
                                   m_testPack.load();
                                   return m_testPack.loadFuture();
                               })
                         .unwrap()
                         .then(QtFuture::Launch::Sync, [this] { m_testBank.load(); });
}

void Application::registerQmlSingletons()
{
    // The instances stay owned by the application: the engine never deletes them.
    qmlRegisterSingletonInstance("Services", 1, 0, "DeviceHandler", &m_deviceHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "Design", &m_design);
    qmlRegisterSingletonInstance("Services", 1, 0, "Localization", &m_localization);
    qmlRegisterSingletonInstance("Services", 1, 0, "NetworkManager", &m_networkManager);
    qmlRegisterSingletonInstance("Services", 1, 0, "SessionHandler", &m_sessionHandler);
    qmlRegisterSingletonInstance("Services", 1, 0, "TestBank", &m_testBank);
}

void Application::onAboutToQuit()
{
    qCInfo(lc()) << "Exit requested at" << QDateTime::currentDateTimeUtc();
}
