/*
 * Looks for two random arrangements of balls whose shortest way has a number of moves in the
 * wanted range, and turns the pair into a timed question. makeQuestion() draws and searches; the
 * path it accepts then serves twice: its length marks the right choice, and its situations become
 * the steps of the correction. That correction is built with the question but stays hidden until
 * completion.
 */
#include "tests/reasoning/tubes_and_balls/question.h"

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/questions/rated_timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/sequential_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/questions/statements_answers_question.h"
#include "tests/reasoning/tubes_and_balls/situation.h"
#include "tests/reasoning/tubes_and_balls/statement.h"
#include "tests/reasoning/tubes_and_balls/test.h"

using Core::Statements::CompositeStatement;
using Core::Statements::TextualStatement;
using Core::Statements::VisibleWhenCompletedStatement;

namespace Tests::Reasoning::TubesAndBalls {

namespace {

// Beyond the budget, the draws of pairs too far apart or too near, each drawing and searching anew.
constexpr int mostAttempts = 50;

// The design's tiny and small spacings at scale 1.
constexpr double tinySpacing = 8;
constexpr double smallSpacing = 12;

TextualStatement *text(const QString &shown)
{
    return new TextualStatement(shown, TextualStatement::Normal);
}

CompositeStatement *composite(const QList<Core::Statements::Statement *> &parts, double spacing, int flow)
{
    auto *made = new CompositeStatement(parts, spacing);
    made->landscapeFlow = flow;
    made->portraitFlow = flow;
    return made;
}

CompositeStatement *situation(QChar letter, std::shared_ptr<const Situation> shown)
{
    return composite(
        { text(QCoreApplication::translate("QObject", "Situation %1").arg(letter)), new Statement(std::move(shown)) },
        Core::DesignFeed::mediumSpacing(), 0);
}

// The steps of the way one after the other, browsed with the buttons once the question is completed.
CompositeStatement *correction(const Path &path)
{
    std::vector<Core::Statements::Statement *> steps;
    for (const auto &step : path)
        steps.push_back(new Statement(step->situation));
    auto *sequence = new Core::Statements::SequentialStatement(steps);
    auto *buttons = new Core::Statements::PreviousNextButtonsStatement();
    QObject::connect(buttons, &Core::Statements::PreviousNextButtonsStatement::previousButtonClicked, sequence,
        &Core::Statements::SequentialStatement::goToPrevious);
    QObject::connect(buttons, &Core::Statements::PreviousNextButtonsStatement::nextButtonClicked, sequence,
        &Core::Statements::SequentialStatement::goToNext);
    // The caption follows the sequence's own signal and not the click, so it shows the index
    // really reached.
    QObject::connect(sequence, &Core::Statements::SequentialStatement::currentIndexChanged, buttons,
        [sequence, buttons] { showStep(*sequence, *buttons); });
    // No index has changed yet, so the first caption is set by hand.
    showStep(*sequence, *buttons);
    auto *browsed = new CompositeStatement(
        { new VisibleWhenCompletedStatement(sequence), new VisibleWhenCompletedStatement(buttons) }, tinySpacing);
    return composite(
        { new VisibleWhenCompletedStatement(text(QCoreApplication::translate("QObject", "Correction"))), browsed },
        Core::DesignFeed::mediumSpacing(), 0);
}

Core::Questions::Question *question(
    qint64 allottedMs, const Path &path, std::shared_ptr<const Situation> target, MoveRange moves)
{
    const double medium = Core::DesignFeed::mediumSpacing();
    auto *situations = new CompositeStatement(
        { situation(u'A', path.front()->situation), situation(u'B', std::move(target)) }, medium);
    situations->landscapeFlow = 0;
    situations->portraitFlow = 1;
    auto *statement = new CompositeStatement({ situations, correction(path) }, medium);
    statement->setSizingPolicy(CompositeStatement::Fixed);

    // The path must not be empty, or this would wrap round; makeQuestion() passes only paths of at
    // least moves.min + 1 situations.
    const auto shortest = quint32(path.size() - 1);
    QList<Core::Answers::Answer *> counts;
    // For a range of 3 to 6 and a path of 5 situations, the choices are 3, 4, 5 and 6, with 4
    // right. Exactly one is right because the path's length was checked against the same range. A
    // max equal to the largest quint32 would make this loop endless.
    for (quint32 count = moves.min; count <= moves.max; ++count)
        counts.append(new Core::Answers::TextualAnswer(QString::number(count), count == shortest));
    auto *answer = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, counts,
        Core::Answers::CompositeAnswer::SingleChoice, smallSpacing);
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    answer->landscapeMaximumColumns = int(counts.size());
    answer->portraitMaximumColumns = int(counts.size());
    return new Core::Questions::RatedTimedQuestion(
        new Core::Questions::StatementsAnswersQuestion(statement, answer), allottedMs, 0);
}

} // namespace

Core::Questions::Question *makeQuestion(qint64 allottedMs, const std::vector<quint32> &capacities, quint32 ballCount,
    MoveRange moves, Core::Tests::RandomSource &random, quint64 budget)
{
    quint64 spent = 0;
    // The budget is checked between attempts, so a search may run past it: with a budget of 1000,
    // searches of 600 and 700 situations both run and no third one starts. A budget of 0 allows no
    // attempt.
    for (int attempt = 0; attempt < mostAttempts && spent < budget; ++attempt) {
        auto start = std::make_shared<const Situation>(randomSituation(capacities, ballCount, random));
        auto target = std::make_shared<const Situation>(randomSituation(capacities, ballCount, random));
        std::size_t reached = 0;
        // The path's size must stay below the bound, and it counts the start: a max of 6 gives a
        // bound of 8, thus at most 7 situations or 6 moves. The zeros fill the move of the first
        // step, since none led to the start.
        const Path path
            = shortestPath({ std::make_shared<const Step>(Step { 0, 0, 0, start }) }, *target, moves.max + 2, &reached);
        spent += reached;
        // An empty path, for a target too far, fails the first test, as does a pair nearer than
        // moves.min.
        if (path.size() >= moves.min + 1 && path.size() <= moves.max + 1)
            return question(allottedMs, path, std::move(target), moves);
    }
    return nullptr;
}

void showStep(
    const Core::Statements::SequentialStatement &sequence, Core::Statements::PreviousNextButtonsStatement &buttons)
{
    // The start is one of the statements but not a move: 4 moves make 5 statements, captioned
    // "Step 0/4" to "Step 4/4".
    buttons.setCenterText(QCoreApplication::translate("QObject", "Step %1/%2")
                              .arg(sequence.currentIndex())
                              .arg(sequence.statements().size() - 1));
}

} // namespace Tests::Reasoning::TubesAndBalls
