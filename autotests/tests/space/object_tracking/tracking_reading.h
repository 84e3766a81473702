#pragma once

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/statements_answers_question.h"
#include "tests/space/object_tracking/statement.h"

// What an object-tracking question shows and asks, read back from its tree as the scene reads it.
namespace TrackingReading {

inline Tests::Space::ObjectTracking::Statement *views(Core::Questions::Question *question)
{
    const auto *asked = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    return qobject_cast<Tests::Space::ObjectTracking::Statement *>(asked->statement());
}

inline QList<Core::Answers::CheckableAnswer *> letters(Core::Questions::Question *question)
{
    QList<Core::Answers::CheckableAnswer *> boxes;
    const auto *asked = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    for (auto *box : qobject_cast<Core::Answers::CompositeAnswer *>(asked->answer())->answers())
        boxes.append(qobject_cast<Core::Answers::CheckableAnswer *>(box));
    return boxes;
}

// The indices, 0 for A, of the letters shown as right.
inline QList<int> rightLetters(Core::Questions::Question *question)
{
    QList<int> right;
    const auto boxes = letters(question);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->childAnswer()->verified())
            right.append(int(i));
    }
    return right;
}

} // namespace TrackingReading
