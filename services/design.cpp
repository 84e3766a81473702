/*
 * Holds the changeable values behind the shared look and computes sizes from them on request: a
 * font size is a base times m_kindFactor and m_userFontRatio, a spacing is a base times
 * m_scaleFactor. Setters update the member, signal the change and, for most of these values, hand
 * them to Core::DesignFeed for the layer below. The three user preferences are saved together
 * whenever one of them really changes; colours and the scale factor are not saved.
 */
#include "services/design.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "core/design_feed.h"
#include "misc/blend_hsv.h"
#include "misc/design_colors.h"
#include "misc/settings.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

// The names under which preferences are already stored: renaming one makes the constructor fall
// back to that preference's default.
const QString stanineClassPrecisionKey = u"j"_s;
const QString userFontRatioKey = u"s"_s;
const QString testZoomNeverSavedKey = u"t"_s;
const QString testZoomKey = u"z"_s;

constexpr double pointsPerInch = 72;
constexpr double minimumTestZoom = 0.5;
constexpr double maximumTestZoom = 1;
constexpr int stanineRedBoost = 24;

// The font factor of the kind of device this build runs on, a desktop (a mobile device's is 1.25).
constexpr double desktopKindFactor = 1;

// A typographic point is 1/72 inch, so 96 dots per inch give 96 / 72, about 1.33, and a medium
// spacing of 18 becomes 24. Without a screen the factor is 1 and spacings keep their base values.
double primaryScreenScaleFactor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / pointsPerInch : 1;
}

} // namespace

Design::Design()
    : m_kindFactor(desktopKindFactor)
{
    // Goes through the setter so that the feed gets the factor too; nothing can be connected to
    // the signal yet.
    setScaleFactor(primaryScreenScaleFactor());
    const Misc::Settings settings;
    m_stanineClassPrecision = settings.value(stanineClassPrecisionKey, 0u).toUInt();
    // Written to the member directly: setUserFontRatio would call save while m_testZoom still has
    // its default, and so overwrite the stored zoom before it is read.
    m_userFontRatio = settings.value(userFontRatioKey, 1.0).toDouble();
    Core::DesignFeed::setFontRatio(m_kindFactor * m_userFontRatio);
    m_testZoom = settings.value(testZoomKey, 1.0).toDouble();
    // Until the preferences are saved once, a zoom left from an older version is not trusted.
    if (settings.value(testZoomNeverSavedKey, true).toBool())
        m_testZoom = 1;
}

QColor Design::altRedColor()
{
    return Misc::DesignColors::altRedColor();
}

QColor Design::blueColor()
{
    return Misc::DesignColors::blueColor();
}

QColor Design::lightGreenColor()
{
    return Misc::DesignColors::lightGreenColor();
}

QColor Design::lightRedColor()
{
    return Misc::DesignColors::lightRedColor();
}

QColor Design::orangeColor()
{
    return Misc::DesignColors::orangeColor();
}

QColor Design::pinkColor()
{
    return Misc::DesignColors::pinkColor();
}

QColor Design::purpleColor()
{
    return Misc::DesignColors::purpleColor();
}

QColor Design::redColor()
{
    return Misc::DesignColors::redColor();
}

QColor Design::yellowColor()
{
    return Misc::DesignColors::yellowColor();
}

QColor Design::primaryColor()
{
    return Misc::DesignColors::primaryColor();
}

QColor Design::secondaryColor()
{
    return Misc::DesignColors::secondaryColor();
}

QColor Design::verifiedAnswerColor()
{
    return Misc::DesignColors::verifiedAnswerColor();
}

QColor Design::halfVerifiedAnswerColor()
{
    return Misc::DesignColors::halfVerifiedAnswerColor();
}

QColor Design::unverifiedAnswerColor()
{
    return Misc::DesignColors::unverifiedAnswerColor();
}

QColor Design::foregroundColor() const
{
    return m_foregroundColor;
}

void Design::setForegroundColor(const QColor &color)
{
    setColor(m_foregroundColor, color);
    // Passed on even when the colour is unchanged, which does no harm as the feed then gets the
    // same value again.
    Core::DesignFeed::setForegroundColor(m_foregroundColor);
}

QColor Design::disabledLowColor() const
{
    return m_disabledLowColor;
}

void Design::setDisabledLowColor(const QColor &color)
{
    setColor(m_disabledLowColor, color);
    Core::DesignFeed::setDisabledLowColor(m_disabledLowColor);
}

QColor Design::mediumLowColor() const
{
    return m_mediumLowColor;
}

void Design::setMediumLowColor(const QColor &color)
{
    // This colour, unlike the other three that can be set, is not handed to the feed.
    setColor(m_mediumLowColor, color);
}

QColor Design::backgroundColor() const
{
    return m_backgroundColor;
}

void Design::setBackgroundColor(const QColor &color)
{
    setColor(m_backgroundColor, color);
    Core::DesignFeed::setBackgroundColor(m_backgroundColor);
}

double Design::tinyFontSize() const
{
    return fontSize(7);
}

double Design::smallFontSize() const
{
    return fontSize(9);
}

double Design::normalFontSize() const
{
    return fontSize(12);
}

double Design::leadFontSize() const
{
    return fontSize(16);
}

double Design::bigFontSize() const
{
    return fontSize(22);
}

double Design::hugeFontSize() const
{
    return fontSize(36);
}

double Design::cosmicFontSize() const
{
    return fontSize(72);
}

double Design::subtitleFontSize() const
{
    return fontSize(20);
}

double Design::titleFontSize() const
{
    return fontSize(22);
}

double Design::noSpacing() const
{
    return 0 * m_scaleFactor;
}

double Design::tinySpacing() const
{
    return 8 * m_scaleFactor;
}

double Design::smallSpacing() const
{
    return 12 * m_scaleFactor;
}

double Design::mediumSpacing() const
{
    return 18 * m_scaleFactor;
}

double Design::bigSpacing() const
{
    return 26 * m_scaleFactor;
}

double Design::userFontRatio() const
{
    return m_userFontRatio;
}

void Design::setUserFontRatio(double userFontRatio)
{
    // The comparison is relative, so a mere rounding difference neither signals nor writes the
    // settings.
    if (qFuzzyCompare(m_userFontRatio, userFontRatio))
        return;
    m_userFontRatio = userFontRatio;
    // The feed comes before the signal, so that a receiver which lays out text again already finds
    // the new ratio there.
    Core::DesignFeed::setFontRatio(m_kindFactor * m_userFontRatio);
    emit fontRatioChanged();
    save();
}

double Design::testZoom() const
{
    return m_testZoom;
}

void Design::setTestZoom(double testZoom)
{
    // Not-a-number falls below the range too.
    const double zoom = testZoom > maximumTestZoom ? maximumTestZoom
        : testZoom >= minimumTestZoom              ? testZoom
                                                   : minimumTestZoom;
    // Compared after the limits are applied: at a zoom of 1, a request for 3 becomes 1 and ends
    // here without a signal or a save.
    if (qFuzzyCompare(m_testZoom, zoom))
        return;
    m_testZoom = zoom;
    emit testZoomChanged(zoom);
    save();
}

uint Design::stanineClassPrecision() const
{
    return m_stanineClassPrecision;
}

void Design::setStanineClassPrecision(uint stanineClassPrecision)
{
    if (m_stanineClassPrecision == stanineClassPrecision)
        return;
    m_stanineClassPrecision = stanineClassPrecision;
    emit stanineClassPrecisionChanged(stanineClassPrecision);
    save();
}

double Design::scaleFactor() const
{
    return m_scaleFactor;
}

void Design::setScaleFactor(double scaleFactor)
{
    // Must be set before the signal, since the spacing getters that receivers then read compute
    // from it.
    m_scaleFactor = scaleFactor;
    // The engine builds these values into the objects it makes, below this layer.
    Core::DesignFeed::setScaleFactor(scaleFactor);
    emit scaleFactorChanged(scaleFactor);
}

QColor Design::colorForClass(double stanineClass) const
{
    const QColor low = QColor::fromHsvF(0.0f, 0.9f, 0.7f, 1.0f);
    const QColor middle = QColor::fromHsvF(0.25f, 1.0f, 0.7f, 1.0f);
    const QColor high = QColor::fromHsvF(0.6666667f, 0.9f, 0.7f, 1.0f);
    if (stanineClass <= 1)
        return low;
    if (stanineClass >= 9)
        return high;
    // Each half of the scale is four classes wide, so a quarter per class gives a blend from 0 to
    // 1. Class 3 gives (3 - 1) * 0.25 = 0.5, midway between low and middle; class 7 lies midway
    // between middle and high.
    const QColor blend = stanineClass < 5 ? Misc::blendHsv(low, middle, static_cast<float>((stanineClass - 1) * 0.25))
                                          : Misc::blendHsv(middle, high, static_cast<float>((stanineClass - 5) * 0.25));
    QColor color = blend.toRgb();
    // Capped because a red channel ends at 255: 240 + 24 would be 264. The two end colours
    // returned above do not get this boost.
    color.setRed(std::min(255, color.red() + stanineRedBoost));
    return color;
}

QColor Design::backgroundColorForQuestion(Core::Questions::Question *question) const
{
    // A scene may ask before its question exists: nothing is marked then.
    if (!question)
        return QColor(Qt::transparent);
    const qint64 score = question->score();
    // Tested before the check for zero, so a question whose maximum is 0 counts as fully right at
    // a score of 0. With a maximum of 3, a score of 3 is right, 1 is partly right, and 0 or less
    // is wrong.
    if (score == static_cast<qint64>(question->maxScore()))
        return verifiedAnswerColor();
    if (score <= 0)
        return unverifiedAnswerColor();
    return halfVerifiedAnswerColor();
}

void Design::setColor(QColor &stored, const QColor &color)
{
    if (stored == color)
        return;
    stored = color;
    emit colorsChanged();
}

double Design::fontSize(double base) const
{
    // At a user ratio of 1.5, the normal base of 12 gives 1 * 1.5 * 12 = 18. The screen's scale
    // factor has no part in this.
    return m_kindFactor * m_userFontRatio * base;
}

void Design::save() const
{
    Misc::Settings settings;
    settings.setValue(stanineClassPrecisionKey, m_stanineClassPrecision);
    settings.setValue(userFontRatioKey, m_userFontRatio);
    settings.setValue(testZoomKey, m_testZoom);
    // Cleared by any save, even one caused by the font ratio alone. The zoom written beside it is
    // the current one, so the next start can accept it.
    settings.setValue(testZoomNeverSavedKey, false);
}

} // namespace Services
