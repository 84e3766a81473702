#pragma once

#include <QQuickItem>

#include "misc/loggable.h"

namespace Misc {

class RhiItemNode;
class RhiItemRenderer;

// A scene item drawn through the framework's rendering hardware interface: its renderer draws into a
// texture of the item's size in device pixels, which the scene shows in the item's place. The
// renderer lives on the render thread; it reads the item in its synchronize(), while the GUI thread
// waits. On a scene graph without that interface (the software one) the item draws nothing.
class RhiItem : public QQuickItem, public Loggable<RhiItem>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RhiItem)

public:
    explicit RhiItem(QQuickItem *parent = nullptr);
    ~RhiItem() override;

    // Samples per pixel of the texture drawn into; a count the device cannot do is lowered to the
    // nearest it can. A change starts a new renderer.
    int sampleCount() const;
    void setSampleCount(int sampleCount);
    // Whether the texture is blended over what lies under the item (premultiplied alpha), or covers it.
    bool alphaBlending() const;
    void setAlphaBlending(bool alphaBlending);

protected:
    // A new renderer for this item, owned by the scene graph; called on the render thread while the
    // GUI thread waits.
    virtual RhiItemRenderer *createRenderer() = 0;

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    friend class RhiItemNode;

    int m_sampleCount = 1;
    bool m_alphaBlending = false;
};

} // namespace Misc
