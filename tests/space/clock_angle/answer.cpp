/*
 * Holds one drawn pair of hands and paints it. The answer stays the only store of angles and
 * lengths: its item reads them through a guarded pointer at each paint and is asked to repaint
 * when completion changes.
 */
#include "tests/space/clock_angle/answer.h"

#include <cmath>

#include "tests/space/hand_angle/statement.h"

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
    // The added 360 lifts a negative angle first, because fmod keeps the sign of its dividend: -90
    // gives 270, while 345 gives 705 and then 345 again. Angles below -360 would stay negative.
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

void AnswerItem::paint(QPainter *painter)
{
    if (m_answer) {
        HandAngle::paintHands(painter, boundingRect(),
            { m_answer->handOAngle, m_answer->angleFromOToA, m_answer->handOLength, m_answer->handALength },
            m_answer->completed());
    }
}

} // namespace Tests::Space::ClockAngle
