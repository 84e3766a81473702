#pragma once

#include <QColor>

namespace Core {

// The few design values the engine builds into its objects. The design service lives in a layer
// above the engine, so it feeds them here whenever they change; until it does, the foreground colour
// is invalid and the scale factor 1. Thread-safe: painted statements read them on the render thread.
class DesignFeed final
{
public:
    DesignFeed() = delete;

    static QColor foregroundColor();
    static void setForegroundColor(const QColor &color);
    // Pixels per typographic point; multiplies the spacings.
    static double scaleFactor();
    static void setScaleFactor(double scaleFactor);

    // 18 points, the design's medium spacing.
    static double mediumSpacing();
};

} // namespace Core
