/*
 * Logs the graphics API that Qt Quick uses and sets the process-wide default surface format to
 * suit it. Both functions ask QQuickWindow::graphicsApi(), and the format reaches only windows and
 * contexts created after the call.
 */
#include "app/graphics_setup.h"

#include <array>

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

namespace GraphicsSetup {

namespace {

Q_LOGGING_CATEGORY(lcQuick3dGeneral, "qt.quick3d.general")

// In the order of the scene graph's enumeration.
constexpr std::array graphicsApiNames { "Unknown", "Software", "OpenVG", "OpenGL", "Direct3D11", "Vulkan", "Metal",
    "Null", "Direct3D12" };

QSurfaceFormat openGlFormat()
{
    static const QSurfaceFormat format = [] {
        QSurfaceFormat ideal = QQuick3D::idealSurfaceFormat();
        ideal.setDepthBufferSize(24);
        ideal.setStencilBufferSize(8);
        return ideal;
    }();
    return format;
}

} // namespace

void logDefaultGraphicsApi()
{
    const auto api = static_cast<std::size_t>(QQuickWindow::graphicsApi());
    // A value past the table's end logs nothing instead of reading out of bounds; OpenGL, value 3,
    // picks the fourth name.
    if (api < graphicsApiNames.size())
        qCInfo(lcQuick3dGeneral).noquote() << "Default graphics API is" << graphicsApiNames[api];
}

void installDefaultSurfaceFormat()
{
    QSurfaceFormat format;
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
        format = openGlFormat();
    } else {
        format = QSurfaceFormat::defaultFormat();
        // -1 is the format's unset sample count, so multisampling requested by an earlier default
        // is dropped.
        format.setSamples(-1);
    }
    QSurfaceFormat::setDefaultFormat(format);
}

} // namespace GraphicsSetup
