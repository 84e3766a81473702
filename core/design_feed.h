#pragma once

#include <QColor>

namespace Core {

// The few design values the engine builds into its objects, and those that painted items read. The
// design service lives in a layer above the engine, so it feeds them here whenever they change; until
// it does, the colours are invalid and the ratios 1. Thread-safe: painted statements read them on the
// render thread.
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

    static QColor backgroundColor();
    static void setBackgroundColor(const QColor &color);
    static QColor disabledLowColor();
    static void setDisabledLowColor(const QColor &color);
    // What multiplies the point sizes of the fonts: the kind of device times the user's ratio.
    static double fontRatio();
    static void setFontRatio(double fontRatio);
    // 12 and 16 points times the font ratio, the design's normal and lead font sizes.
    static double normalFontSize();
    static double leadFontSize();
};

} // namespace Core
