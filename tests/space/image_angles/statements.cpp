/*
 * Paints four kinds of picture from an AngleLayout, in one coordinate system of 512 x 384. The
 * base class turns a length and a picture angle into points and label rectangles, and the paint
 * methods place legs, dots and letters through these, except for the tilted object, which turns
 * the painter itself. The layout is fixed at construction, so a repaint shows the same angles,
 * while theme colours and font sizes are read anew from the design feed.
 */
#include "tests/space/image_angles/statements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "core/design_feed.h"
#include "misc/text_functions.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::ImageAngles {

namespace {

double radians(int angle)
{
    return angle * std::numbers::pi / 180;
}

QFont sized(const QPainter *painter, double pointSize)
{
    QFont font = painter->font();
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

AngleStatement::AngleStatement(const AngleLayout &layout)
    : layout(layout)
{ }

QSizeF AngleStatement::implicitSize() const
{
    return { width, height };
}

QPointF AngleStatement::centre()
{
    return { width / 2, height / 2 };
}

// A full leg at 90 degrees ends at (256, 28.8), which is 0.85 * 192 = 163.2 above the centre.
QPointF AngleStatement::legEnd(double length, int angle)
{
    // Screen y grows downward.
    return centre() + length * legUnit * QPointF(std::cos(radians(angle)), -std::sin(radians(angle)));
}

QRectF AngleStatement::labelRect(const QString &text, const QFont &font, double length, int angle)
{
    // The angle is negated for the same reason as the sine in legEnd, so a label stays on the line
    // of its leg.
    return Misc::textRectOnCircle(text, font, centre(), length * legUnit + labelGap, -radians(angle));
}

ParasiteImageStatement::ParasiteImageStatement(const AngleLayout &layout, const QString &imagePath)
    : AngleStatement(layout)
    , imagePath(imagePath)
{ }

void ParasiteImageStatement::paint(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QImage image(imagePath);
    if (!image.isNull())
        painter->drawImage(QRectF(0, 0, width, height), image, QRectF(image.rect()));
    const QPointF legs[]
        = { legEnd(layout.firstLength, layout.firstAngle), centre(), legEnd(layout.secondLength, layout.secondAngle) };
    // A light edge keeps the dark legs apart from the photograph.
    const QColor background = Core::DesignFeed::backgroundColor();
    const QColor foreground = Core::DesignFeed::foregroundColor();
    painter->setPen(QPen(QBrush(background), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawPolyline(legs, 3);
    // The narrower pen goes second over the same line, leaving (5 - 2.5) / 2 = 1.25 of the
    // background colour on each side.
    painter->setPen(QPen(QBrush(foreground), 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawPolyline(legs, 3);
    QFont font = sized(painter, Core::DesignFeed::leadFontSize());
    font.setWeight(QFont::Bold);
    painter->setPen(QPen(QBrush(background), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(foreground);
    const struct
    {
        QString text;
        double length;
        int angle;
    } labels[]
        = { { u"O"_s, layout.firstLength, layout.firstAngle }, { u"A"_s, layout.secondLength, layout.secondAngle } };
    for (const auto &label : labels) {
        // The letters are drawn as paths so that the pen can give them an edge while the brush
        // fills them.
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addText(0, 0, font, label.text);
        painter->save();
        // The path starts at the text origin on the baseline, so its own centre is subtracted to
        // put the visible letter in the middle of the label rectangle. The restore keeps one
        // letter's shift from adding to the next.
        painter->translate(
            labelRect(label.text, font, label.length, label.angle).center() - path.boundingRect().center());
        painter->drawPath(path);
        painter->restore();
    }
}

PointAndArrowStatement::PointAndArrowStatement(const AngleLayout &layout)
    : AngleStatement(layout)
{ }

void PointAndArrowStatement::paint(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QColor foreground = Core::DesignFeed::foregroundColor();
    const QPointF tip = legEnd(layout.firstLength, layout.firstAngle);
    const QPointF offset = tip - centre();
    const double length = std::hypot(offset.x(), offset.y());
    // A leg of no length has no direction to divide out; randomLayout gives at least 0.5 * 163.2 =
    // 81.6.
    if (length > 0.001) {
        const QPointF along = offset / length;
        const QPointF across(-along.y(), along.x());
        painter->setPen(QPen(QBrush(foreground), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        // The shaft ends one pixel inside the head.
        painter->drawLine(centre(), centre() + std::max(length - 11, 0.0) * along);
        const QPointF head[] = { tip, tip - 12 * along + 6 * across, tip - 12 * along - 6 * across };
        painter->setPen(Qt::NoPen);
        painter->setBrush(foreground);
        painter->drawPolygon(head, 3, Qt::OddEvenFill);
    }
    painter->setPen(QPen(QBrush(foreground), 6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawPoint(legEnd(layout.secondLength, layout.secondAngle));
}

PointsAndCrossStatement::PointsAndCrossStatement(const AngleLayout &layout)
    : AngleStatement(layout)
{ }

void PointsAndCrossStatement::paint(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QFont font = sized(painter, Core::DesignFeed::normalFontSize());
    painter->setFont(font);
    const QColor blue(0x00, 0x91, 0xd9);
    const QPointF o = legEnd(layout.firstLength, layout.firstAngle);
    const QPointF a = legEnd(layout.secondLength, layout.secondAngle);
    const QPen dots(QBrush(blue), 6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    painter->setPen(dots);
    painter->drawPoint(o);
    painter->drawPoint(a);
    // Saving here brings the blue pen back for the letters once the red cross is drawn.
    painter->save();
    painter->setPen(QPen(QBrush(QColor(0xff, 0x35, 0x00)), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    // Each arm reaches 3 * sqrt(2) in x and in y, so 6 along the diagonal.
    const double arm = 3 * std::numbers::sqrt2;
    painter->drawLine(centre() + QPointF(-arm, -arm), centre() + QPointF(arm, arm));
    painter->drawLine(centre() + QPointF(-arm, arm), centre() + QPointF(arm, -arm));
    painter->restore();
    painter->drawText(labelRect(u"O"_s, font, layout.firstLength, layout.firstAngle), u"O"_s, QTextOption());
    painter->drawText(labelRect(u"A"_s, font, layout.secondLength, layout.secondAngle), u"A"_s, QTextOption());
}

StraightenObjectStatement::StraightenObjectStatement(const AngleLayout &layout, const QString &imagePath)
    : AngleStatement(layout)
    , imagePath(imagePath)
{ }

void StraightenObjectStatement::paint(QPainter *painter) const
{
    const QFont font = sized(painter, Core::DesignFeed::leadFontSize());
    painter->setFont(font);
    painter->setPen(Core::DesignFeed::foregroundColor());
    painter->translate(centre());
    // Translating first makes the picture's centre the pivot. QPainter turns clockwise for
    // positive angles: 40 and 100 tilt the object 60 clockwise, and 60 counter-clockwise, the turn
    // from first to second angle, sets it upright.
    painter->rotate(layout.secondAngle - layout.firstAngle);
    // Half the diagonal of the square is 96 * 2 = 192, half the picture's height, so its corners
    // stay within the picture at every tilt.
    const double half = 96 * std::numbers::sqrt2;
    const QRectF square(-half, -half, 2 * half, 2 * half);
    QSvgRenderer object(imagePath);
    object.setAspectRatioMode(Qt::KeepAspectRatio);
    object.render(painter, square);
    // Each text rectangle is the square grown by h on one side, so the letter aligned to that edge
    // stands outside the object and tilts with it.
    const double h = 1.5 * QFontMetricsF(font).height();
    painter->drawText(QRectF(-half, -half - h, 2 * half, 2 * half + h), Qt::AlignTop | Qt::AlignHCenter, u"H"_s);
    painter->drawText(QRectF(-half, -half, 2 * half, 2 * half + h), Qt::AlignBottom | Qt::AlignHCenter, u"B"_s);
}

} // namespace Tests::Space::ImageAngles
