/*
 * Tells right boxes from wrong ones by their child answers, then ticks them either by setting the
 * check state or by clicking their items on the screen. The direct ways untick every box first,
 * whereas the way on the screen starts from the boxes as they stand. The casts are unchecked, so
 * the answers must be ones that drives() accepts.
 */
#include "support/check_box_driver.h"

#include <algorithm>
#include <iterator>

#include "core/answers/checkable_answer.h"
#include "support/screen_input.h"

namespace TestSupport {

namespace {

using Core::Answers::CheckableAnswer;

// Rightness comes from the child answer and not from the tick: a box without a child counts as
// wrong, and one with a child is right when that child is verified.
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
    // The sort is stable, so boxes of equal order keep the sequence they were given in: boxes A, B
    // and C with orders 2, 0 and 0 are ticked as B, C, A.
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

bool CheckBoxDriver::answerOnScreen(
    const AnswerScreen &screen, const QList<Core::Answers::Answer *> &answers, bool rightly) const
{
    QList<CheckableAnswer *> clicked;
    for (Core::Answers::Answer *answer : answers) {
        auto *box = static_cast<CheckableAnswer *>(answer);
        // Rightly, the right options and any ticked before; wrongly, the first wrong one alone, or none
        // when every option is right.
        const bool ticked = box->checkState() != Qt::Unchecked;
        // Rightly, a box is clicked just when its tick and its rightness disagree: right but
        // unticked, or wrong but ticked. A right box that is already ticked is left alone, as a
        // click would change it.
        if (rightly ? isRightOption(box) != ticked : !isRightOption(box) && clicked.isEmpty())
            clicked.append(box);
    }
    std::stable_sort(clicked.begin(), clicked.end(),
        [](const auto *left, const auto *other) { return left->expectedCheckOrder < other->expectedCheckOrder; });
    QList<QQuickItem *> items;
    for (const CheckableAnswer *box : std::as_const(clicked))
        items.append(answerItem(screen, box));
    // All items are looked up before the first click, so a missing one makes the call fail with no
    // box touched.
    if (items.contains(nullptr))
        return false;
    for (QQuickItem *item : std::as_const(items))
        clickOnScreen(screen, item);
    // True also when nothing had to be clicked, as when a wrong answer is wanted and every option
    // is right.
    return !answers.isEmpty();
}

} // namespace TestSupport
