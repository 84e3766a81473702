#include "misc/rhi_item.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include "misc/rhi_item_node.h"

namespace Misc {

RhiItem::RhiItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

RhiItem::~RhiItem() = default;

int RhiItem::sampleCount() const
{
    return m_sampleCount;
}

void RhiItem::setSampleCount(int sampleCount)
{
    if (m_sampleCount == sampleCount)
        return;
    m_sampleCount = sampleCount;
    update();
}

bool RhiItem::alphaBlending() const
{
    return m_alphaBlending;
}

void RhiItem::setAlphaBlending(bool alphaBlending)
{
    if (m_alphaBlending == alphaBlending)
        return;
    m_alphaBlending = alphaBlending;
    update();
}

QSGNode *RhiItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<RhiItemNode *>(oldNode);
    QQuickWindow *const view = window();
    auto *const rhi
        = static_cast<QRhi *>(view->rendererInterface()->getResource(view, QSGRendererInterface::RhiResource));
    // A node made for a QRhi that was replaced cannot serve the new one.
    if (node && node->rhi() != rhi) {
        delete node;
        node = nullptr;
    }
    if (!rhi)
        return nullptr;
    if (!node)
        node = new RhiItemNode(view, rhi);
    node->synchronize(this);
    return node;
}

} // namespace Misc
