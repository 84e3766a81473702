#include "tests/space/hand_angle/answer.h"

#include <algorithm>
#include <numbers>

#include <QLocale>
#include <QPainter>

#include "core/design_feed.h"
#include "misc/text_functions.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::HandAngle {

Answer::Answer(int firstNumber, bool clockwise, int angle, bool verified)
    : PresetAnswer(verified)
    , firstNumber(firstNumber)
    , clockwise(clockwise)
    , angle(angle)
{ }

int Answer::figureAngle() const
{
    return clockwise ? -angle : angle;
}

int Answer::normalisedAngle() const
{
    return (figureAngle() + 360) % 360;
}

QQuickItem *Answer::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A dial was asked for an item without a visual parent";
        return nullptr;
    }
    return new AnswerItem(firstNumber, clockwise, angle, visualParent);
}

AnswerItem::AnswerItem(int firstNumber, bool clockwise, int angle, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_firstNumber(firstNumber)
    , m_clockwise(clockwise)
    , m_angle(angle)
{
    setImplicitSize(side, side);
}

int AnswerItem::nextNumber(int n, bool clockwise)
{
    if (clockwise)
        return n + 3 >= 13 ? 3 : n + 3;
    return n - 3 <= 2 ? 12 : n - 3;
}

QString AnswerItem::angleText(double angle)
{
    return u"%1 \u00B0"_s.arg(angle, 0, 'g', QLocale::FloatingPointShortest).replace(u'-', u"\u2212 "_s);
}

void AnswerItem::paint(QPainter *painter)
{
    const QRectF bounds = boundingRect();
    const QPointF centre = bounds.center();
    const double radius = std::min(width(), height()) / 2;
    const double dial = 0.65 * radius;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(QPen(QBrush(Core::DesignFeed::foregroundColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, dial, dial);
    QFont font = painter->font();
    font.setPointSizeF(Core::DesignFeed::normalFontSize());
    painter->setFont(font);
    int number = m_firstNumber;
    // Right, bottom, left, top on screen.
    for (int i = 0; i < 4; ++i) {
        const double direction = i * std::numbers::pi / 2;
        const QPointF unit(std::cos(direction), std::sin(direction));
        painter->drawLine(centre + 0.925 * dial * unit, centre + dial * unit);
        const QString text = QString::number(number);
        painter->drawText(
            Misc::textRectOnCircle(text, font, centre, dial + (radius - dial) / 1.75, direction), text, QTextOption());
        number = nextNumber(number, m_clockwise);
    }
    painter->drawText(bounds, Qt::AlignCenter, angleText(m_angle));
}

} // namespace Tests::Space::HandAngle
