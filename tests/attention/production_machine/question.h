#pragma once

#include <array>
#include <vector>

#include <QAbstractItemModel>
#include <QColor>
#include <QQmlListProperty>
#include <QRect>
#include <QVariantList>

#include "core/questions/question.h"
#include "tests/attention/production_machine/board.h"

class QQuickItem;

namespace Core::Tests {
class RandomSource;
}
namespace Misc {
class Timer;
}

namespace Tests::Attention::ProductionMachine {

class ArrowModel;
class ClearButton;

// Two boards that arrows cross for 38 seconds after a lead-in of 3: twenty batches of arrows, one
// every second move, each line of the two boards joining a batch with chance 1/12. The candidate
// keeps the critical zones within the limits by clearing lines; going over a limit stops the machine
// and ends the question 3 seconds later. Scored by the arrows that left the boards, out of the
// scheduled arrows less those still on the boards: cleared arrows and batches never put on count in
// the maximum, and after an overflow every scheduled arrow does.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(QQmlListProperty<QObject> topButtonsDefinition READ topButtonsDefinition CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> bottomButtonsDefinition READ bottomButtonsDefinition CONSTANT)
    Q_PROPERTY(uint maxBlueCountInCriticalZone READ maxBlueCountInCriticalZone CONSTANT)
    Q_PROPERTY(uint maxTotalCountInCriticalZone READ maxTotalCountInCriticalZone CONSTANT)
    Q_PROPERTY(uint topBlueCountInCriticalZone READ topBlueCountInCriticalZone NOTIFY boardsChanged)
    Q_PROPERTY(uint bottomBlueCountInCriticalZone READ bottomBlueCountInCriticalZone NOTIFY boardsChanged)
    Q_PROPERTY(uint topTotalCountInCriticalZone READ topTotalCountInCriticalZone NOTIFY boardsChanged)
    Q_PROPERTY(uint bottomTotalCountInCriticalZone READ bottomTotalCountInCriticalZone NOTIFY boardsChanged)
    Q_PROPERTY(bool criticalZoneOverflowed READ criticalZoneOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool topCriticalZoneOverflowed READ topCriticalZoneOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool bottomCriticalZoneOverflowed READ bottomCriticalZoneOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool topBlueCountOverflowed READ topBlueCountOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool topTotalCountOverflowed READ topTotalCountOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool bottomBlueCountOverflowed READ bottomBlueCountOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(bool bottomTotalCountOverflowed READ bottomTotalCountOverflowed NOTIFY criticalZoneOverflowedChanged)
    Q_PROPERTY(QAbstractItemModel *topArrows READ topArrows CONSTANT)
    Q_PROPERTY(QAbstractItemModel *bottomArrows READ bottomArrows CONSTANT)
    Q_PROPERTY(QColor blueColor READ blueColor CONSTANT)
    Q_PROPERTY(QColor purpleColor READ purpleColor CONSTANT)
    // The drawn batches, what makes one question differ from another.
    Q_PROPERTY(QVariantList batches READ batchList CONSTANT)

public:
    static constexpr int batchCount = 20;
    static constexpr qint64 durationMs = 38000;
    static constexpr qint64 leadInMs = 3000;
    static constexpr qint64 stepMs = 500;
    static constexpr qint64 overflowMs = 3000;

    // Limits of the zone counts, any unsigned value: the largest is no limit.
    Question(unsigned int maxBlue, unsigned int maxTotal, Core::Tests::RandomSource &random);
    ~Question() override;

    void start() override;
    void pause() override;
    void resume() override;
    int score() const override;
    unsigned int maxScore() const override;
    // Stops the machine: what happens after the end does not count.
    void complete() override;

    QQmlListProperty<QObject> topButtonsDefinition() const;
    QQmlListProperty<QObject> bottomButtonsDefinition() const;
    const QList<QObject *> &topButtons() const;
    const QList<QObject *> &bottomButtons() const;
    unsigned int maxBlueCountInCriticalZone() const;
    unsigned int maxTotalCountInCriticalZone() const;
    unsigned int topBlueCountInCriticalZone() const;
    unsigned int bottomBlueCountInCriticalZone() const;
    unsigned int topTotalCountInCriticalZone() const;
    unsigned int bottomTotalCountInCriticalZone() const;
    bool criticalZoneOverflowed() const;
    bool topCriticalZoneOverflowed() const;
    bool bottomCriticalZoneOverflowed() const;
    bool topBlueCountOverflowed() const;
    bool topTotalCountOverflowed() const;
    bool bottomBlueCountOverflowed() const;
    bool bottomTotalCountOverflowed() const;
    QAbstractItemModel *topArrows() const;
    QAbstractItemModel *bottomArrows() const;
    static QColor blueColor();
    static QColor purpleColor();

    const Board &topBoard() const;
    const Board &bottomBoard() const;
    // Line numbers over both boards, the bottom board's from 6 on.
    const std::vector<std::vector<int>> &batches() const;
    QVariantList batchList() const;
    unsigned int scheduledCount() const;
    // One move of the machine, as each step of its timer makes.
    void step();

public slots:
    QQuickItem *createTopBoardViewItem(QQuickItem *visualParent);
    QQuickItem *createBottomBoardViewItem(QQuickItem *visualParent);
    void clearBlueArrows();
    void clearPurpleArrows();

signals:
    void boardsChanged(QRect rect = {});
    void criticalZoneOverflowedChanged();

private:
    enum Flag { TopBlue, TopTotal, BottomBlue, BottomTotal };

    QQuickItem *createBoardViewItem(QQuickItem *visualParent, bool top);
    void clearLines(int parity);
    void boardsEdited();
    std::vector<Misc::Timer *> runningTimers() const;

    const unsigned int m_maxBlue;
    const unsigned int m_maxTotal;
    std::array<Board, 2> m_boards;
    ArrowModel *m_topArrows;
    ArrowModel *m_bottomArrows;
    Misc::Timer *m_mainTimer;
    Misc::Timer *m_leadInTimer;
    Misc::Timer *m_stepTimer;
    Misc::Timer *m_overflowTimer;
    bool m_machineStarted = false;
    std::array<bool, 4> m_overflowed {};
    int m_stepCount = 0;
    std::size_t m_batchIndex = 0;
    unsigned int m_scheduledCount = 0;
    int m_producedCount = 0;
    std::vector<std::vector<int>> m_batches;
    QList<QObject *> m_topButtons;
    QList<QObject *> m_bottomButtons;
};

} // namespace Tests::Attention::ProductionMachine
