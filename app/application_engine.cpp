#include "app/application_engine.h"

#include <QDebug>
#include <QScreen>

#include "app/local_network_access_manager_factory.h"
#include "misc/shapes_image_provider.h"
#include "services/design.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerInch = 72;

constexpr char fallbackText[]
    = QT_TRANSLATE_NOOP("ApplicationEngine", "Oops! There has been a problem during the start of %1 :/");

QByteArray fallbackScene()
{
    return QByteArrayLiteral("import QtQuick\n"
                             "import QtQuick.Controls.Universal\n"
                             "ApplicationWindow {\n"
                             "    width: 640\n"
                             "    height: 480\n"
                             "    visible: true\n"
                             "    color: \"red\"\n"
                             "    Label {\n"
                             "        anchors.fill: parent\n"
                             "        color: \"white\"\n"
                             "        wrapMode: Text.WordWrap\n"
                             "        text: qsTranslate(\"ApplicationEngine\", \"")
        + fallbackText
        + QByteArrayLiteral("\").arg(Qt.application.name)\n"
                            "    }\n"
                            "}\n");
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
            loadData(fallbackScene(), QUrl());
        return;
    }
    m_mainWindow = qobject_cast<QQuickWindow *>(object);
    if (!m_mainWindow)
        return;
    m_mainWindow->setVisible(true);
    onScreenChanged(m_mainWindow->screen());
    connect(m_mainWindow, &QWindow::screenChanged, this, &ApplicationEngine::onScreenChanged);
}

void ApplicationEngine::onScreenChanged(QScreen *screen)
{
    if (!screen)
        return;
    qCInfo(lc()) << "Application screen changed to" << screen << "with dpi =" << screen->logicalDotsPerInch();
    m_design->setScaleFactor(screen->logicalDotsPerInch() / pointsPerInch);
}
