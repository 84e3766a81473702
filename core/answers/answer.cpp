/*
 * Gives concrete answers their defaults: unanswered, without a correction, and a completion flag
 * that flips once and signals only on that flip.
 */
#include "core/answers/answer.h"

#include <QQmlContext>

using namespace Qt::StringLiterals;

namespace Core::Answers {

bool Answer::answered() const
{
    return false;
}

void Answer::complete()
{
    if (m_completed)
        return;
    m_completed = true;
    emit completedChanged(true);
}

bool Answer::completed() const
{
    return m_completed;
}

bool Answer::hasCorrection() const
{
    return false;
}

QQuickItem *Answer::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    return createItemFromComponent(visualParent, qmlUrl(), [this, setupContextFn](QQmlContext *context) {
        // The cast is needed because a context property takes a non-const object; the caller's
        // function runs afterwards and finds "answer" already set.
        context->setContextProperty(u"answer"_s, const_cast<Answer *>(this));
        if (setupContextFn)
            setupContextFn(context);
    });
}

} // namespace Core::Answers
