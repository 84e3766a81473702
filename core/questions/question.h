#pragma once

#include "core/base/timeable_visualizable.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Questions {

// Something with a score and a maximum score that the user can complete, leave and move past.
// Completion and the navigation grants are one-way.
class Question : public Base::TimeableVisualizable,
                 public Misc::Loggable<Question>,
                 public Misc::RegisteredInQml<Question>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(int score READ score CONSTANT)
    Q_PROPERTY(uint maxScore READ maxScore CONSTANT)
    Q_PROPERTY(SizingPolicy sizingPolicy READ sizingPolicy CONSTANT)
    Q_PROPERTY(bool userCanGoToPrevious READ userCanGoToPrevious NOTIFY userCanGoToPreviousChanged)
    Q_PROPERTY(bool userCanGoToNext READ userCanGoToNext NOTIFY userCanGoToNextChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)

public:
    using Misc::Loggable<Question>::lc;

    // How the scene sizes the question's item.
    enum SizingPolicy {
        Fixed = 0,
        Fit = 1,
    };
    Q_ENUM(SizingPolicy)

    // completeOnLeave 1: leave completes the question; any other value: leave does nothing.
    explicit Question(int completeOnLeave = 0);
    ~Question() override = default;

    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    virtual int score() const = 0;
    virtual unsigned int maxScore() const = 0;
    virtual bool userCanGoToPrevious() const;
    virtual bool userCanGoToNext() const;
    virtual void complete();
    virtual void leave();
    virtual bool completed() const;
    virtual SizingPolicy sizingPolicy() const;
    virtual void setSizingPolicy(SizingPolicy sizingPolicy);
    // The question a wrapper holds, or the question itself: wrappers have no meta-object of their own,
    // so a cast cannot see through them.
    virtual Question *innerQuestion();

    void allowGoingToNext();
    void allowGoingToPrevious();

    int completeOnLeave() const;
    void setCompleteOnLeave(int completeOnLeave);

signals:
    void userCanGoToPreviousChanged();
    void userCanGoToNextChanged();
    void completedChanged();

private:
    int m_completeOnLeave;
    SizingPolicy m_sizingPolicy = Fixed;
    bool m_userCanGoToPrevious = false;
    bool m_userCanGoToNext = false;
    bool m_completed = false;
};

} // namespace Core::Questions
