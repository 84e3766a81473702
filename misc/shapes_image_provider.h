#pragma once

#include <QQuickImageProvider>

#include "misc/singleton.h"

namespace Misc {

// Draws the small figures of the scenes on demand, from an id made of a shape name and a query
// ("domino?penColor=black&topNumber=6&bottomNumber=1"): "diamond", "ellipse", "square", "triangle",
// "verticalRectangle" and "domino"; any other name gives a blue square. Keeps no state, so the engine
// that owns it may ask from any thread.
class ShapesImageProvider final : public QQuickImageProvider, public Singleton<ShapesImageProvider>
{
    Q_DISABLE_COPY_MOVE(ShapesImageProvider)

public:
    ShapesImageProvider();
    ~ShapesImageProvider() override = default;

    // Sizes below one pixel are 16 pixels.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace Misc
