/*
 * Takes a generated question apart for the tests: the first part of its statement is the path, the
 * second a text saying which turns to count, and its answers are boxes in counting order. The
 * helpers cast without checking, so they expect a statements-and-answers question with composite
 * statement and answer.
 */
#pragma once

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/textual_statement.h"
#include "tests/space/turn_counting/statement.h"

// What a turn-counting question shows and asks, read back from its tree as the scene reads it.
namespace PathReading {

inline QList<Core::Statements::Statement *> parts(Core::Questions::Question *question)
{
    const auto *asked = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    return qobject_cast<Core::Statements::CompositeStatement *>(asked->statement())->statements();
}

inline Tests::Space::TurnCounting::Statement *path(Core::Questions::Question *question)
{
    // value(0) gives null for an empty list and the cast gives null for another type, so callers
    // can test the result.
    return dynamic_cast<Tests::Space::TurnCounting::Statement *>(parts(question).value(0));
}

inline bool asksLeft(Core::Questions::Question *question)
{
    return qobject_cast<Core::Statements::TextualStatement *>(parts(question).value(1))->text()
        == QLatin1StringView("L");
}

inline QList<Core::Answers::CheckableAnswer *> choices(Core::Questions::Question *question)
{
    QList<Core::Answers::CheckableAnswer *> boxes;
    const auto *asked = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    for (auto *box : qobject_cast<Core::Answers::CompositeAnswer *>(asked->answer())->answers())
        boxes.append(qobject_cast<Core::Answers::CheckableAnswer *>(box));
    return boxes;
}

// The counts shown as right, "1" to "9".
inline QList<int> rightCounts(Core::Questions::Question *question)
{
    QList<int> counts;
    const auto boxes = choices(question);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        // The box's position stands for its count, so a verified third box, at index 2, adds 3.
        if (boxes[i]->childAnswer()->verified())
            counts.append(int(i) + 1);
    }
    return counts;
}

} // namespace PathReading
