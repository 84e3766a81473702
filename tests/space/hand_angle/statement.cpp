/*
 * Draws two labelled hands, O and A, from a common centre. The statement holds angles in degrees
 * and lengths as fractions; its item reads them at each paint and passes them to paintHands(),
 * which scales them to the bounds. Completing the question triggers a repaint that adds the angle
 * in figures.
 */
#include "tests/space/hand_angle/statement.h"

#include <algorithm>
#include <numbers>

#include <QLineF>
#include <QPainter>

#include "core/design_feed.h"
#include "misc/text_functions.h"
#include "tests/space/hand_angle/answer.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::HandAngle {

Statement::Statement(double handOAngle, double angleFromOToA, double handOLength, double handALength)
    : handOAngle(handOAngle)
    , angleFromOToA(angleFromOToA)
    , handOLength(handOLength)
    , handALength(handALength)
{ }

QQuickItem *Statement::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "Two hands were asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new StatementItem(this, visualParent);
    // The angle shows from completion on.
    connect(this, &Statement::questionCompletedChanged, item, [item] { item->update(); });
    return item;
}

StatementItem::StatementItem(const Statement *statement, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_statement(statement)
{
    setImplicitSize(side, side);
}

// Lengths are scaled so that 1 reaches 0.7 of the radius, leaving the rest for the labels: in a
// 200 by 200 area the radius is 100 and a hand of length 1 is 70 long.
void paintHands(QPainter *painter, const QRectF &bounds, const Hands &hands, bool withAngle)
{
    const QPointF centre = bounds.center();
    const double radius = std::min(bounds.width(), bounds.height()) / 2;
    const double unit = 0.7 * radius;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter->font();
    font.setPointSizeF(Core::DesignFeed::normalFontSize());
    painter->setFont(font);
    if (withAngle) {
        painter->setPen(Core::DesignFeed::disabledLowColor());
        painter->drawText(bounds, Qt::AlignTop | Qt::AlignHCenter, AnswerItem::angleText(hands.angleFromOToA));
    }
    painter->setPen(QPen(QBrush(Core::DesignFeed::foregroundColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const struct
    {
        QString label;
        double angle;
        double length;
    } drawn[] = { { u"O"_s, hands.handOAngle, hands.handOLength * unit },
        { u"A"_s, hands.handOAngle + hands.angleFromOToA, hands.handALength * unit } };
    for (const auto &hand : drawn) {
        // The line starts out horizontal at its full length; setAngle() then turns it about the
        // centre, counter-clockwise for positive degrees.
        QLineF line(centre, centre + QPointF(hand.length, 0));
        line.setAngle(hand.angle);
        painter->drawLine(line);
        // The label lies beyond the tip by 30 / 1.75, about 17, in a 200 by 200 area. The angle is
        // passed in radians with its sign reversed: 90° becomes -π/2.
        painter->drawText(Misc::textRectOnCircle(hand.label, font, centre, hand.length + (radius - unit) / 1.75,
                              -hand.angle * std::numbers::pi / 180),
            hand.label, QTextOption());
    }
}

void StatementItem::paint(QPainter *painter)
{
    // Without a statement there are no values to read, so nothing is painted.
    if (m_statement) {
        paintHands(painter, boundingRect(),
            { m_statement->handOAngle, m_statement->angleFromOToA, m_statement->handOLength, m_statement->handALength },
            m_statement->questionCompleted());
    }
}

} // namespace Tests::Space::HandAngle
