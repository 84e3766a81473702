#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QSGSimpleTextureNode>

class QQuickWindow;
class QRhi;
class QRhiCommandBuffer;
class QRhiRenderBuffer;
class QRhiRenderPassDescriptor;
class QRhiTexture;
class QRhiTextureRenderTarget;
class QSGPlainTexture;

namespace Misc {

class RhiItem;
class RhiItemRenderer;

// The scene-graph node of a RhiItem: owns its renderer and the texture that the renderer draws into,
// and shows that texture. Lives on the render thread.
class RhiItemNode final : public QObject, public QSGSimpleTextureNode
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RhiItemNode)

public:
    RhiItemNode(QQuickWindow *window, QRhi *rhi);
    ~RhiItemNode() override;

    QRhi *rhi() const { return m_rhi; }
    QRhiTexture *colorTexture() const { return m_colorTexture.get(); }
    QRhiRenderBuffer *msaaColorBuffer() const { return m_msaaColorBuffer.get(); }
    QRhiRenderBuffer *depthStencilBuffer() const { return m_depthStencilBuffer.get(); }
    QRhiTextureRenderTarget *renderTarget() const { return m_renderTarget.get(); }

    // Takes the item's state while the GUI thread waits: sizes the texture, (re)starts the renderer
    // when needed and lets it synchronize.
    void synchronize(RhiItem *item);
    void scheduleUpdate();

private:
    void render();
    bool prepareTarget(const QSize &pixelSize, int sampleCount);
    void releaseTarget();
    void setRenderer(RhiItemRenderer *renderer);
    QRhiCommandBuffer *currentCommandBuffer() const;
    int supportedSampleCount(int wanted) const;

    QQuickWindow *m_window;
    QRhi *m_rhi;
    // Null once the QRhi is gone, which then lets go of everything made for it.
    std::shared_ptr<RhiItemNode *> m_alive;
    QPointer<RhiItem> m_item;
    std::unique_ptr<RhiItemRenderer> m_renderer;
    std::unique_ptr<QRhiTexture> m_colorTexture;
    std::unique_ptr<QRhiRenderBuffer> m_msaaColorBuffer;
    std::unique_ptr<QRhiRenderBuffer> m_depthStencilBuffer;
    std::unique_ptr<QRhiRenderPassDescriptor> m_renderPass;
    std::unique_ptr<QRhiTextureRenderTarget> m_renderTarget;
    std::unique_ptr<QSGPlainTexture> m_texture;
    int m_requestedSampleCount = 0;
    bool m_alphaBlending = false;
    bool m_initializeNeeded = true;
    bool m_renderPending = false;
};

} // namespace Misc
