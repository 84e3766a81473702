#pragma once

#include <QQuickPaintedItem>

#include "core/statements/statement.h"

namespace Tests::Space {

// The direction in which a question's angles count: a small circle with the numbers 3, 6, 9 and 12
// running clockwise, as on a clock, or counter-clockwise, as in a mirror, from firstNumber at three
// o'clock. A positive angle turns the way the numbers grow.
class ClockDialStatement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(ClockDialStatement)

public:
    ClockDialStatement(int firstNumber, bool clockwise);
    ~ClockDialStatement() override = default;

    const int firstNumber;
    const bool clockwise;

    // A dial item of the statement's values; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
};

// Paints a dial from the values copied at creation, so it needs its statement no more.
class ClockDialItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(ClockDialItem)

public:
    static constexpr int side = 148;

    ClockDialItem(int firstNumber, bool clockwise, QQuickItem *parent);
    ~ClockDialItem() override = default;

    // The number after n around a dial in its direction: 3, 6, 9, 12 and round again.
    static int nextNumber(int n, bool clockwise);
    // The circle of 0.65 of the half side around the centre of bounds and the four numbers around
    // it, right, bottom, left and top, in the point size; with ticks, a short one inward at each.
    static void paintDial(
        QPainter *painter, const QRectF &bounds, int firstNumber, bool clockwise, double pointSize, bool ticks);

    void paint(QPainter *painter) override;

private:
    const int m_firstNumber;
    const bool m_clockwise;
};

} // namespace Tests::Space
