#include "misc/rhi_item_renderer.h"

#include <QtGui/private/qrhi_p.h>

#include "misc/rhi_item_node.h"

namespace Misc {

void RhiItemRenderer::update()
{
    if (m_node)
        m_node->scheduleUpdate();
}

QRhi *RhiItemRenderer::rhi() const
{
    return m_node ? m_node->rhi() : nullptr;
}

QRhiTexture *RhiItemRenderer::colorTexture() const
{
    return m_node ? m_node->colorTexture() : nullptr;
}

QRhiRenderBuffer *RhiItemRenderer::msaaColorBuffer() const
{
    return m_node ? m_node->msaaColorBuffer() : nullptr;
}

QRhiRenderBuffer *RhiItemRenderer::depthStencilBuffer() const
{
    return m_node ? m_node->depthStencilBuffer() : nullptr;
}

QRhiRenderTarget *RhiItemRenderer::renderTarget() const
{
    return m_node ? m_node->renderTarget() : nullptr;
}

} // namespace Misc
