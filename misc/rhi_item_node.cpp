#include "misc/rhi_item_node.h"

#include <QQuickWindow>
#include <QtGui/private/qrhi_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgplaintexture_p.h>

#include "misc/rhi_item.h"
#include "misc/rhi_item_renderer.h"

namespace Misc {

RhiItemNode::RhiItemNode(QQuickWindow *window, QRhi *rhi)
    : m_window(window)
    , m_rhi(rhi)
    , m_alive(std::make_shared<RhiItemNode *>(this))
    , m_texture(std::make_unique<QSGPlainTexture>())
{
    m_texture->setOwnsTexture(false);
    setOwnsTexture(false);
    setFiltering(QSGTexture::Linear);
    // OpenGL keeps the first row of a texture drawn into at the bottom, where a texture uploaded from an
    // image has its last row.
    setTextureCoordinatesTransform(rhi->isYUpInFramebuffer() ? MirrorVertically : NoTransform);
    // Let go of what was made for the QRhi while it can still release it, should it go first.
    rhi->addCleanupCallback([alive = std::weak_ptr(m_alive)](QRhi *) {
        if (const auto node = alive.lock()) {
            (*node)->setRenderer(nullptr);
            (*node)->releaseTarget();
            (*node)->m_rhi = nullptr;
        }
    });
    connect(window, &QQuickWindow::beforeRendering, this, &RhiItemNode::render, Qt::DirectConnection);
}

RhiItemNode::~RhiItemNode()
{
    setRenderer(nullptr);
    releaseTarget();
}

void RhiItemNode::synchronize(RhiItem *item)
{
    m_item = item;
    setRect(item->boundingRect());
    const QSize pixelSize = (item->size() * m_window->effectiveDevicePixelRatio()).toSize();
    QRhiCommandBuffer *const commands = currentCommandBuffer();
    if (!m_rhi || pixelSize.isEmpty() || !commands)
        return;
    if (!m_renderer || item->sampleCount() != m_requestedSampleCount) {
        setRenderer(item->createRenderer());
        m_requestedSampleCount = item->sampleCount();
        releaseTarget();
    }
    if (!prepareTarget(pixelSize, supportedSampleCount(m_requestedSampleCount)))
        return;
    if (item->alphaBlending() != m_alphaBlending || !texture()) {
        m_alphaBlending = item->alphaBlending();
        m_texture->setHasAlphaChannel(m_alphaBlending);
        setTexture(m_texture.get());
    }
    if (m_initializeNeeded) {
        m_initializeNeeded = false;
        m_renderer->initialize(commands);
    }
    m_renderer->synchronize(item);
    m_renderPending = true;
    markDirty(DirtyMaterial);
}

void RhiItemNode::scheduleUpdate()
{
    QMetaObject::invokeMethod(
        m_window,
        [item = m_item] {
            if (item)
                item->update();
        },
        Qt::QueuedConnection);
}

void RhiItemNode::render()
{
    if (!m_renderPending || !m_renderer || !m_renderTarget)
        return;
    m_renderPending = false;
    if (QRhiCommandBuffer *const commands = currentCommandBuffer())
        m_renderer->render(commands);
}

bool RhiItemNode::prepareTarget(const QSize &pixelSize, int sampleCount)
{
    if (m_renderTarget && m_colorTexture->pixelSize() == pixelSize)
        return true;
    // Resized: the same resources are made again at the new size, under the same render pass.
    m_initializeNeeded = true;
    if (!m_colorTexture) {
        m_colorTexture.reset(m_rhi->newTexture(QRhiTexture::RGBA8, pixelSize, 1, QRhiTexture::RenderTarget));
        m_depthStencilBuffer.reset(m_rhi->newRenderBuffer(QRhiRenderBuffer::DepthStencil, pixelSize, sampleCount));
        if (sampleCount > 1)
            m_msaaColorBuffer.reset(
                m_rhi->newRenderBuffer(QRhiRenderBuffer::Color, pixelSize, sampleCount, {}, m_colorTexture->format()));
    }
    m_colorTexture->setPixelSize(pixelSize);
    m_depthStencilBuffer->setPixelSize(pixelSize);
    if (m_msaaColorBuffer)
        m_msaaColorBuffer->setPixelSize(pixelSize);
    if (!m_colorTexture->create() || !m_depthStencilBuffer->create()
        || (m_msaaColorBuffer && !m_msaaColorBuffer->create())) {
        qCWarning(RhiItem::lc) << "Failed to create the texture of" << pixelSize << "with" << sampleCount << "samples";
        releaseTarget();
        return false;
    }
    if (!m_renderTarget) {
        QRhiColorAttachment color;
        if (m_msaaColorBuffer) {
            color.setRenderBuffer(m_msaaColorBuffer.get());
            color.setResolveTexture(m_colorTexture.get());
        } else {
            color.setTexture(m_colorTexture.get());
        }
        QRhiTextureRenderTargetDescription description(color);
        description.setDepthStencilBuffer(m_depthStencilBuffer.get());
        m_renderTarget.reset(m_rhi->newTextureRenderTarget(description));
        m_renderPass.reset(m_renderTarget->newCompatibleRenderPassDescriptor());
        m_renderTarget->setRenderPassDescriptor(m_renderPass.get());
    }
    if (!m_renderTarget->create()) {
        qCWarning(RhiItem::lc) << "Failed to create the render target of" << pixelSize;
        releaseTarget();
        return false;
    }
    m_texture->setTexture(m_colorTexture.get());
    m_texture->setTextureSize(pixelSize);
    return true;
}

void RhiItemNode::releaseTarget()
{
    m_texture->setTexture(nullptr);
    m_renderTarget.reset();
    m_renderPass.reset();
    m_msaaColorBuffer.reset();
    m_depthStencilBuffer.reset();
    m_colorTexture.reset();
    m_initializeNeeded = true;
}

void RhiItemNode::setRenderer(RhiItemRenderer *renderer)
{
    if (m_renderer)
        m_renderer->m_node = nullptr;
    m_renderer.reset(renderer);
    if (m_renderer)
        m_renderer->m_node = this;
}

QRhiCommandBuffer *RhiItemNode::currentCommandBuffer() const
{
    // The frame has begun when the scene synchronizes and renders: on the swap chain of the window, or on
    // the command buffer of a render control that redirects it.
    const QQuickWindowPrivate *const window = QQuickWindowPrivate::get(m_window);
    if (window->redirect.commandBuffer)
        return window->redirect.commandBuffer;
    return window->swapchain ? window->swapchain->currentFrameCommandBuffer() : nullptr;
}

int RhiItemNode::supportedSampleCount(int wanted) const
{
    int best = 1;
    for (const int count : m_rhi->supportedSampleCounts()) {
        if (count <= wanted)
            best = qMax(best, count);
    }
    return best;
}

} // namespace Misc
