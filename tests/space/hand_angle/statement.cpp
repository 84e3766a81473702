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

void StatementItem::paint(QPainter *painter)
{
    if (!m_statement)
        return;
    const QRectF bounds = boundingRect();
    const QPointF centre = bounds.center();
    const double radius = std::min(width(), height()) / 2;
    const double unit = 0.7 * radius;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter->font();
    font.setPointSizeF(Core::DesignFeed::normalFontSize());
    painter->setFont(font);
    if (m_statement->questionCompleted()) {
        painter->setPen(Core::DesignFeed::disabledLowColor());
        painter->drawText(bounds, Qt::AlignTop | Qt::AlignHCenter, AnswerItem::angleText(m_statement->angleFromOToA));
    }
    painter->setPen(QPen(QBrush(Core::DesignFeed::foregroundColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const struct
    {
        QString label;
        double angle;
        double length;
    } hands[] = { { u"O"_s, m_statement->handOAngle, m_statement->handOLength * unit },
        { u"A"_s, m_statement->handOAngle + m_statement->angleFromOToA, m_statement->handALength * unit } };
    for (const auto &hand : hands) {
        QLineF line(centre, centre + QPointF(hand.length, 0));
        line.setAngle(hand.angle);
        painter->drawLine(line);
        painter->drawText(Misc::textRectOnCircle(hand.label, font, centre, hand.length + (radius - unit) / 1.75,
                              -hand.angle * std::numbers::pi / 180),
            hand.label, QTextOption());
    }
}

} // namespace Tests::Space::HandAngle
