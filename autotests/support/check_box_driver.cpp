#include "support/check_box_driver.h"

#include <algorithm>
#include <iterator>

#include "core/answers/checkable_answer.h"

namespace TestSupport {

namespace {

using Core::Answers::CheckableAnswer;

bool isRightOption(const CheckableAnswer *box)
{
    return box->childAnswer() && box->childAnswer()->verified();
}

// A composite numbers its boxes in the order they are ticked: every answer starts from none ticked.
QList<CheckableAnswer *> untickedBoxes(const QList<Core::Answers::Answer *> &answers)
{
    QList<CheckableAnswer *> boxes;
    for (Core::Answers::Answer *answer : answers) {
        auto *box = static_cast<CheckableAnswer *>(answer);
        if (box->checkState() != Qt::Unchecked)
            box->setCheckState(Qt::Unchecked);
        boxes.append(box);
    }
    return boxes;
}

} // namespace

bool CheckBoxDriver::drives(Core::Answers::Answer *answer) const
{
    return qobject_cast<CheckableAnswer *>(answer);
}

void CheckBoxDriver::answerRightly(const QList<Core::Answers::Answer *> &answers) const
{
    const QList<CheckableAnswer *> boxes = untickedBoxes(answers);
    QList<CheckableAnswer *> right;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(right), &isRightOption);
    std::stable_sort(right.begin(), right.end(),
        [](const auto *left, const auto *other) { return left->expectedCheckOrder < other->expectedCheckOrder; });
    for (CheckableAnswer *box : right)
        box->setCheckState(Qt::Checked);
}

bool CheckBoxDriver::answerWrongly(const QList<Core::Answers::Answer *> &answers) const
{
    const QList<CheckableAnswer *> boxes = untickedBoxes(answers);
    const auto firstWrong = std::find_if_not(boxes.begin(), boxes.end(), &isRightOption);
    if (firstWrong != boxes.end())
        (*firstWrong)->setCheckState(Qt::Checked);
    // Every option is right: leaving them all unticked is wrong.
    return !boxes.isEmpty();
}

} // namespace TestSupport
