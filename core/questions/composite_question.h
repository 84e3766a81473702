#pragma once

#include <vector>

#include <QQmlListProperty>

#include "core/base/has_sequential_children.h"
#include "core/questions/question.h"

namespace Core::Questions {

// A sequence of child questions, one of which is current: the navigator the scenes move through.
// Composites nest; the guards and the navigation look into a current child that is itself a
// composite.
class CompositeQuestion : public Question,
                          public Base::HasSequentialChildren,
                          public Misc::Loggable<CompositeQuestion>,
                          public Misc::RegisteredInQml<CompositeQuestion>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompositeQuestion)
    Q_PROPERTY(QQmlListProperty<Core::Questions::Question> questions READ questions NOTIFY childrenCountChanged)
    Q_PROPERTY(uint maximumQuestionCount READ publishedMaximumQuestionCount CONSTANT)
    Q_PROPERTY(Core::Questions::Question *previousQuestion READ previousQuestion NOTIFY currentQuestionChanged)
    Q_PROPERTY(Core::Questions::Question *currentQuestion READ currentChild NOTIFY currentQuestionChanged)
    Q_PROPERTY(Core::Questions::Question *nextQuestion READ nextChild NOTIFY currentQuestionChanged)
    Q_PROPERTY(size_t currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentQuestionChanged)
    Q_PROPERTY(bool currentQuestionCompleted READ currentQuestionCompleted NOTIFY currentQuestionChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY canGoPreviousChanged)
    Q_PROPERTY(bool canGoPreviousCorrection READ canGoPreviousCorrection NOTIFY currentQuestionChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY canGoNextChanged)
    Q_PROPERTY(bool canGoNextCorrection READ canGoNextCorrection NOTIFY currentQuestionChanged)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY canFinishChanged)

public:
    using Misc::Loggable<CompositeQuestion>::lc;

    explicit CompositeQuestion(const std::vector<Question *> &children = {});
    ~CompositeQuestion() override;

    // The current child's; nothing without one.
    void start() override;
    void pause() override;
    void resume() override;

    // The sum of the children's scores, 0 when it is negative.
    int score() const override;
    unsigned int maxScore() const override;
    bool userCanGoToPrevious() const override;
    bool userCanGoToNext() const override;
    // Completes every child and announces it, every time.
    void complete() override;
    // True when every child is completed, so also without children.
    bool completed() const override;
    // That of the innermost current question: a composite has none of its own to set.
    SizingPolicy sizingPolicy() const override;
    void setSizingPolicy(SizingPolicy sizingPolicy) override;

    bool canGoPrevious() const override;
    Q_INVOKABLE void goPrevious() override;
    bool canGoNext() const override;
    Q_INVOKABLE void goNext() override;
    void notifyChildrenCountChanged() override;
    void notifyCurrentQuestionChanged() override;
    void childAdded(Question *child) override;
    Question *createNextQuestion() override;

    // True when the innermost current question lets the user go on and no level can move forward.
    bool canFinish() const;

    // Starting here, the composite reached by stepping into current children that are composites.
    const CompositeQuestion *innermostComposite() const;
    Question *innermostCurrentQuestion() const;

    QQmlListProperty<Question> questions();
    Question *previousQuestion() const;
    // Moves over existing children without leaving, starting or creating any; an index out of range
    // is ignored.
    void setCurrentIndex(std::size_t index);
    bool currentQuestionCompleted() const;
    bool canGoPreviousCorrection() const;
    bool canGoNextCorrection() const;

signals:
    void childrenCountChanged();
    void currentQuestionChanged();
    void canGoPreviousChanged();
    void canGoNextChanged();
    void canFinishChanged();

private:
    uint publishedMaximumQuestionCount() const;
};

} // namespace Core::Questions
