/*
 * Assembles a memorising step and the board steps that follow it into one composite question. The
 * public constructor goes through build, which creates the whole tree of statements and answers
 * and notes in Parts the pieces needed later; childrenOf then lines up the questions for the base
 * class. The boards are drawn from the memorised symbols, so the memorising statement has to exist
 * before them.
 */
#include "tests/attention/sustained_attention/question.h"

#include <QObject>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/tristate_checkable_answer.h"
#include "core/design_feed.h"
#include "core/questions/statement_only_question.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/progress_bar_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/tests/random_source.h"
#include "tests/attention/sustained_attention/statements.h"
#include "tests/attention/sustained_attention/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::SustainedAttention {

namespace {

using Core::Statements::CompositeStatement;
using Core::Statements::TextualStatement;
using Core::Statements::TimedStatement;

// Creates a bar driven by the given timed statement; the caller lays it out beside that statement.
Core::Statements::ProgressBarStatement *progressOf(TimedStatement *timed)
{
    auto *progress = new Core::Statements::ProgressBarStatement;
    progress->setTimeable(timed);
    return progress;
}

// Wraps the dials in a timed statement and derives one answer per dial from them, so restitute
// must already hold its boards in their final order. k counts from 1 and serves only the "Board
// 1/3" text.
Core::Questions::StatementsAnswersQuestion *boardQuestion(
    RestituteStatement *restitute, const Question::Settings &settings, int k, Core::Tests::RandomSource &random)
{
    auto *timed = new TimedStatement(restitute, settings.times.boardMs);
    auto *progress = new CompositeStatement(
        { progressOf(timed),
            new TextualStatement(
                QObject::tr("Board %1/%2").arg(QString::number(k), QString::number(settings.boardQuestionCount)),
                TextualStatement::Normal) },
        Core::DesignFeed::mediumSpacing());
    progress->landscapeFlow = 0;
    progress->portraitFlow = 0;
    auto *statement
        = new CompositeStatement({ timed, progress,
                                     new TextualStatement(QObject::tr("In which dials is the character present?"),
                                         TextualStatement::Instruction) },
            Core::DesignFeed::mediumSpacing());

    QList<Core::Answers::Answer *> answers;
    // Answers start in the order of the dials on screen. Each takes its location and its truth
    // from the same board, so shuffling the answers afterwards cannot mismatch them.
    for (const Board *board : restitute->boards()) {
        auto *dial = new Core::Answers::TristateCheckableAnswer(
            new Core::Answers::TextualAnswer(board->location(), board->present()));
        // Neither yes nor no until the candidate says: a dial left so is never right.
        dial->setCheckState(Qt::PartiallyChecked);
        answers.append(dial);
    }
    // The shuffle draws from the shared source, so switching it on also changes what later board
    // questions draw from the same seed.
    if (settings.shuffleAnswers)
        random.shuffle(answers);
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        statement, new Core::Answers::CompositeAnswer(answers, Core::Answers::CompositeAnswer::MultipleChoice, 0));
    question->allowGoingToNext();
    return question;
}

} // namespace

// Delegating lets the parts be built before the base class, whose constructor already needs the
// children.
Question::Question(const Settings &settings, bool firstOfInstance, Core::Tests::RandomSource &random)
    : Question(build(settings, firstOfInstance, random))
{ }

// The base class is initialised before m_parts, so childrenOf reads the vectors before the move
// empties them.
Question::Question(Parts parts)
    : CompositeQuestion(childrenOf(parts))
    , m_parts(std::move(parts))
{
    setCompleteOnLeave(1);
}

Question::Parts Question::build(const Settings &settings, bool firstOfInstance, Core::Tests::RandomSource &random)
{
    const SymbolKind kind = settings.similarSymbols ? SymbolKind::LookAlikeLetter
        : firstOfInstance                           ? SymbolKind::Digit
                                                    : SymbolKind::Letter;
    Parts parts;
    // The pointer kept in parts refers to a statement nested inside the timed one, which gives
    // later access to the symbols without walking the tree.
    parts.memorized = new MemorizeStatement(random, settings.colored, kind);
    auto *timed = new TimedStatement(parts.memorized, settings.times.memorizeMs);
    parts.memorizeQuestion = new Core::Questions::StatementOnlyQuestion(new CompositeStatement(
        { new TextualStatement(QObject::tr("Memorize these characters"), TextualStatement::Instruction), timed,
            progressOf(timed) },
        Core::DesignFeed::mediumSpacing()));

    // FromMemorized limits fillers to the memorised characters, so a dial mixes the very symbols
    // that were learnt. With neither boardAsStatement nor similarSymbols, a first question gets
    // fillers from the digits 1 to 9 and a later one from the letters a to z.
    const Board::Shape shape { settings.rowCount, settings.columnCount, settings.colored,
        settings.boardAsStatement || kind == SymbolKind::LookAlikeLetter ? SymbolKind::FromMemorized : kind };
    // Both vectors grow together, so the entry at k - 1 in each belongs to board question k. The
    // draws alternate too: the dials of one question, then its answer order, then the next
    // question's dials.
    for (int k = 1; k <= settings.boardQuestionCount; ++k) {
        auto *restitute = new RestituteStatement(random, parts.memorized->symbols(), shape, settings.shuffleBoards);
        parts.restitutes.push_back(restitute);
        parts.boardQuestions.push_back(boardQuestion(restitute, settings, k, random));
    }
    return parts;
}

std::vector<Core::Questions::Question *> Question::childrenOf(const Parts &parts)
{
    // The memorising step has to come first; with two board questions the result is memorise,
    // board 1, board 2.
    std::vector<Core::Questions::Question *> children { parts.memorizeQuestion };
    children.insert(children.end(), parts.boardQuestions.begin(), parts.boardQuestions.end());
    return children;
}

const MemorizeStatement *Question::memorized() const
{
    return m_parts.memorized;
}

const std::vector<Core::Questions::StatementsAnswersQuestion *> &Question::boardQuestions() const
{
    return m_parts.boardQuestions;
}

const std::vector<RestituteStatement *> &Question::restitutes() const
{
    return m_parts.restitutes;
}

} // namespace Tests::Attention::SustainedAttention
