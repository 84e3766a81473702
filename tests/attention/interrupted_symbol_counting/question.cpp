/*
 * Runs one timed session as a chain of six phases and scores it. The constructor builds the
 * counting board, both interruption boards and the chain; start(), pause() and resume() then drive
 * the chain through a few flags, which live() combines to say whether the candidate can act.
 * Timeouts come back as signals: an interruption's end lets its board earn points, and the end of
 * the chain closes the run. complete() fixes the scores, writes the score line and opens the
 * correction pages. A scene can delay the first phase with holdForScene() before the start and
 * sceneShown() after it.
 */
#include "tests/attention/interrupted_symbol_counting/question.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/answers/composite_answer.h"
#include "core/answers/input_answer.h"
#include "core/statements/image_statement.h"
#include "core/statements/sequential_timed_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/random_source.h"
#include "tests/attention/common/symbol_sequence.h"
#include "tests/attention/interrupted_symbol_counting/color_word_board.h"

namespace Tests::Attention::InterruptedSymbolCounting {

namespace {

using Core::Statements::TextualStatement;

// The reference two times in three, else any picture of the family, the reference included.
SymbolSequence pictureBoard(
    const SymbolFamily &family, qsizetype reference, qsizetype length, Core::Tests::RandomSource &random)
{
    const QStringList &pictures = family.pictures;
    SymbolSequence board;
    board.images = true;
    for (qsizetype i = 0; i < length; ++i) {
        // The remainders 0 to 65 are 66 of the 100 possible ones.
        const qsizetype picture
            = random() % 100 <= 65 ? reference : random.uniformInt<qsizetype>(0, pictures.size() - 1);
        board.symbols.append(pictures.at(picture));
        // Counts by the picture drawn and not by the branch taken, because the second draw can
        // give the reference too.
        board.expectedCount += picture == reference ? 1 : 0;
    }
    return board;
}

TextualStatement *copyOf(const TextualStatement *statement)
{
    // Each phase gets a statement of its own, while the originals stay children of the question
    // for its getters.
    return new TextualStatement(statement->text(), statement->role());
}

} // namespace

Question::Question(
    const Parameters &parameters, bool selectMatching, const SymbolFamily *family, Core::Tests::RandomSource &random)
    : Core::Questions::Question(1)
    , m_parameters(parameters)
    , m_selectMatching(selectMatching)
{
    // Widened before the multiplication. The reference, this board and the two word boards draw
    // from random in that order, so moving one changes the result for a given generator state.
    const qsizetype length = qsizetype(parameters.countingRows) * parameters.countingColumns;
    SymbolSequence board;
    if (family) {
        const auto reference = random.uniformInt<qsizetype>(0, family->pictures.size() - 1);
        m_referenceStatement = new Core::Statements::ImageStatement(
            QUrl(SymbolSequence::imageSource(family->pictures.at(reference))), QSize(48, 48));
        m_referenceStatement->setParent(this);
        board = pictureBoard(*family, reference, length, random);
    } else {
        board = SymbolSequence::random(length, random);
    }
    m_expectedCount = board.expectedCount;
    m_symbols = board.symbols;
    m_countingStatement = new TextualStatement(
        board.toHtml(parameters.countingColumns), family ? TextualStatement::Normal : TextualStatement::Big);
    m_countingStatement->setParent(this);

    m_correctionStatement = new Core::Statements::VisibleWhenCompletedStatement(
        new TextualStatement(QObject::tr("Correction"), TextualStatement::Normal));
    m_correctionStatement->setParent(this);
    connect(this, &Question::completedChanged, m_correctionStatement,
        [this] { emit m_correctionStatement->questionCompletedChanged(completed()); });

    m_countAnswer = new Core::Answers::InputAnswer(QString::number(m_expectedCount));
    m_countAnswer->setParent(this);
    connect(m_countAnswer, &Core::Answers::InputAnswer::userInputChanged, this, &Question::stateChanged);

    m_distractionStatement = new TextualStatement(selectMatching ? tr("Select words written in their matching color.")
                                                                 : tr("Select words written in a different color."),
        TextualStatement::Instruction);
    m_distractionStatement->setParent(this);

    for (auto *&answer : m_boards) {
        answer = ColorWordBoard::make(parameters.distractionRows, parameters.distractionColumns,
            parameters.distractionColors, selectMatching, random);
        answer->setParent(this);
        connect(answer, &Core::Answers::Answer::answeredChanged, this, &Question::stateChanged);
    }

    // The positions matter: 1 and 3 are the interruptions and 5 is the answer, and
    // distractionAnswer() and the timeout connection below rely on these numbers.
    const std::array<std::pair<TextualStatement *, qint64>, phaseCount> shown { {
        { copyOf(m_countingStatement), parameters.countingDurationMs },
        { copyOf(m_distractionStatement), parameters.distractionDurationMs },
        { copyOf(m_countingStatement), parameters.countingDurationMs },
        { copyOf(m_distractionStatement), parameters.distractionDurationMs },
        { copyOf(m_countingStatement), parameters.countingDurationMs },
        { new TextualStatement(QString(), m_distractionStatement->role()), parameters.answerDurationMs },
    } };
    std::vector<Core::Statements::Statement *> phases;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto *phase = new Core::Statements::TimedStatement(shown[i].first, shown[i].second);
        connect(phase, &Core::Statements::Statement::remainingTimeChanged, this, &Question::remainingTimeChanged);
        connect(phase, &Core::Statements::Statement::started, this, [this, phase] { guardStartedPhase(phase); });
        // Whole division turns phase 1 into interruption 0 and phase 3 into interruption 1.
        if (i == 1 || i == 3)
            connect(phase, &Core::Statements::Statement::timeout, this, [this, i] { endInterruption(int(i / 2)); });
        phases.push_back(phase);
    }
    m_phases = new Core::Statements::SequentialTimedStatement(std::move(phases));
    m_phases->setParent(this);
    // Allotted and remaining time are those of the current phase, so both change with the index,
    // as do the phase number and the board on show.
    connect(m_phases, &Core::Statements::SequentialTimedStatement::currentIndexChanged, this, [this] {
        emit allottedTimeChanged();
        emit remainingTimeChanged();
        emit stateChanged();
    });
    connect(m_phases, &Core::Statements::Statement::timeout, this, &Question::endRun);
    setSizingPolicy(Fit);
}

Question::~Question() = default;

bool Question::live() const
{
    // False before the start, while paused, after the last phase and once completed.
    return m_running && !completed() && !m_finished;
}

Core::Statements::Statement *Question::currentPhase() const
{
    return m_phases->currentStatement();
}

// A phase that the sequence starts by itself while the question is paused must not run.
void Question::guardStartedPhase(Core::Statements::Statement *phase)
{
    if (!live())
        phase->pause();
}

void Question::endInterruption(int interruption)
{
    // A timeout that arrives while the question is paused or over earns nothing:
    // distractionScore() stays 0 for that interruption.
    if (live())
        m_interruptionDone[std::size_t(interruption)] = true;
}

void Question::endRun()
{
    // The flags change before the signals so that listeners already read a remaining time of 0 and
    // an inactive question.
    m_running = false;
    m_finished = true;
    emit stateChanged();
    emit remainingTimeChanged();
    emit timeout();
}

bool Question::isTimed() const
{
    return true;
}

qint64 Question::allottedTime() const
{
    return currentPhase()->allottedTime();
}

qint64 Question::elapsedTime() const
{
    // Once the run is over or completed, remainingTime() is 0 and this equals the whole allotted
    // time of the current phase.
    return allottedTime() - remainingTime();
}

qint64 Question::remainingTime() const
{
    if (m_finished || completed())
        return 0;
    return std::max<qint64>(0, currentPhase()->remainingTime());
}

void Question::start()
{
    if (completed() || m_finished || m_running)
        return;
    // start() on a paused question resumes it, and resume() on an unstarted one starts it. The two
    // cannot call each other endlessly, since m_started sends each down its own path.
    if (m_started) {
        resume();
        return;
    }
    m_started = true;
    // Must be set before the phases start: guardStartedPhase() pauses a phase that starts while
    // the question is not live.
    m_running = true;
    startPhases();
    emit stateChanged();
    emit started();
}

void Question::startPhases()
{
    // Reached from start(), resume() and sceneShown(), yet the chain starts once; whichever call
    // comes first after the hold is lifted does it.
    if (m_heldForScene || m_phasesStarted)
        return;
    m_phasesStarted = true;
    m_phases->start();
}

void Question::holdForScene()
{
    // A hold asked for after the start is ignored, as the first phase may already be running.
    if (!m_started)
        m_heldForScene = true;
}

void Question::sceneShown()
{
    if (!m_heldForScene)
        return;
    m_heldForScene = false;
    // If the question was paused in the meantime, the hold is still lifted and resume() starts the
    // chain later.
    if (live())
        startPhases();
}

void Question::pause()
{
    if (!m_running)
        return;
    m_running = false;
    // While held for the scene, no phase has begun, so there is none to pause.
    if (m_phasesStarted)
        currentPhase()->pause();
    emit remainingTimeChanged();
    emit stateChanged();
    emit paused();
}

void Question::resume()
{
    if (completed() || m_finished || m_running)
        return;
    if (!m_started) {
        start();
        return;
    }
    m_running = true;
    // A question paused during the hold has no phase to resume; startPhases() begins the chain, or
    // keeps waiting if the hold still stands.
    if (m_phasesStarted)
        currentPhase()->resume();
    else
        startPhases();
    emit remainingTimeChanged();
    emit stateChanged();
    emit resumed();
}

bool Question::countRight() const
{
    bool ok = false;
    // Empty or non-numeric text leaves ok false, so a blank answer is wrong even when the expected
    // count is 0. " 42 " reads as 42.
    const int typed = m_countAnswer->userInput().trimmed().toInt(&ok, 10);
    return ok && typed == m_expectedCount;
}

int Question::countingScore() const
{
    return countRight() ? countingPoints : 0;
}

int Question::distractionScore(int interruption) const
{
    const auto index = std::size_t(interruption);
    // A board filled in during an interruption that was cut short gives 0, whatever was checked.
    return m_interruptionDone[index] ? ColorWordBoard::score(m_boards[index]) : 0;
}

QVariantList Question::distractionScores() const
{
    return { distractionScore(0), distractionScore(1) };
}

int Question::score() const
{
    return countingScore() + distractionScore(0) + distractionScore(1);
}

unsigned int Question::maxScore() const
{
    // The 50 points of the count plus 25 for each of the two interruptions.
    return 100;
}

void Question::complete()
{
    if (completed())
        return;
    // From here live() is false, so a late timeout can no longer add an interruption to the
    // scores.
    m_running = false;
    if (m_phasesStarted)
        currentPhase()->pause();
    m_countAnswer->complete();
    for (Core::Answers::CompositeAnswer *board : m_boards)
        board->complete();
    // The line and its statement are made before the base class completes the question, because
    // both properties are announced by completedChanged and must be ready when it is emitted.
    m_scoreLine = tr("Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25")
                      .arg(countingScore())
                      .arg(distractionScore(0))
                      .arg(distractionScore(1));
    delete m_scoreStatement;
    m_scoreStatement = new Core::Statements::VisibleWhenCompletedStatement(
        new TextualStatement(m_scoreLine, TextualStatement::Long));
    m_scoreStatement->setParent(this);
    Core::Questions::Question::complete();
    // The correction statement is told through a connection made in the constructor; this one is
    // made only now, so it is told directly.
    emit m_scoreStatement->questionCompletedChanged(true);
    emit stateChanged();
    emit remainingTimeChanged();
}

Core::Statements::ImageStatement *Question::referenceStatement() const
{
    return m_referenceStatement;
}

int Question::phase() const
{
    return int(m_phases->currentIndex());
}

bool Question::interactive() const
{
    return live();
}

bool Question::selectMatching() const
{
    return m_selectMatching;
}

bool Question::similarSymbols() const
{
    // Follows from the family passed to the constructor, not from the similarSymbols parameter.
    return m_referenceStatement != nullptr;
}

Core::Statements::TextualStatement *Question::countingStatement() const
{
    return m_countingStatement;
}

Core::Statements::Statement *Question::correctionStatement() const
{
    return m_correctionStatement;
}

Core::Statements::Statement *Question::scoreStatement() const
{
    // Null until complete() has made it.
    return m_scoreStatement;
}

QString Question::scoreLine() const
{
    return m_scoreLine;
}

Core::Answers::CompositeAnswer *Question::distractionAnswer() const
{
    // After completion the chosen page decides and the phase no longer counts: page 0 has no word
    // board, pages 1 and 2 show boards 0 and 1.
    if (completed())
        return m_correctionPage == 0 ? nullptr : m_boards[std::size_t(m_correctionPage - 1)];
    const int current = phase();
    return current == 1 ? m_boards[0] : current == 3 ? m_boards[1] : nullptr;
}

Core::Answers::CompositeAnswer *Question::board(int interruption) const
{
    return m_boards[std::size_t(interruption)];
}

Core::Answers::InputAnswer *Question::countAnswer() const
{
    return m_countAnswer;
}

Core::Statements::TextualStatement *Question::distractionStatement() const
{
    return m_distractionStatement;
}

int Question::expectedCount() const
{
    return m_expectedCount;
}

int Question::correctionPage() const
{
    return m_correctionPage;
}

void Question::setCorrectionPage(int correctionPage)
{
    // The range check keeps the index used by distractionAnswer() within the two boards, and
    // choosing the current page again emits nothing.
    if (!completed() || correctionPage < 0 || correctionPage > 2 || correctionPage == m_correctionPage)
        return;
    m_correctionPage = correctionPage;
    emit stateChanged();
}

Core::Statements::SequentialTimedStatement *Question::phases() const
{
    return m_phases;
}

const QStringList &Question::symbols() const
{
    return m_symbols;
}

} // namespace Tests::Attention::InterruptedSymbolCounting
