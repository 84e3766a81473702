#include "tests/space/clock_angle/answer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QLineF>
#include <QPainter>

#include "core/design_feed.h"
#include "misc/text_functions.h"
#include "tests/space/hand_angle/answer.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::ClockAngle {

Answer::Answer(double handOAngle, double angleFromOToA, double handOLength, double handALength, bool verified)
    : PresetAnswer(verified)
    , handOAngle(handOAngle)
    , angleFromOToA(angleFromOToA)
    , handOLength(handOLength)
    , handALength(handALength)
{ }

double Answer::normalisedAngle() const
{
    return std::fmod(angleFromOToA + 360, 360);
}

QQuickItem *Answer::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A figure of two hands was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new AnswerItem(this, visualParent);
    // The angle shows from completion on.
    connect(this, &Answer::completedChanged, item, [item] { item->update(); });
    return item;
}

AnswerItem::AnswerItem(const Answer *answer, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_answer(answer)
{
    setImplicitSize(side, side);
}

void AnswerItem::paintHands(QPainter *painter, const QRectF &bounds, const Answer &hands, bool withAngle)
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
        painter->drawText(
            bounds, Qt::AlignTop | Qt::AlignHCenter, HandAngle::AnswerItem::angleText(hands.angleFromOToA));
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
        QLineF line(centre, centre + QPointF(hand.length, 0));
        line.setAngle(hand.angle);
        painter->drawLine(line);
        painter->drawText(Misc::textRectOnCircle(hand.label, font, centre, hand.length + (radius - unit) / 1.75,
                              -hand.angle * std::numbers::pi / 180),
            hand.label, QTextOption());
    }
}

void AnswerItem::paint(QPainter *painter)
{
    if (m_answer)
        paintHands(painter, boundingRect(), *m_answer, m_answer->completed());
}

} // namespace Tests::Space::ClockAngle
