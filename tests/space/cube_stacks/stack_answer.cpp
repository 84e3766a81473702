/*
 * Turns the picture of a board back to zero degrees once its answer completes. Completion raises
 * needShowCorrection, which starts the animation, and each new value goes to the item last made by
 * createVisualItem, followed by update(). The answer takes no input of its own: answered() stays
 * false, and verified() changes only through markVerified().
 */
#include "tests/space/cube_stacks/stack_answer.h"

#include <cmath>

#include "tests/space/cube_stacks/stack_item.h"

namespace Tests::Space::CubeStacks {

StackAnswer::StackAnswer(quint64 side)
    : grid(std::make_shared<Grid>(side, side))
{
    m_animation.setEndValue(0.0f);
    m_animation.setDuration(turnBackMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // The correction shows once the answer completes.
    connect(this, &Answer::completedChanged, this, [this](bool completed) {
        if (completed)
            emit needShowCorrection(true);
    });
    connect(this, &Answer::needShowCorrection, this, &StackAnswer::startAnimation);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const float angle = value.toFloat();
        // m_item is a QPointer, null before an item is made and after it is destroyed; the
        // animation then runs without effect.
        if (m_item && !qFuzzyCompare(angle, m_item->angle)) {
            m_item->angle = angle;
            m_item->update();
        }
    });
}

bool StackAnswer::answered() const
{
    return false;
}

bool StackAnswer::verified() const
{
    return m_verified;
}

bool StackAnswer::hasCorrection() const
{
    return true;
}

QQuickItem *StackAnswer::createVisualItem(QQuickItem *visualParent, SetupContextFunction) const
{
    if (!visualParent) {
        qCCritical(lc()) << "A board of stacks was asked for an item without a visual parent";
        return nullptr;
    }
    auto *item = new StackItem(visualParent);
    item->grid = grid;
    item->colour = colour;
    item->angle = m_angle;
    m_item = item;
    return item;
}

void StackAnswer::setAngle(float angle)
{
    m_angle = angle;
    // fmod drops whole turns and keeps the sign, so 725 turns back from 5 and -370 from -10.
    m_animation.setStartValue(std::fmod(angle, 360.0f));
}

float StackAnswer::angle() const
{
    return m_angle;
}

void StackAnswer::markVerified()
{
    if (m_verified)
        return;
    m_verified = true;
    emit verifiedChanged(true);
}

void StackAnswer::startAnimation()
{
    m_animation.start();
}

} // namespace Tests::Space::CubeStacks
