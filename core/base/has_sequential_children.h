#pragma once

#include <cstddef>
#include <vector>

#include <QtGlobal>

namespace Core::Questions {
class Question;
}

namespace Core::Base {

class TimeableVisualizable;

// A sequence of child questions with a current one, created lazily up to a maximum count, a fixed
// number ahead of the current one. Only the current child's timing reaches the owner; its timeout
// moves on when there is somewhere to go, else it becomes the owner's timeout.
class HasSequentialChildren
{
    Q_DISABLE_COPY_MOVE(HasSequentialChildren)

public:
    // Consecutive empty draws after which the source of questions counts as exhausted.
    static constexpr int maximumFailedDraws = 100;

    virtual ~HasSequentialChildren() = default;

    virtual bool canGoPrevious() const = 0;
    virtual void goPrevious() = 0;
    virtual bool canGoNext() const = 0;
    virtual void goNext() = 0;
    // Connects the child's timing; overrides call it first.
    virtual void childAdded(Questions::Question *child);
    virtual void notifyChildrenCountChanged() = 0;
    virtual void notifyCurrentQuestionChanged() = 0;
    // A new child, or null for a failed draw.
    virtual Questions::Question *createNextQuestion() = 0;

    const std::vector<Questions::Question *> &childQuestions() const;
    std::size_t currentIndex() const;
    std::size_t lookAhead() const;
    void setLookAhead(std::size_t lookAhead);
    // 0: no children are created lazily.
    std::size_t maximumQuestionCount() const;
    void setMaximumQuestionCount(std::size_t maximumQuestionCount);

    // Null when the index is out of range.
    Questions::Question *currentChild() const;
    Questions::Question *nextChild() const;
    bool nextExists() const;
    // Fewer children than the maximum, and the source of questions is not exhausted.
    bool hasRoomForMore() const;

    // Creates children up to lookAhead beyond the current one, within the maximum.
    void fillAhead();
    // Creates children up to the maximum.
    void fillUp();
    // Null children are refused.
    void addChild(Questions::Question *child);

protected:
    explicit HasSequentialChildren(TimeableVisualizable *owner);

    void connectChildTiming(Questions::Question *child);
    // Moves the index one step forward and fills ahead; false, with the index left alone, when no
    // child can be created there.
    bool advance();
    // Moves the index one step back; false at the first child.
    bool retreat();
    void setCurrentIndexValue(std::size_t index);
    // Empties the sequence, for an owner that deletes its children while it is still intact.
    std::vector<Questions::Question *> takeChildren();

private:
    void fillTo(std::size_t count);

    TimeableVisualizable *const m_owner;
    std::vector<Questions::Question *> m_children;
    std::size_t m_currentIndex = 0;
    std::size_t m_lookAhead = 0;
    std::size_t m_maximumQuestionCount = 0;
    bool m_exhausted = false;
};

} // namespace Core::Base
