/*
 * Joins a tick state to an optional child answer and derives the verdict and the marking colour
 * from the two. State changes go through changeCheckState(), whose signal also drives
 * answeredChanged. Completion lives in the child when there is one and in the base class
 * otherwise, and the child's signals are re-emitted as the box's own. The position among ticked
 * boxes is only stored and compared here; it is set from outside.
 */
#include "core/answers/checkable_answer.h"

#include "misc/design_colors.h"

namespace Core::Answers {

CheckableAnswer::CheckableAnswer(Answer *childAnswer)
    : CheckableAnswer(childAnswer, Qt::Unchecked)
{ }

CheckableAnswer::CheckableAnswer(Answer *childAnswer, Qt::CheckState initialCheckState)
    : m_childAnswer(childAnswer)
    , m_checkState(initialCheckState)
{
    if (m_childAnswer) {
        // The box owns its option from here on, so the option is deleted with it.
        m_childAnswer->setParent(this);
        // complete() hands over to the child and skips Answer::complete(), so without this
        // forwarding the box would complete silently.
        connect(m_childAnswer, &Answer::completedChanged, this, &Answer::completedChanged);
        connect(m_childAnswer, &Answer::verifiedChanged, this, &Answer::verifiedChanged);
    }
    connect(this, &CheckableAnswer::checkStateChanged, this,
        [this](Qt::CheckState checkState) { emit answeredChanged(checkState == Qt::Checked); });
    connect(this, &Answer::completedChanged, this, &CheckableAnswer::backgroundColorChanged);
}

bool CheckableAnswer::tristate() const
{
    return false;
}

void CheckableAnswer::toggle()
{
    switch (m_checkState) {
    case Qt::Unchecked:
        changeCheckState(Qt::Checked);
        return;
    case Qt::Checked:
        // With noUncheck a ticked box goes from Checked to Checked and still signals; a composite
        // then finds it already numbered and leaves its position alone.
        changeCheckState(noUncheck ? Qt::Checked : Qt::Unchecked);
        return;
    default:
        qCWarning(lc()) << this << "is in a bad check state";
        changeCheckState(m_checkState);
        return;
    }
}

Answer *CheckableAnswer::childAnswer() const
{
    return m_childAnswer;
}

Qt::CheckState CheckableAnswer::checkState() const
{
    return m_checkState;
}

void CheckableAnswer::setCheckState(Qt::CheckState checkState)
{
    if (m_checkState == checkState)
        return;
    changeCheckState(checkState);
}

int CheckableAnswer::checkOrder() const
{
    return m_checkOrder;
}

void CheckableAnswer::setCheckOrder(int checkOrder)
{
    if (m_checkOrder == checkOrder)
        return;
    m_checkOrder = checkOrder;
    emit checkOrderChanged(checkOrder);
}

QColor CheckableAnswer::backgroundColor() const
{
    if (!completed())
        return Qt::transparent;
    if (verified())
        return m_checkState == Qt::Checked ? Misc::DesignColors::verifiedAnswerColor() : QColor(Qt::transparent);
    // A right option expected at 0 but ticked second has position 1: verified() failed on the
    // order alone, and this test gives it the halfway colour.
    if (m_checkState == Qt::Checked && expectedCheckOrder != -1 && m_checkOrder != expectedCheckOrder)
        return Misc::DesignColors::halfVerifiedAnswerColor();
    // A right option that was not ticked shows as right, so that the correction tells it apart from the
    // wrong option ticked in its place.
    if (m_checkState != Qt::Checked && childVerified())
        return Misc::DesignColors::verifiedAnswerColor();
    return Misc::DesignColors::unverifiedAnswerColor();
}

bool CheckableAnswer::answered() const
{
    return m_checkState == Qt::Checked;
}

bool CheckableAnswer::verified() const
{
    bool agrees = false;
    switch (m_checkState) {
    case Qt::Unchecked:
        agrees = !childVerified();
        break;
    case Qt::Checked:
        agrees = childVerified();
        break;
    default:
        qCWarning(lc()) << this << "is in a bad check state";
        return false;
    }
    if (!agrees)
        return false;
    // An unticked box has position -1, so a wrong option must keep expectedCheckOrder at -1 to
    // count as right when left alone.
    return expectedCheckOrder == -1 || m_checkOrder == expectedCheckOrder;
}

void CheckableAnswer::complete()
{
    if (m_childAnswer)
        m_childAnswer->complete();
    else
        Answer::complete();
}

bool CheckableAnswer::completed() const
{
    // Must ask the same object that complete() acted on: with a child, the box's own flag stays
    // false.
    return m_childAnswer ? m_childAnswer->completed() : Answer::completed();
}

bool CheckableAnswer::hasCorrection() const
{
    return m_childAnswer && m_childAnswer->hasCorrection();
}

bool CheckableAnswer::childVerified() const
{
    // A box without an option is right only when left unticked.
    return m_childAnswer && m_childAnswer->verified();
}

void CheckableAnswer::changeCheckState(Qt::CheckState checkState)
{
    // Stored before the signal, since slots read the state back through checkState() and
    // verified().
    m_checkState = checkState;
    emit checkStateChanged(checkState);
}

} // namespace Core::Answers
