/*
 * Describes a turn by a dial and an angle, and paints it. The answer keeps the angle in the dial's
 * own direction and converts it to the figure's direction for comparison, while its item paints
 * the angle as given.
 */
#include "tests/space/hand_angle/answer.h"

#include <QLocale>
#include <QPainter>

#include "core/design_feed.h"
#include "tests/space/clock_dial/clock_dial_statement.h"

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

// Adding 360 once is enough for angles within ±345. A clockwise 90 gives -90 and then 270, the
// same as a counter-clockwise 270.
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

QString AnswerItem::angleText(double angle)
{
    // Writes the shortest digits that give the number back, so 90.0 has no decimals; -90 becomes
    // "− 90 °".
    return u"%1 \u00B0"_s.arg(angle, 0, 'g', QLocale::FloatingPointShortest).replace(u'-', u"\u2212 "_s);
}

void AnswerItem::paint(QPainter *painter)
{
    const QRectF bounds = boundingRect();
    ClockDialItem::paintDial(painter, bounds, m_firstNumber, m_clockwise, Core::DesignFeed::normalFontSize(), true);
    painter->drawText(bounds, Qt::AlignCenter, angleText(m_angle));
}

} // namespace Tests::Space::HandAngle
