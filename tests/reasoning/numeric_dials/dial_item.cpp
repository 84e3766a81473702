/*
 * Paints one dial in a Qt Quick scene: a circle, then the label and the number as two texts
 * centred in the same bounds, kept apart by blank lines instead of measured offsets.
 */
#include "tests/reasoning/numeric_dials/dial_item.h"

#include <algorithm>

#include <QPainter>

#include "core/design_feed.h"
#include "tests/reasoning/numeric_dials/dial.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::NumericDials {

DialItem::DialItem(const Dial &dial, QQuickItem *visualParent)
    : QQuickPaintedItem(visualParent)
    , m_dial(dial)
{
    setImplicitSize(side, side);
}

QString DialItem::valueText(int value)
{
    // A sign can stand just at the front, so -250 becomes the minus sign, a space and 250.
    return QString::number(value).replace(u'-', u"\u2212 "_s);
}

void DialItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds = boundingRect();
    // At the default side of 148 the radius is 68.08, about 6 short of the edge, which leaves room
    // for the 2-wide pen.
    const double radius = 0.46 * std::min(width(), height());
    const QColor foreground = Core::DesignFeed::foregroundColor();
    painter->setPen(QPen(QBrush(foreground), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(bounds.center(), radius, radius);

    QFont font;
    font.setPointSizeF(Core::DesignFeed::leadFontSize());
    painter->setFont(font);
    // Black would vanish on a dark theme.
    painter->setPen(m_dial.colour == QColor(Qt::black) ? foreground : m_dial.colour);
    // The blank lines put the label one line above the centre and the number one below.
    painter->drawText(bounds, Qt::AlignCenter, dialLabel(m_dial.kind) + u"\n\n"_s);
    // The pen still has the label's colour here.
    painter->setPen(foreground);
    painter->drawText(bounds, Qt::AlignCenter, u"\n\n"_s + valueText(m_dial.value));
}

} // namespace Tests::Reasoning::NumericDials
