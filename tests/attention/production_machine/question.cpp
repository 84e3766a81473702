/*
 * Runs the production machine on two boards. The whole schedule of arrows is drawn in the
 * constructor; after that the timers drive everything. The lead-in timer starts the step timer,
 * and each step moves the arrows, puts on a batch when one is due, checks the limits and then
 * tells the scene. The question ends through the main timer or, after an overflow, through the
 * overflow timer. Arrow models and listeners see a change of the boards only after refresh() and
 * boardsChanged.
 */
#include "tests/attention/production_machine/question.h"

#include <QQuickItem>

#include "core/tests/random_source.h"
#include "misc/timer.h"
#include "tests/attention/production_machine/arrow_model.h"
#include "tests/attention/production_machine/board_view_item.h"
#include "tests/attention/production_machine/clear_button.h"

namespace Tests::Attention::ProductionMachine {

namespace {

constexpr int lineCount = 2 * Board::rows;

// Each zone is 7 columns wide; on the bottom board the lower half lies two columns further right
// than the upper.
std::array<Board, 2> freshBoards()
{
    return { Board(15, 21, 15, 21), Board(19, 25, 21, 27) };
}

} // namespace

Question::Question(unsigned int maxBlue, unsigned int maxTotal, Core::Tests::RandomSource &random)
    : Core::Questions::Question(0)
    , m_maxBlue(maxBlue)
    , m_maxTotal(maxTotal)
    , m_boards(freshBoards())
    , m_topArrows(new ArrowModel(m_boards[0], this))
    , m_bottomArrows(new ArrowModel(m_boards[1], this))
    , m_mainTimer(new Misc::Timer(durationMs, false))
    , m_leadInTimer(new Misc::Timer(leadInMs, false))
    , m_stepTimer(new Misc::Timer(stepMs, true))
    , m_overflowTimer(new Misc::Timer(overflowMs, false))
{
    // Each of the 12 lines joins a batch with chance 1/12, so a batch has one arrow on average but
    // may be empty, and a line occurs at most once in it.
    for (int b = 0; b < batchCount; ++b) {
        std::vector<int> batch;
        for (int line = 0; line < lineCount; ++line)
            if (random() % lineCount == 0)
                batch.push_back(line);
        m_scheduledCount += unsigned(batch.size());
        m_batches.push_back(std::move(batch));
    }

    // Even lines get a button on the top board, odd lines on the bottom one. The right-hand
    // buttons start at 25 * 41 - 50 = 975 and so cover columns 39 and 40, the left-hand ones
    // columns 0 and 1: the entry cell is under the button in both cases.
    for (int row = 0; row < Board::rows; ++row) {
        const bool top = Board::blue(row);
        auto *button = new ClearButton(top ? BoardViewItem::cellWidth * Board::columns - 50 : 0, unsigned(row), this);
        connect(button, &ClearButton::clicked, this, [this, top, row] {
            m_boards[top ? 0 : 1].clearLine(row);
            boardsEdited();
        });
        (top ? m_topButtons : m_bottomButtons).append(button);
    }

    // The timers were made without a parent; from here on the question owns them.
    for (Misc::Timer *timer : { m_mainTimer, m_leadInTimer, m_stepTimer, m_overflowTimer })
        timer->setParent(this);
    connect(m_leadInTimer, &Misc::Timer::timeout, this, [this] {
        // From now on runningTimers() names the step timer instead of the lead-in, so pausing and
        // resuming act on the right one.
        m_machineStarted = true;
        m_stepTimer->start();
    });
    connect(m_stepTimer, &Misc::Timer::timeout, this, &Question::step);
    connect(m_mainTimer, &Misc::Timer::timeout, this, &Question::timeout);
    connect(m_overflowTimer, &Misc::Timer::timeout, this, &Question::timeout);
}

Question::~Question() = default;

void Question::step()
{
    // The move comes before the new batch, so the entry cells are free and a new arrow stays in
    // its entry cell until the next step.
    for (Board &board : m_boards)
        m_producedCount += board.move();
    // Batches 0 to 19 go on at steps 0, 2, 4 up to 38; later steps only move arrows.
    if (m_stepCount % 2 == 0 && m_batchIndex < m_batches.size()) {
        for (const int line : m_batches[m_batchIndex])
            m_boards[line < Board::rows ? 0 : 1].putArrow(line % Board::rows);
        ++m_batchIndex;
    }
    ++m_stepCount;

    // A count equal to its limit is still allowed. The order must match the Flag enumeration,
    // which indexes this array.
    const std::array<bool, 4> over { m_boards[0].zoneCount(true) > m_maxBlue, m_boards[0].zoneCount(false) > m_maxTotal,
        m_boards[1].zoneCount(true) > m_maxBlue, m_boards[1].zoneCount(false) > m_maxTotal };
    // The flags are stored before the signal, since its receivers read them. Pausing the main
    // timer leaves the end of the question to the overflow timer, and stopping the steps freezes
    // the boards.
    if (over != std::array<bool, 4> {}) {
        m_overflowed = over;
        m_mainTimer->pause();
        m_stepTimer->stop();
        m_overflowTimer->start();
        emit criticalZoneOverflowedChanged();
    }
    m_topArrows->refresh();
    m_bottomArrows->refresh();
    emit boardsChanged();
}

// The limits need no new check here, as clearing can only lower the counts.
void Question::boardsEdited()
{
    m_topArrows->refresh();
    m_bottomArrows->refresh();
    emit boardsChanged();
}

void Question::clearLines(int parity)
{
    // After an overflow the boards stay as they were when the limit was passed.
    if (criticalZoneOverflowed())
        return;
    for (Board &board : m_boards)
        for (int row = parity; row < Board::rows; row += 2)
            board.clearLine(row);
    boardsEdited();
}

void Question::clearBlueArrows()
{
    clearLines(0);
}

void Question::clearPurpleArrows()
{
    clearLines(1);
}

// The timers of the current phase, so that start, pause and resume leave the others alone. The
// main timer runs along with the lead-in, so the machine moves for 35 of its 38 seconds.
std::vector<Misc::Timer *> Question::runningTimers() const
{
    if (criticalZoneOverflowed())
        return { m_overflowTimer };
    return { m_mainTimer, m_machineStarted ? m_stepTimer : m_leadInTimer };
}

void Question::start()
{
    // Starting again would set off the timers that complete() has paused.
    if (completed())
        return;
    for (Misc::Timer *timer : runningTimers())
        timer->startOrResume();
    emit started();
}

void Question::pause()
{
    for (Misc::Timer *timer : runningTimers())
        timer->pause();
    emit paused();
}

void Question::resume()
{
    if (completed())
        return;
    for (Misc::Timer *timer : runningTimers())
        timer->resume();
    emit resumed();
}

void Question::complete()
{
    // All four are paused, whatever the phase, before the base class completes the question.
    for (Misc::Timer *timer : { m_mainTimer, m_leadInTimer, m_stepTimer, m_overflowTimer })
        timer->pause();
    Core::Questions::Question::complete();
}

int Question::score() const
{
    return m_producedCount;
}

unsigned int Question::maxScore() const
{
    if (criticalZoneOverflowed())
        return m_scheduledCount;
    // With 20 arrows scheduled and 4 still on the boards the maximum is 16, and it stays 16 if 3
    // others were cleared. The boards hold only scheduled arrows, so the difference cannot go
    // below zero.
    return m_scheduledCount - m_boards[0].arrowCount() - m_boards[1].arrowCount();
}

QQuickItem *Question::createBoardViewItem(QQuickItem *visualParent, bool top)
{
    auto *item = new BoardViewItem(m_boards[top ? 0 : 1], visualParent);
    const auto update = [this, item, top] {
        item->setOverflowed(top ? topCriticalZoneOverflowed() : bottomCriticalZoneOverflowed());
    };
    // Called once at once, because the overflow may have come before the item was made. With the
    // item as context the connection ends when the item is destroyed.
    update();
    connect(this, &Question::criticalZoneOverflowedChanged, item, update);
    return item;
}

QQuickItem *Question::createTopBoardViewItem(QQuickItem *visualParent)
{
    return createBoardViewItem(visualParent, true);
}

QQuickItem *Question::createBottomBoardViewItem(QQuickItem *visualParent)
{
    return createBoardViewItem(visualParent, false);
}

QQmlListProperty<QObject> Question::topButtonsDefinition() const
{
    // The scene only reads the list.
    return { const_cast<Question *>(this), const_cast<QList<QObject *> *>(&m_topButtons) };
}

QQmlListProperty<QObject> Question::bottomButtonsDefinition() const
{
    return { const_cast<Question *>(this), const_cast<QList<QObject *> *>(&m_bottomButtons) };
}

const QList<QObject *> &Question::topButtons() const
{
    return m_topButtons;
}

const QList<QObject *> &Question::bottomButtons() const
{
    return m_bottomButtons;
}

unsigned int Question::maxBlueCountInCriticalZone() const
{
    return m_maxBlue;
}

unsigned int Question::maxTotalCountInCriticalZone() const
{
    return m_maxTotal;
}

// Counted afresh from the board at each call, so it follows moves and clearing alike.
unsigned int Question::topBlueCountInCriticalZone() const
{
    return m_boards[0].zoneCount(true);
}

unsigned int Question::bottomBlueCountInCriticalZone() const
{
    return m_boards[1].zoneCount(true);
}

unsigned int Question::topTotalCountInCriticalZone() const
{
    return m_boards[0].zoneCount(false);
}

unsigned int Question::bottomTotalCountInCriticalZone() const
{
    return m_boards[1].zoneCount(false);
}

// Unlike the counts, the flags are set only by step() and are not taken back when lines are
// cleared.
bool Question::criticalZoneOverflowed() const
{
    return topCriticalZoneOverflowed() || bottomCriticalZoneOverflowed();
}

bool Question::topCriticalZoneOverflowed() const
{
    return m_overflowed[TopBlue] || m_overflowed[TopTotal];
}

bool Question::bottomCriticalZoneOverflowed() const
{
    return m_overflowed[BottomBlue] || m_overflowed[BottomTotal];
}

bool Question::topBlueCountOverflowed() const
{
    return m_overflowed[TopBlue];
}

bool Question::topTotalCountOverflowed() const
{
    return m_overflowed[TopTotal];
}

bool Question::bottomBlueCountOverflowed() const
{
    return m_overflowed[BottomBlue];
}

bool Question::bottomTotalCountOverflowed() const
{
    return m_overflowed[BottomTotal];
}

QAbstractItemModel *Question::topArrows() const
{
    return m_topArrows;
}

QAbstractItemModel *Question::bottomArrows() const
{
    return m_bottomArrows;
}

QColor Question::blueColor()
{
    return QColor(0x2f, 0xc3, 0xea);
}

QColor Question::purpleColor()
{
    return QColor(0x66, 0x2d, 0x91);
}

const Board &Question::topBoard() const
{
    return m_boards[0];
}

const Board &Question::bottomBoard() const
{
    return m_boards[1];
}

const std::vector<std::vector<int>> &Question::batches() const
{
    return m_batches;
}

// Each batch becomes one element, an empty batch an empty list, so positions still match the batch
// numbers.
QVariantList Question::batchList() const
{
    QVariantList list;
    for (const std::vector<int> &batch : m_batches)
        list.append(QVariant::fromValue(QList<int>(batch.begin(), batch.end())));
    return list;
}

unsigned int Question::scheduledCount() const
{
    return m_scheduledCount;
}

} // namespace Tests::Attention::ProductionMachine
