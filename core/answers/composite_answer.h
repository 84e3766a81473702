#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/answers/answer.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Core::Answers {

class CheckableAnswer;

// A group of answers laid out together. It is right when every member is right, and it numbers its
// ticked check boxes 0, 1, 2... in the order in which they were ticked. The selection policy is the
// scene's to apply: the group never refuses a tick.
class CompositeAnswer : public Answer,
                        public Misc::Loggable<CompositeAnswer>,
                        public Misc::RegisteredInQml<CompositeAnswer>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompositeAnswer)
    Q_PROPERTY(QQmlListProperty<Core::Answers::Answer> answers READ answerList CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(Core::Answers::CompositeAnswer::SelectionPolicy selectionPolicy READ selectionPolicy CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(int landscapeFlow MEMBER landscapeFlow CONSTANT)
    Q_PROPERTY(int portraitFlow MEMBER portraitFlow CONSTANT)
    Q_PROPERTY(int landscapeMaximumColumns MEMBER landscapeMaximumColumns CONSTANT)
    Q_PROPERTY(int portraitMaximumColumns MEMBER portraitMaximumColumns CONSTANT)
    Q_PROPERTY(bool fillColumns MEMBER fillColumns CONSTANT)

public:
    using Misc::Loggable<CompositeAnswer>::lc;

    enum SelectionPolicy {
        SingleChoice = 0,
        MultipleChoice = 1,
        OrderedMultipleChoice = 2,
    };
    Q_ENUM(SelectionPolicy)

    struct WrapInCheckableAnswers
    {
    };
    static constexpr WrapInCheckableAnswers wrapInCheckableAnswers {};

    // Takes the answers over, in layout order; a null entry is dropped.
    CompositeAnswer(QList<Answer *> answers, SelectionPolicy selectionPolicy, double spacing);
    // The same after putting each answer in a new CheckableAnswer: the check boxes are the members.
    CompositeAnswer(WrapInCheckableAnswers, QList<Answer *> answers, SelectionPolicy selectionPolicy, double spacing);
    ~CompositeAnswer() override = default;

    const QList<Answer *> &answers() const;
    SelectionPolicy selectionPolicy() const;
    double spacing() const;

    bool answered() const override;
    bool verified() const override;
    void complete() override;
    bool completed() const override;

    // Adds the context property "selectionPolicy" (an int) after "answer".
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;

    // Read by the scene when it creates the item: set them right after construction. The flows are
    // the scene's; a column count of -1 sets no limit.
    QString label;
    int landscapeFlow = 1;
    int portraitFlow = 1;
    int landscapeMaximumColumns = -1;
    int portraitMaximumColumns = -1;
    bool fillColumns = false;

private:
    QQmlListProperty<Answer> answerList();
    void updateCheckOrders(CheckableAnswer *member, Qt::CheckState checkState);

    const QList<Answer *> m_answers;
    QList<CheckableAnswer *> m_checkableAnswers;
    const SelectionPolicy m_selectionPolicy;
    const double m_spacing;
};

} // namespace Core::Answers
