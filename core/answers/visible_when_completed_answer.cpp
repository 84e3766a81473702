/*
 * Wraps an answer and ties the visibility of its item to completion. Timing, completion and
 * verdict calls go down to the child, its signals come back up as the wrapper's own, and the item
 * follows the wrapper's completedChanged. Without a child there is no item, timing calls do
 * nothing, and the answer counts as right and completed.
 */
#include "core/answers/visible_when_completed_answer.h"

#include <utility>

#include <QQuickItem>

namespace Core::Answers {

VisibleWhenCompletedAnswer::VisibleWhenCompletedAnswer(Answer *childAnswer)
    : m_childAnswer(childAnswer)
{
    if (!m_childAnswer)
        return;
    m_childAnswer->setParent(this);
    connect(m_childAnswer, &Answer::started, this, &Answer::started);
    connect(m_childAnswer, &Answer::paused, this, &Answer::paused);
    connect(m_childAnswer, &Answer::resumed, this, &Answer::resumed);
    connect(m_childAnswer, &Answer::timeout, this, &Answer::timeout);
    connect(m_childAnswer, &Answer::completedChanged, this, &Answer::completedChanged);
}

Answer *VisibleWhenCompletedAnswer::childAnswer() const
{
    return m_childAnswer;
}

void VisibleWhenCompletedAnswer::start()
{
    if (m_childAnswer)
        m_childAnswer->start();
}

void VisibleWhenCompletedAnswer::pause()
{
    if (m_childAnswer)
        m_childAnswer->pause();
}

void VisibleWhenCompletedAnswer::resume()
{
    if (m_childAnswer)
        m_childAnswer->resume();
}

QQuickItem *VisibleWhenCompletedAnswer::createVisualItem(
    QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    if (!m_childAnswer)
        return nullptr;
    QQuickItem *item = m_childAnswer->createVisualItem(visualParent, std::move(setupContextFn));
    if (!item)
        return nullptr;
    // The signal below reports later changes only, so the state at creation is applied by hand.
    item->setVisible(m_childAnswer->completed());
    // With the item as receiver, the connection ends when the item is destroyed, even if the
    // answer lives on.
    connect(this, &Answer::completedChanged, item, &QQuickItem::setVisible);
    return item;
}

bool VisibleWhenCompletedAnswer::verified() const
{
    return !m_childAnswer || m_childAnswer->verified();
}

void VisibleWhenCompletedAnswer::complete()
{
    if (m_childAnswer)
        m_childAnswer->complete();
}

bool VisibleWhenCompletedAnswer::completed() const
{
    return !m_childAnswer || m_childAnswer->completed();
}

} // namespace Core::Answers
