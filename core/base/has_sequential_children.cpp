/*
 * Keeps a growing list of child questions and an index to the current one. fillAhead() and
 * fillUp() compute how many children are wanted, fillTo() draws them through createNextQuestion(),
 * and addChild() adopts each one and notifies the subclass. Timing signals of the children pass a
 * filter on the current child, so the index decides what the owner emits. The maximum starts at 0,
 * with which nothing is drawn, so it must be set before filling.
 */
#include "core/base/has_sequential_children.h"

#include <algorithm>
#include <utility>

#include <QLoggingCategory>

#include "core/questions/question.h"

namespace Core::Base {

namespace {

Q_LOGGING_CATEGORY(lc, "HasSequentialChildren")

} // namespace

using Questions::Question;

HasSequentialChildren::HasSequentialChildren(TimeableVisualizable *owner)
    : m_owner(owner)
{ }

void HasSequentialChildren::childAdded(Question *child)
{
    connectChildTiming(child);
}

const std::vector<Question *> &HasSequentialChildren::childQuestions() const
{
    return m_children;
}

std::size_t HasSequentialChildren::currentIndex() const
{
    return m_currentIndex;
}

std::size_t HasSequentialChildren::lookAhead() const
{
    return m_lookAhead;
}

void HasSequentialChildren::setLookAhead(std::size_t lookAhead)
{
    m_lookAhead = lookAhead;
}

std::size_t HasSequentialChildren::maximumQuestionCount() const
{
    return m_maximumQuestionCount;
}

void HasSequentialChildren::setMaximumQuestionCount(std::size_t maximumQuestionCount)
{
    m_maximumQuestionCount = maximumQuestionCount;
}

Question *HasSequentialChildren::currentChild() const
{
    // The index may lie past the end: advance() steps there for a moment when no further child can
    // be drawn, and takeChildren() empties the list without touching the index.
    return m_currentIndex < m_children.size() ? m_children[m_currentIndex] : nullptr;
}

Question *HasSequentialChildren::nextChild() const
{
    return m_currentIndex + 1 < m_children.size() ? m_children[m_currentIndex + 1] : nullptr;
}

bool HasSequentialChildren::nextExists() const
{
    return nextChild() != nullptr;
}

bool HasSequentialChildren::hasRoomForMore() const
{
    return !m_exhausted && m_children.size() < m_maximumQuestionCount;
}

void HasSequentialChildren::fillAhead()
{
    if (m_maximumQuestionCount == 0)
        return;
    // Saturating: the look-ahead may be any size.
    const std::size_t wanted = m_currentIndex < m_maximumQuestionCount
        ? m_currentIndex + 1 + std::min(m_lookAhead, m_maximumQuestionCount - 1 - m_currentIndex)
        : m_maximumQuestionCount;
    // For example, index 2, look-ahead 3 and maximum 5 give 2 + 1 + min(3, 2) = 5 children; with
    // look-ahead 1 the result is 4.
    fillTo(wanted);
}

void HasSequentialChildren::fillUp()
{
    fillTo(m_maximumQuestionCount);
}

void HasSequentialChildren::addChild(Question *child)
{
    if (!child) {
        qCWarning(lc) << "A null question cannot be a child";
        return;
    }
    // The child is in the list and has its parent before anyone is told, so childAdded() and the
    // count notification already see the new state.
    m_children.push_back(child);
    child->setParent(m_owner);
    childAdded(child);
    notifyChildrenCountChanged();
}

void HasSequentialChildren::connectChildTiming(Question *child)
{
    // Signals of children that are not current are dropped.
    QObject::connect(child, &TimeableVisualizable::started, child, [this, child] {
        // The current child is looked up at each emission, so moving the index redirects the
        // timing without any reconnecting.
        if (child == currentChild())
            emit m_owner->started();
    });
    QObject::connect(child, &TimeableVisualizable::paused, child, [this, child] {
        if (child == currentChild())
            emit m_owner->paused();
    });
    QObject::connect(child, &TimeableVisualizable::resumed, child, [this, child] {
        if (child == currentChild())
            emit m_owner->resumed();
    });
    QObject::connect(child, &TimeableVisualizable::timeout, child, [this, child] {
        if (child != currentChild())
            return;
        // goNext() is the subclass's and may leave the index where it is; comparing the current
        // child afterwards tells whether it moved.
        if (nextExists() || hasRoomForMore()) {
            goNext();
            // Still current: the source of questions ran dry, so the sequence ends here.
            if (child != currentChild())
                return;
        }
        emit m_owner->timeout();
    });
}

bool HasSequentialChildren::advance()
{
    // The index moves first because fillAhead() counts from it: even with look-ahead 0 it then
    // draws the child about to become current. If none is there, as when stepping from index 4
    // with a maximum of 5, the step is undone.
    ++m_currentIndex;
    fillAhead();
    if (currentChild())
        return true;
    --m_currentIndex;
    return false;
}

bool HasSequentialChildren::retreat()
{
    if (m_currentIndex == 0)
        return false;
    --m_currentIndex;
    return true;
}

void HasSequentialChildren::setCurrentIndexValue(std::size_t index)
{
    m_currentIndex = index;
}

std::vector<Question *> HasSequentialChildren::takeChildren()
{
    // With the list empty currentChild() is null, so signals from the children being deleted no
    // longer reach the owner.
    return std::exchange(m_children, {});
}

void HasSequentialChildren::fillTo(std::size_t count)
{
    count = std::min(count, m_maximumQuestionCount);
    int failedDraws = 0;
    while (!m_exhausted && m_children.size() < count) {
        if (Question *question = createNextQuestion()) {
            addChild(question);
            // Only failures in a row count: a question after 99 empty draws starts the count again
            // at 0.
            failedDraws = 0;
        } else if (++failedDraws == maximumFailedDraws) {
            qCCritical(lc) << "No question after" << failedDraws
                           << "draws in a row: the source of questions is taken as exhausted at" << m_children.size()
                           << "of" << m_maximumQuestionCount << "questions";
            // Nothing clears this flag, so later fills draw no more, even after the maximum is
            // raised.
            m_exhausted = true;
        }
    }
}

} // namespace Core::Base
