/*
 * Paints a shared situation as a row of tubes and works out the sizes that fit it into a fixed
 * height. The number of tubes sets the step between balls, the step sets how many balls a tube can
 * show, and the largest capacity sets how tall each tube is drawn. The situation is read through
 * its pointer without a check, so the pointer must not be null.
 */
#include "tests/reasoning/tubes_and_balls/statement.h"

#include <algorithm>

#include <QPainter>

#include "core/design_feed.h"

namespace Tests::Reasoning::TubesAndBalls {

namespace {

constexpr int ballSide = 52;
// The bottom of the tubes' straight sides and of the balls' lowest place.
constexpr int sidesBottom = 192;
constexpr int floor = 224;
// The design's "big" font size, in points at a font ratio of 1.
constexpr double ballFontSize = 22;

// The tubes are scenery: the design's faint colour, or a grey until the design feeds it.
QColor tubeColor()
{
    const QColor faint = Core::DesignFeed::disabledLowColor();
    return faint.isValid() ? faint : QColor(0x9a, 0xa5, 0xb1);
}

} // namespace

Statement::Statement(std::shared_ptr<const Situation> situation)
    : m_situation(std::move(situation))
{ }

const Situation &Statement::situation() const
{
    return *m_situation;
}

QColor Statement::ballColor(quint32 ball)
{
    switch (ball) {
    case 1:
        return QColor::fromRgba(0xffffbf13);
    case 2:
        return QColor::fromRgba(0xff0091d9);
    case 3:
        // The named colours "limegreen" and "tomato".
        return QColor(0x32, 0xcd, 0x32);
    case 4:
        return QColor::fromRgba(0xffff9013);
    case 5:
        return QColor(0xff, 0x63, 0x47);
    case 6:
        // The leading byte is the opacity: this ball and the next are slightly translucent, which
        // fromRgba keeps and a QColor built straight from a QRgb would drop.
        return QColor::fromRgba(0xdd9900ff);
    case 7:
        return QColor::fromRgba(0xeee400ab);
    case 8:
        return QColor(Qt::lightGray);
    default:
        return QColor(Qt::gray);
    }
}

int Statement::ballStep(std::size_t tubes)
{
    // 3 tubes give 192 / 3 + 6 = 70; 6 tubes give 38, less than ballSide, so neighbouring balls
    // overlap.
    return tubes == 0 ? 0 : sidesBottom / int(tubes) + 6;
}

quint32 Statement::ballsShown(std::size_t tubes)
{
    // The top of the n-th ball lies at floor - n * step, which is not negative up to this count:
    // 224 / 70 = 3 balls with 3 tubes, 224 / 38 = 5 with 6.
    return tubes == 0 ? 0 : quint32(floor / ballStep(tubes));
}

QSizeF Statement::implicitSize() const
{
    // The last tube needs 68 of its 96, so the gap of 28 after it is cut: 3 tubes take 260.
    // Without the lower bound, no tubes would give -28.
    return { qreal(std::max<qsizetype>(0, tubeWidth * qsizetype(m_situation->size()) - 28)), qreal(height) };
}

void Statement::paint(QPainter *painter) const
{
    const Situation &tubes = *m_situation;
    quint32 widest = 0;
    for (const Tube &tube : tubes)
        widest = std::max(widest, tube.capacity);
    // This also catches a situation without tubes; below, widest is a divisor.
    if (widest == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter->font();
    font.setPointSizeF(ballFontSize * Core::DesignFeed::fontRatio());
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    const int step = ballStep(tubes.size());
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        const int x = tubeWidth * int(i);
        // Tubes share their bottom and differ at the top: beside a tube of capacity 4, one of
        // capacity 2 starts at 2 * 224 / 4 + 2 = 114. Multiplying first keeps the integer division
        // from losing the fraction too early.
        const int top = int((widest - tubes[i].capacity) * floor / widest + 2);
        painter->setPen(QPen(tubeColor(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(x + 2, top, x + 2, sidesBottom);
        painter->drawLine(x + 66, top, x + 66, sidesBottom);
        // Angles count in sixteenths of a degree and negative ones run clockwise, so this is the
        // lower half of a circle whose centre is level with sidesBottom, where both sides end.
        painter->drawArc(QRect(x + 2, 160, 64, 64), 0, -180 * 16);
        // Bottom first, so where balls overlap the upper one is painted over the lower.
        for (std::size_t k = 0; k < tubes[i].balls.size(); ++k) {
            const QRect place(x + 8, floor - int(k + 1) * step, ballSide, ballSide);
            const QColor color = ballColor(tubes[i].balls[k]);
            painter->setBrush(color);
            painter->setPen(QPen(color.darker(125), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->drawEllipse(place);
            painter->setPen(Qt::white);
            painter->drawText(place, Qt::AlignCenter, QString::number(tubes[i].balls[k]));
        }
    }
    painter->restore();
}

} // namespace Tests::Reasoning::TubesAndBalls
