/*
 * Gives cube renderers their shared checks before drawing: a lookup of the shader library, a test
 * for the QRhi and render target, and requests for further frames through update().
 */
#include "tests/space/cube_view/cube_renderer_base.h"

#include <QDebug>

#include "misc/shader_library.h"

namespace Tests::Space {

Misc::ShaderLibrary *CubeRendererBase::shaderLibrary()
{
    Misc::ShaderLibrary *const library = Misc::ShaderLibrary::current();
    if (!library)
        qWarning() << "There is no shader library to draw with";
    return library;
}

bool CubeRendererBase::canDraw(const char *step)
{
    if (!rhi())
        qWarning().nospace() << "Aborting " << step << " because the RHI is null";
    else if (!renderTarget())
        qWarning().nospace() << "Aborting " << step << " because there is no render target";
    else
        return true;
    // Asking for a frame lets the step be tried again once the missing object exists.
    update();
    return false;
}

void CubeRendererBase::followFirstFrame()
{
    if (m_firstFrameFollowed)
        return;
    // Set once and not cleared, so repeated calls do not keep the scene redrawing.
    m_firstFrameFollowed = true;
    update();
}

} // namespace Tests::Space
