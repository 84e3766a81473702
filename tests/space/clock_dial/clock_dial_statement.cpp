/*
 * Draws a dial whose four numbers tell which way angles count. The statement only hands its two
 * values to an item, and the item paints through a static function that takes everything as
 * arguments, so it can serve other painters, sizes and tick settings too.
 */
#include "tests/space/clock_dial/clock_dial_statement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>

#include "core/design_feed.h"
#include "misc/text_functions.h"

namespace Tests::Space {

ClockDialStatement::ClockDialStatement(int firstNumber, bool clockwise)
    : firstNumber(firstNumber)
    , clockwise(clockwise)
{ }

QQuickItem *ClockDialStatement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A clock dial was asked for an item without a visual parent";
        return nullptr;
    }
    return new ClockDialItem(firstNumber, clockwise, visualParent);
}

ClockDialItem::ClockDialItem(int firstNumber, bool clockwise, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_firstNumber(firstNumber)
    , m_clockwise(clockwise)
{
    setImplicitSize(side, side);
}

// Both ends wrap: clockwise 9 gives 12 and 12 gives 3; the other way 6 gives 3 and 3 gives 12. The
// argument is expected to be one of these four numbers.
int ClockDialItem::nextNumber(int n, bool clockwise)
{
    if (clockwise)
        return n + 3 >= 13 ? 3 : n + 3;
    return n - 3 <= 2 ? 12 : n - 3;
}

void ClockDialItem::paintDial(
    QPainter *painter, const QRectF &bounds, int firstNumber, bool clockwise, double pointSize, bool ticks)
{
    const QPointF centre = bounds.center();
    const double radius = std::min(bounds.width(), bounds.height()) / 2;
    const double dial = 0.65 * radius;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(QPen(QBrush(Core::DesignFeed::foregroundColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, dial, dial);
    QFont font = painter->font();
    font.setPointSizeF(pointSize);
    painter->setFont(font);
    int number = firstNumber;
    for (int i = 0; i < 4; ++i) {
        // The painter's y axis points down, so growing directions step clockwise on screen
        // whichever way the numbers run. Starting at 3, a counter-clockwise dial reads 3 right, 12
        // bottom, 9 left and 6 top.
        const double direction = i * std::numbers::pi / 2;
        const QPointF unit(std::cos(direction), std::sin(direction));
        if (ticks)
            painter->drawLine(centre + 0.925 * dial * unit, centre + dial * unit);
        const QString text = QString::number(number);
        // For a half side of 74 the circle's radius is 48.1, and the radius passed for the text is
        // 48.1 + 25.9 / 1.75 = 62.9, between circle and edge.
        painter->drawText(
            Misc::textRectOnCircle(text, font, centre, dial + (radius - dial) / 1.75, direction), text, QTextOption());
        number = nextNumber(number, clockwise);
    }
}

void ClockDialItem::paint(QPainter *painter)
{
    paintDial(painter, boundingRect(), m_firstNumber, m_clockwise, Core::DesignFeed::leadFontSize(), false);
}

} // namespace Tests::Space
