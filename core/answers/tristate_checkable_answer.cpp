/*
 * Cycles a check box through three states and judges it against its child: checked is right when
 * the child is right, unchecked when the child is wrong, undecided never.
 */
#include "core/answers/tristate_checkable_answer.h"

namespace Core::Answers {

TristateCheckableAnswer::TristateCheckableAnswer(Answer *childAnswer)
    : CheckableAnswer(childAnswer, Qt::PartiallyChecked)
{ }

bool TristateCheckableAnswer::tristate() const
{
    return true;
}

void TristateCheckableAnswer::toggle()
{
    switch (checkState()) {
    case Qt::Unchecked:
        changeCheckState(Qt::PartiallyChecked);
        return;
    case Qt::PartiallyChecked:
        changeCheckState(Qt::Checked);
        return;
    case Qt::Checked:
        // With noUncheck the cycle ends at checked: a further toggle sets the same state again
        // instead of clearing it.
        changeCheckState(noUncheck ? Qt::Checked : Qt::Unchecked);
        return;
    }
    qCWarning(lc()) << this << "is in a bad state";
    changeCheckState(checkState());
}

bool TristateCheckableAnswer::verified() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return !childVerified();
    case Qt::PartiallyChecked:
        return false;
    case Qt::Checked:
        return childVerified();
    }
    qCWarning(lc()) << this << "is in a bad state";
    return false;
}

} // namespace Core::Answers
