#include "app/application_engine.h"

#include <time.h>
#include <unistd.h>

#include <QDebug>
#include <QFile>
#include <QScreen>

#include "app/local_network_access_manager_factory.h"
#include "misc/resource_pack.h"
#include "misc/shapes_image_provider.h"
#include "services/design.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerInch = 72;

constexpr char fallbackText[]
    = QT_TRANSLATE_NOOP("ApplicationEngine", "Oops! There has been a problem during the start of %1 :/");

// Under its own text, the cause that made the scenes fail when it is known: a file, and what is wrong with it.
QByteArray fallbackScene()
{
    return QByteArrayLiteral("import QtQuick\n"
                             "import QtQuick.Controls.Universal\n"
                             "ApplicationWindow {\n"
                             "    id: window\n"
                             "    property string cause\n"
                             "    width: 640\n"
                             "    height: 480\n"
                             "    visible: true\n"
                             "    color: \"red\"\n"
                             "    Column {\n"
                             "        anchors.fill: parent\n"
                             "        spacing: 12\n"
                             "        Label {\n"
                             "            objectName: \"fallbackMessage\"\n"
                             "            width: parent.width\n"
                             "            color: \"white\"\n"
                             "            wrapMode: Text.WordWrap\n"
                             "            text: qsTranslate(\"ApplicationEngine\", \"")
        + fallbackText
        + QByteArrayLiteral("\").arg(Qt.application.name)\n"
                            "        }\n"
                            "        Label {\n"
                            "            objectName: \"fallbackCause\"\n"
                            "            width: parent.width\n"
                            "            color: \"white\"\n"
                            "            wrapMode: Text.Wrap\n"
                            "            visible: text.length > 0\n"
                            "            text: window.cause\n"
                            "        }\n"
                            "    }\n"
                            "}\n");
}

// Since the process started, as the system counts it, so that the time before main counts too; -1 when
// the system does not say.
qint64 millisecondsSinceProcessStart()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command's name, in parentheses, may hold spaces: the fields are counted from its end. The start
    // time, the 22nd field, is the 20th after the name, in clock ticks since boot.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const qint64 startTicks = fields.value(19).toLongLong(&ok);
    timespec now {};
    if (!ok || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

} // namespace

ApplicationEngine::ApplicationEngine(Services::Design *design)
    : m_design(design)
{
    // The engine owns the provider from now on.
    addImageProvider(u"shapes"_s, Misc::ShapesImageProvider::instance());
    setNetworkAccessManagerFactory(LocalNetworkAccessManagerFactory::instance());
    connect(this, &QQmlApplicationEngine::objectCreated, this, &ApplicationEngine::onObjectCreated);
}

void ApplicationEngine::setScenePack(const Misc::ResourcePack *pack)
{
    m_scenePack = pack;
}

void ApplicationEngine::setAfterFirstFrame(std::function<void()> work)
{
    m_afterFirstFrame = std::move(work);
}

QQuickWindow *ApplicationEngine::mainWindow() const
{
    return m_mainWindow;
}

void ApplicationEngine::onObjectCreated(QObject *object, const QUrl &url)
{
    if (!object) {
        qCWarning(lc()) << url << "creation failed in QML";
        // The fallback's own failure ends here: its URL is empty.
        if (!url.isEmpty())
            loadFallback();
        return;
    }
    m_mainWindow = qobject_cast<QQuickWindow *>(object);
    if (!m_mainWindow)
        return;
    // Logged by the render thread as the frame is swapped, for whoever times the start-up from outside.
    connect(
        m_mainWindow, &QQuickWindow::frameSwapped, this,
        [this] {
            qCInfo(lc()) << "First frame after" << millisecondsSinceProcessStart() << "ms";
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_afterFirstFrame)
                        std::exchange(m_afterFirstFrame, {})();
                },
                Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    m_mainWindow->setVisible(true);
    onScreenChanged(m_mainWindow->screen());
    connect(m_mainWindow, &QWindow::screenChanged, this, &ApplicationEngine::onScreenChanged);
}

void ApplicationEngine::loadFallback()
{
    // The pack's state may be read only once its load has ended; main waited for that before the first scene.
    if (m_scenePack)
        m_scenePack->loadFuture().waitForFinished();
    const QString packFailure = m_scenePack ? m_scenePack->failureCause() : QString();
    const QString cause = packFailure.isEmpty() ? QString() : u"%1: %2"_s.arg(m_scenePack->path(), packFailure);
    // Given to this scene only: a later one has no such property.
    setInitialProperties({ { u"cause"_s, cause } });
    loadData(fallbackScene(), QUrl());
    setInitialProperties({});
}

void ApplicationEngine::onScreenChanged(QScreen *screen)
{
    if (!screen)
        return;
    qCInfo(lc()) << "Application screen changed to" << screen << "with dpi =" << screen->logicalDotsPerInch();
    m_design->setScaleFactor(screen->logicalDotsPerInch() / pointsPerInch);
}
