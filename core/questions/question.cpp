/*
 * Supplies the default behaviour of a question: one-way flags for completion and the two
 * navigation grants, the rule for leaving, and the creation of the visual item. Each flag is set
 * before its signal goes out, so a slot that reads it back sees the new value, and a repeated call
 * emits nothing. Completion and the grants are virtual to read, so a subclass can answer from
 * another object instead of these flags.
 */
#include "core/questions/question.h"

#include <QQmlContext>

using namespace Qt::StringLiterals;

namespace Core::Questions {

Question::Question(int completeOnLeave)
    : m_completeOnLeave(completeOnLeave)
{ }

QQuickItem *Question::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    // Scenes read and drive the question through its context property.
    auto *self = const_cast<Question *>(this);
    return createItemFromComponent(visualParent, qmlUrl(), [self, &setupContextFn](QQmlContext *context) {
        context->setContextProperty(u"question"_s, self);
        if (setupContextFn)
            setupContextFn(context);
    });
}

bool Question::userCanGoToPrevious() const
{
    return m_userCanGoToPrevious;
}

bool Question::userCanGoToNext() const
{
    return m_userCanGoToNext;
}

void Question::complete()
{
    if (m_completed)
        return;
    m_completed = true;
    emit completedChanged();
}

void Question::leave()
{
    // Both calls are virtual, so a subclass that takes its completion from elsewhere is asked and
    // told here too; m_completed alone would not be enough.
    if (m_completeOnLeave == 1 && !completed())
        complete();
}

bool Question::completed() const
{
    return m_completed;
}

Question::SizingPolicy Question::sizingPolicy() const
{
    return m_sizingPolicy;
}

void Question::setSizingPolicy(SizingPolicy sizingPolicy)
{
    m_sizingPolicy = sizingPolicy;
}

Question *Question::innerQuestion()
{
    return this;
}

void Question::allowGoingToNext()
{
    if (m_userCanGoToNext)
        return;
    m_userCanGoToNext = true;
    emit userCanGoToNextChanged();
}

void Question::allowGoingToPrevious()
{
    if (m_userCanGoToPrevious)
        return;
    m_userCanGoToPrevious = true;
    emit userCanGoToPreviousChanged();
}

int Question::completeOnLeave() const
{
    return m_completeOnLeave;
}

void Question::setCompleteOnLeave(int completeOnLeave)
{
    m_completeOnLeave = completeOnLeave;
}

} // namespace Core::Questions
