#pragma once

#include <QtGlobal>

class QRhi;
class QRhiCommandBuffer;
class QRhiRenderBuffer;
class QRhiRenderTarget;
class QRhiTexture;

namespace Misc {

class RhiItem;
class RhiItemNode;

// Draws one RhiItem, on the render thread. Its item's node calls initialize() whenever the texture
// drawn into was made or resized (before the first synchronize()), synchronize() at each update of the
// item while the GUI thread waits, and render() once per update, before the scene's own pass, with
// the command buffer of the frame. The resources it makes belong to rhi(), which stays the same for
// the renderer's life: the node starts a new renderer for another QRhi.
class RhiItemRenderer
{
    Q_DISABLE_COPY_MOVE(RhiItemRenderer)

public:
    RhiItemRenderer() = default;
    virtual ~RhiItemRenderer() = default;

    virtual void initialize(QRhiCommandBuffer *commands) = 0;
    virtual void synchronize(RhiItem *item) = 0;
    virtual void render(QRhiCommandBuffer *commands) = 0;

protected:
    // Asks for one more frame of the item, from the render thread.
    void update();
    QRhi *rhi() const;
    // The texture that the scene shows: the resolve target when multisampled.
    QRhiTexture *colorTexture() const;
    // The multisampled colour buffer drawn into, or null with one sample.
    QRhiRenderBuffer *msaaColorBuffer() const;
    QRhiRenderBuffer *depthStencilBuffer() const;
    // Colour (multisampled and resolved when asked for) and depth-stencil, of the item's size in device
    // pixels. Its render pass descriptor stays the same across resizes, so pipelines made for it remain
    // usable.
    QRhiRenderTarget *renderTarget() const;

private:
    friend class RhiItemNode;

    RhiItemNode *m_node = nullptr;
};

} // namespace Misc
