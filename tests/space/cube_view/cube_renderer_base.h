#pragma once

#include "misc/rhi_item_renderer.h"

namespace Misc {
class ShaderLibrary;
}

namespace Tests::Space {

// The base of the renderers that draw the shared unit cube of the shader library.
class CubeRendererBase : public Misc::RhiItemRenderer
{
protected:
    CubeRendererBase() = default;

    // The process's shader library, or null after a warning.
    static Misc::ShaderLibrary *shaderLibrary();
    // Whether there is a QRhi and a render target to draw with; otherwise warns "Aborting <step>
    // because …" and asks for another frame.
    bool canDraw(const char *step);
    // Asks for one more frame after the first that render() draws: the scene shows a new item's
    // texture only from the frame after it was first drawn.
    void followFirstFrame();

private:
    bool m_firstFrameFollowed = false;
};

} // namespace Tests::Space
