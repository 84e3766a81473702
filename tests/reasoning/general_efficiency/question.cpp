/*
 * Turns one drawn board into the question shown to the candidate and gives access to its parts
 * afterwards. The constructor makes the examples and the explanation into the statement, and the
 * board's answer items into a shuffled multiple-choice answer. The two accessors then find their
 * way back through the nesting and the object tree set up there, so a change to the layout has to
 * be matched in them.
 */
#include "tests/reasoning/general_efficiency/question.h"

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "tests/reasoning/general_efficiency/board.h"
#include "tests/reasoning/general_efficiency/test.h"
#include "tests/reasoning/laws/law.h"

using namespace Qt::StringLiterals;
using Core::Statements::CompositeStatement;
using Core::Statements::TextualStatement;

namespace Tests::Reasoning::GeneralEfficiency {

namespace {

// The design's spacings at scale 1.
constexpr double tinySpacing = 8;
constexpr double mediumSpacing = 18;

// A title above its row of tiles, laid out from left to right.
CompositeStatement *group(const QString &title, const Items &items)
{
    QList<Core::Statements::Statement *> row;
    for (const Laws::ItemPointer &item : items)
        row.append(item->makeStatement(item));
    auto *rowStatement = new CompositeStatement(row, mediumSpacing);
    // Set in both orientations, so the row stays a row when the groups around it are rearranged.
    rowStatement->landscapeFlow = 0;
    rowStatement->portraitFlow = 0;
    return new CompositeStatement({ new TextualStatement(title, TextualStatement::Lead), rowStatement }, tinySpacing);
}

} // namespace

Question::Question(int lawType, const QString &description, const Board &board, Core::Tests::RandomSource &random)
    : StatementsAnswersQuestion(nullptr, nullptr, 0)
    , lawType(lawType)
{
    auto *boardStatement
        = new CompositeStatement({ group(QCoreApplication::translate("QObject", "Law"), board.lawExamples),
                                     group(QCoreApplication::translate("QObject", "Anti law"), board.antiExamples) },
            mediumSpacing);
    boardStatement->landscapeFlow = 0;
    boardStatement->portraitFlow = 1;
    auto *spoiler = new Core::Statements::SpoilerStatement(new TextualStatement(description, TextualStatement::Normal),
        QCoreApplication::translate("QObject", "Reveal the explanation (not recommended)"));
    setStatement(new CompositeStatement(
        { boardStatement, new Core::Statements::VisibleWhenCompletedStatement(spoiler) }, mediumSpacing));

    // The first options follow the law: their place among the six is the shuffle's.
    QList<Core::Answers::Answer *> options;
    // The flag is tied to its option here, before the shuffle: with following at 2, items 0 and 1
    // are made as right answers and the rest as wrong ones.
    for (std::size_t i = 0; i < board.answerItems.size(); ++i)
        options.append(board.answerItems[i]->makeAnswer(board.answerItems[i], int(i) < board.following));
    random.shuffle(options.begin(), options.end());
    auto *answer
        = new Core::Answers::CompositeAnswer(options, Core::Answers::CompositeAnswer::MultipleChoice, mediumSpacing);
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    answer->portraitMaximumColumns = 3;
    setAnswer(answer);
    setSizingPolicy(Fit);
}

// Walks the constructor's nesting by index: board, then group 0 for the law or 1 for its opposite,
// then entry 1 of the group, since entry 0 is the title. The casts are unchecked, so an extra
// level or a new order of children there breaks this.
QList<Core::Statements::Statement *> Question::examples(bool following) const
{
    // The statement is the board above the explanation; the board a group per side, each its title above
    // its row.
    const auto *board = static_cast<const CompositeStatement *>(
        static_cast<const CompositeStatement *>(statement())->statements()[0]);
    const auto *group = static_cast<const CompositeStatement *>(board->statements()[following ? 0 : 1]);
    return static_cast<const CompositeStatement *>(group->statements()[1])->statements();
}

Core::Statements::SpoilerStatement *Question::explanation() const
{
    // Searches the statement's descendants by type, so it does not depend on the spoiler's depth;
    // null when there is no statement.
    return statement() ? statement()->findChild<Core::Statements::SpoilerStatement *>() : nullptr;
}

} // namespace Tests::Reasoning::GeneralEfficiency
