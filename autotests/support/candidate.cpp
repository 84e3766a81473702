#include "support/candidate.h"

#include <algorithm>
#include <iterator>

#include <QMetaProperty>
#include <QStringList>

#include "core/answers/answer.h"
#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "support/question_tree.h"

namespace TestSupport {

namespace {

bool isRightOption(const Core::Answers::CheckableAnswer *box)
{
    return box->childAnswer() && box->childAnswer()->verified();
}

// Answers with a typed input: their accepted answers and the input property the scene writes.
struct TypedInput
{
    Core::Answers::Answer *answer;
    QStringList trueAnswers;
    QMetaProperty userInput;
};

QList<TypedInput> typedInputs(Core::Questions::Question *question)
{
    QList<TypedInput> inputs;
    for (Core::Answers::Answer *answer : QuestionTree::collect<Core::Answers::Answer>(question)) {
        const QMetaObject *metaObject = answer->metaObject();
        const int trueAnswers = metaObject->indexOfProperty("trueAnswers");
        const int userInput = metaObject->indexOfProperty("userInput");
        if (trueAnswers < 0 || userInput < 0 || !metaObject->property(userInput).isWritable())
            continue;
        inputs.append(
            { answer, metaObject->property(trueAnswers).read(answer).toStringList(), metaObject->property(userInput) });
    }
    return inputs;
}

void untickAll(const QList<Core::Answers::CheckableAnswer *> &boxes)
{
    for (Core::Answers::CheckableAnswer *box : boxes) {
        if (box->checkState() != Qt::Unchecked)
            box->setCheckState(Qt::Unchecked);
    }
}

} // namespace

bool Candidate::answerRightly(Core::Questions::Question *question)
{
    const auto boxes = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
    const auto inputs = typedInputs(question);
    // A composite numbers its boxes in the order they are ticked: clear them all first.
    untickAll(boxes);
    QList<Core::Answers::CheckableAnswer *> right;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(right), &isRightOption);
    std::stable_sort(right.begin(), right.end(),
        [](const auto *left, const auto *other) { return left->expectedCheckOrder < other->expectedCheckOrder; });
    for (Core::Answers::CheckableAnswer *box : right)
        box->setCheckState(Qt::Checked);
    for (const TypedInput &input : inputs)
        input.userInput.write(input.answer, input.trueAnswers.value(0));
    return !boxes.isEmpty() || !inputs.isEmpty();
}

bool Candidate::answerWrongly(Core::Questions::Question *question)
{
    const auto boxes = QuestionTree::collect<Core::Answers::CheckableAnswer>(question);
    const auto inputs = typedInputs(question);
    if (boxes.isEmpty() && inputs.isEmpty())
        return false;
    untickAll(boxes);
    bool wrong = false;
    const auto firstWrong = std::find_if_not(boxes.begin(), boxes.end(), &isRightOption);
    if (firstWrong != boxes.end()) {
        (*firstWrong)->setCheckState(Qt::Checked);
        wrong = true;
    } else {
        // Every option is right: leaving them all unticked is wrong, when there is one.
        wrong = !boxes.isEmpty();
    }
    // Texts that are neither accepted as typed nor equal to the accepted number.
    const QStringList attempts { QStringLiteral("?"), QStringLiteral("-987654321"), QStringLiteral("987654321") };
    for (const TypedInput &input : inputs) {
        for (const QString &attempt : attempts) {
            input.userInput.write(input.answer, attempt);
            if (!input.answer->verified()) {
                wrong = true;
                break;
            }
        }
    }
    return wrong;
}

Candidate::Result Candidate::complete(Core::Questions::Question *question)
{
    question->complete();
    return { question->score(), question->maxScore() };
}

} // namespace TestSupport
