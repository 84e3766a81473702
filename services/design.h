/*
 * Declares one object whose properties differ in how they change. The named colours are constants
 * served by static functions, four further colours are set from outside, and font sizes and
 * spacings have no member of their own but are computed in their getters. Each computed property
 * therefore names the signal of the value it depends on: fontRatioChanged makes bindings read all
 * font sizes again, scaleFactorChanged all spacings. A new computed property must name the right
 * one, or bindings keep its old value.
 */
#pragma once

#include <QColor>
#include <QObject>

#include "core/questions/question.h"
#include "misc/base_layout.h"
#include "misc/loggable.h"

namespace Services {

// The visual constants that the scenes and the painted views share: named colours, the colours of
// right, partly right and wrong answers, the colour scale of the stanine classes, font sizes that
// follow the user's font ratio and spacings that follow the screen's resolution. It remembers the
// user's font ratio, test zoom and stanine precision.
class Design final : public QObject, public Misc::Loggable<Design>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Design)

    Q_PROPERTY(QColor altRedColor READ altRedColor CONSTANT)
    Q_PROPERTY(QColor blueColor READ blueColor CONSTANT)
    Q_PROPERTY(QColor lightGreenColor READ lightGreenColor CONSTANT)
    Q_PROPERTY(QColor lightRedColor READ lightRedColor CONSTANT)
    Q_PROPERTY(QColor orangeColor READ orangeColor CONSTANT)
    Q_PROPERTY(QColor pinkColor READ pinkColor CONSTANT)
    Q_PROPERTY(QColor purpleColor READ purpleColor CONSTANT)
    Q_PROPERTY(QColor redColor READ redColor CONSTANT)
    Q_PROPERTY(QColor yellowColor READ yellowColor CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(QColor verifiedAnswerColor READ verifiedAnswerColor CONSTANT)
    Q_PROPERTY(QColor halfVerifiedAnswerColor READ halfVerifiedAnswerColor CONSTANT)
    Q_PROPERTY(QColor unverifiedAnswerColor READ unverifiedAnswerColor CONSTANT)

    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor disabledLowColor READ disabledLowColor WRITE setDisabledLowColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor mediumLowColor READ mediumLowColor WRITE setMediumLowColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged)

    Q_PROPERTY(double tinyFontSize READ tinyFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double smallFontSize READ smallFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double normalFontSize READ normalFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double leadFontSize READ leadFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double bigFontSize READ bigFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double hugeFontSize READ hugeFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double cosmicFontSize READ cosmicFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double subtitleFontSize READ subtitleFontSize NOTIFY fontRatioChanged)
    Q_PROPERTY(double titleFontSize READ titleFontSize NOTIFY fontRatioChanged)

    Q_PROPERTY(double noSpacing READ noSpacing NOTIFY scaleFactorChanged)
    Q_PROPERTY(double tinySpacing READ tinySpacing NOTIFY scaleFactorChanged)
    Q_PROPERTY(double smallSpacing READ smallSpacing NOTIFY scaleFactorChanged)
    Q_PROPERTY(double mediumSpacing READ mediumSpacing NOTIFY scaleFactorChanged)
    Q_PROPERTY(double bigSpacing READ bigSpacing NOTIFY scaleFactorChanged)

    Q_PROPERTY(double userFontRatio READ userFontRatio WRITE setUserFontRatio NOTIFY fontRatioChanged)
    Q_PROPERTY(double testZoom READ testZoom WRITE setTestZoom NOTIFY testZoomChanged)
    Q_PROPERTY(uint stanineClassPrecision READ stanineClassPrecision WRITE setStanineClassPrecision NOTIFY
            stanineClassPrecisionChanged)

public:
    // Takes its values from Misc::BaseLayout instead of numbering them anew, so the two enums
    // cannot drift apart.
    enum LayoutDirection {
        LeftToRight = Misc::BaseLayout::LeftToRight,
        TopToBottom = Misc::BaseLayout::TopToBottom,
    };
    // Makes the enum's names known to Qt's meta-object system; it has to stand after the enum.
    Q_ENUM(LayoutDirection)

    // Reads the preferences from the settings store.
    Design();
    ~Design() override = default;

    // Static because they depend on no state of the object. Their properties are CONSTANT, so a
    // binding does not expect them to change while the program runs.
    static QColor altRedColor();
    static QColor blueColor();
    static QColor lightGreenColor();
    static QColor lightRedColor();
    static QColor orangeColor();
    static QColor pinkColor();
    static QColor purpleColor();
    static QColor redColor();
    static QColor yellowColor();
    static QColor primaryColor();
    static QColor secondaryColor();
    static QColor verifiedAnswerColor();
    static QColor halfVerifiedAnswerColor();
    static QColor unverifiedAnswerColor();

    // These four share colorsChanged, so a change to one makes bindings on all of them read again.
    // Setting an equal colour emits nothing.
    QColor foregroundColor() const;
    void setForegroundColor(const QColor &color);
    QColor disabledLowColor() const;
    void setDisabledLowColor(const QColor &color);
    QColor mediumLowColor() const;
    void setMediumLowColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // At a font ratio of 1 the sizes run from 7 for tiny to 72 for cosmic, with subtitle at 20 and
    // title at 22, the same as big.
    double tinyFontSize() const;
    double smallFontSize() const;
    double normalFontSize() const;
    double leadFontSize() const;
    double bigFontSize() const;
    double hugeFontSize() const;
    double cosmicFontSize() const;
    double subtitleFontSize() const;
    double titleFontSize() const;

    // These follow the screen and not the user's font ratio: at a scale factor of 1.5, a small
    // spacing is 12 * 1.5 = 18.
    double noSpacing() const;
    double tinySpacing() const;
    double smallSpacing() const;
    double mediumSpacing() const;
    double bigSpacing() const;

    double userFontRatio() const;
    // Stored as given, without the limits that the test zoom has. A real change is signalled and
    // saved at once.
    void setUserFontRatio(double userFontRatio);
    // Kept between 0.5 and 1.
    double testZoom() const;
    // A value outside the range is moved to its nearer end, so 0.2 is kept as 0.5; not-a-number
    // also gives 0.5.
    void setTestZoom(double testZoom);
    uint stanineClassPrecision() const;
    // Any value is accepted; 0 is the default when none was stored.
    void setStanineClassPrecision(uint stanineClassPrecision);

    // Pixels per typographic point of the screen the application is on. Every setting is signalled,
    // even to the same value.
    double scaleFactor() const;
    // Not saved, since the constructor takes the factor anew from the primary screen at each
    // start.
    void setScaleFactor(double scaleFactor);

public slots:
    // From red (class 1 and below) through green (5) to blue (9 and above).
    QColor colorForClass(double stanineClass) const;
    // Gives transparent for a null question. The question is only read during the call, and no
    // signal here tells of a changed score, so the caller has to ask again after one.
    QColor backgroundColorForQuestion(Core::Questions::Question *question) const;

signals:
    // Has no argument, because it does not say which of the four colours changed.
    void colorsChanged();
    void fontRatioChanged();
    void scaleFactorChanged(double scaleFactor);
    // Carries the zoom after the limits were applied, which may differ from the one asked for.
    void testZoomChanged(double testZoom);
    void stanineClassPrecisionChanged(uint stanineClassPrecision);

private:
    // The reference is to one of the colour members below; it is updated before the signal, so
    // receivers read the new colour.
    void setColor(QColor &stored, const QColor &color);
    double fontSize(double base) const;
    // Writes the three preferences together from the members, so a setter must update its member
    // before calling it.
    void save() const;

    double m_scaleFactor = 1;
    // Has no default here: the constructor's initializer list sets it, and nothing changes it
    // later.
    double m_kindFactor;
    double m_userFontRatio = 1;
    double m_testZoom = 1;
    uint m_stanineClassPrecision = 0;
    // These colours are invalid, as a default QColor is, until their setters are called. They are
    // not among the saved preferences, so they have to be set again at each start.
    QColor m_foregroundColor;
    QColor m_disabledLowColor;
    QColor m_mediumLowColor;
    QColor m_backgroundColor;
};

} // namespace Services
