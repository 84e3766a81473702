/*
 * Combines several answers into one by asking the members each time: answered if one is, verified
 * or completed if all are. The constructor drops nulls, takes ownership, forwards the members'
 * timing and answered signals, and picks out the check boxes. From then on each check state change
 * runs updateCheckOrders(), which keeps the positions of ticked boxes consecutive from 0. Those
 * positions feed back into the verdict through CheckableAnswer::verified().
 */
#include "core/answers/composite_answer.h"

#include <algorithm>
#include <utility>

#include <QMetaType>
#include <QQmlContext>

#include "core/answers/checkable_answer.h"
#include "misc/startup_hooks.h"

using namespace Qt::StringLiterals;

namespace Core::Answers {

namespace {

// Lets the policy travel in variants and be looked up by its name.
void registerSelectionPolicy()
{
    qRegisterMetaType<CompositeAnswer::SelectionPolicy>();
}

QList<Answer *> withoutNulls(QList<Answer *> answers)
{
    if (answers.removeAll(nullptr) > 0)
        qCWarning(CompositeAnswer::lc()) << "A composite answer was given a null answer";
    return answers;
}

// Nulls must go before the wrapping: a box around a null option is itself not null, so the main
// constructor would keep it as a member.
QList<Answer *> wrappedInCheckableAnswers(QList<Answer *> answers)
{
    answers = withoutNulls(std::move(answers));
    for (Answer *&answer : answers)
        answer = new CheckableAnswer(answer);
    return answers;
}

// Wider than CheckableAnswer::answered(), which accepts Checked alone: a partially checked box
// holds a position too.
bool isTicked(Qt::CheckState checkState)
{
    return checkState == Qt::PartiallyChecked || checkState == Qt::Checked;
}

} // namespace

CompositeAnswer::CompositeAnswer(QList<Answer *> answers, SelectionPolicy selectionPolicy, double spacing)
    : m_answers(withoutNulls(std::move(answers)))
    , m_selectionPolicy(selectionPolicy)
    , m_spacing(spacing)
{
    // The value is discarded; naming it is what gets the hook instantiated for
    // registerSelectionPolicy.
    static_cast<void>(Misc::QueuedStartupHook<&registerSelectionPolicy>::queued);
    for (Answer *answer : m_answers) {
        answer->setParent(this);
        connect(answer, &Answer::started, this, &Answer::started);
        connect(answer, &Answer::paused, this, &Answer::paused);
        connect(answer, &Answer::resumed, this, &Answer::resumed);
        connect(answer, &Answer::timeout, this, &Answer::timeout);
        connect(answer, &Answer::answeredChanged, this, &Answer::answeredChanged);
        // Members of other types still count for the layout and the verdict but are given no
        // position.
        if (auto *checkableAnswer = qobject_cast<CheckableAnswer *>(answer)) {
            m_checkableAnswers.append(checkableAnswer);
            connect(checkableAnswer, &CheckableAnswer::checkStateChanged, this,
                [this, checkableAnswer](Qt::CheckState checkState) { updateCheckOrders(checkableAnswer, checkState); });
        }
    }
}

CompositeAnswer::CompositeAnswer(
    WrapInCheckableAnswers, QList<Answer *> answers, SelectionPolicy selectionPolicy, double spacing)
    : CompositeAnswer(wrappedInCheckableAnswers(std::move(answers)), selectionPolicy, spacing)
{ }

const QList<Answer *> &CompositeAnswer::answers() const
{
    return m_answers;
}

CompositeAnswer::SelectionPolicy CompositeAnswer::selectionPolicy() const
{
    return m_selectionPolicy;
}

double CompositeAnswer::spacing() const
{
    return m_spacing;
}

bool CompositeAnswer::answered() const
{
    // An empty group is unanswered, yet verified() and completed() hold for it, as all_of is true
    // of an empty list.
    return std::any_of(m_answers.cbegin(), m_answers.cend(), [](const Answer *answer) { return answer->answered(); });
}

bool CompositeAnswer::verified() const
{
    // Unticked boxes count as well: with two right options out of three, ticking one leaves the
    // other box wrong and so the whole group.
    return std::all_of(m_answers.cbegin(), m_answers.cend(), [](const Answer *answer) { return answer->verified(); });
}

void CompositeAnswer::complete()
{
    // Members go first because completed() is worked out from them; the flag in the base class is
    // not used for a group.
    for (Answer *answer : m_answers)
        answer->complete();
    emit completedChanged(completed());
}

bool CompositeAnswer::completed() const
{
    return std::all_of(m_answers.cbegin(), m_answers.cend(), [](const Answer *answer) { return answer->completed(); });
}

QQuickItem *CompositeAnswer::createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn) const
{
    // Copied to a plain int, so the function passed on captures a value and not this object.
    const int selectionPolicy = m_selectionPolicy;
    return Answer::createVisualItem(visualParent, [selectionPolicy, setupContextFn](QQmlContext *context) {
        context->setContextProperty(u"selectionPolicy"_s, selectionPolicy);
        if (setupContextFn)
            setupContextFn(context);
    });
}

QQmlListProperty<Answer> CompositeAnswer::answerList()
{
    // Only the count and at callbacks are given, so QML can read the list but not append to it or
    // clear it. The const_cast serves the untyped data pointer; both callbacks cast back to const.
    return QQmlListProperty<Answer>(
        this, const_cast<QList<Answer *> *>(&m_answers),
        [](QQmlListProperty<Answer> *list) { return static_cast<const QList<Answer *> *>(list->data)->size(); },
        [](QQmlListProperty<Answer> *list, qsizetype index) {
            return static_cast<const QList<Answer *> *>(list->data)->at(index);
        });
}

// Ticking A, C and B in turn numbers them 0, 1 and 2. Unticking C then sets it to -1 and moves B
// from 2 to 1, so the next box ticked gets 2. This works the same under every selection policy.
void CompositeAnswer::updateCheckOrders(CheckableAnswer *member, Qt::CheckState checkState)
{
    if (isTicked(checkState)) {
        // Only a newly ticked box takes the next position. A box that stays ticked (a tick that
        // cannot be undone, a box moving between its two ticked states) keeps its own, or two boxes
        // would share one.
        if (member->checkOrder() != -1)
            return;
        // The member itself is still at -1 here and is not counted, so the count is the first free
        // position.
        const auto numbered = std::count_if(m_checkableAnswers.cbegin(), m_checkableAnswers.cend(),
            [](const CheckableAnswer *answer) { return answer->checkOrder() != -1; });
        member->setCheckOrder(static_cast<int>(numbered));
        return;
    }
    const int oldCheckOrder = member->checkOrder();
    if (oldCheckOrder == -1)
        return;
    // The old position was read beforehand because the loop needs it to close the gap; boxes at -1
    // never exceed it and stay unnumbered.
    member->setCheckOrder(-1);
    for (CheckableAnswer *answer : std::as_const(m_checkableAnswers)) {
        if (answer->checkOrder() > oldCheckOrder)
            answer->setCheckOrder(answer->checkOrder() - 1);
    }
}

} // namespace Core::Answers
