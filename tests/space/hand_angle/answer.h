#pragma once

#include <QQuickPaintedItem>

#include "core/answers/preset_answer.h"

namespace Tests::Space::HandAngle {

// A small dial: the numbers 3, 6, 9 and 12 running clockwise or counter-clockwise from firstNumber at
// three o'clock, and an angle counted in the direction in which they grow.
class Answer final : public Core::Answers::PresetAnswer
{
    Q_DISABLE_COPY_MOVE(Answer)

public:
    Answer(int firstNumber, bool clockwise, int angle, bool verified);
    ~Answer() override = default;

    // The figure angle the dial's turn stands for: counter-clockwise on screen is positive.
    int figureAngle() const;
    // The figure angle in [0, 360), by which two dials saying the same turn are told.
    int normalisedAngle() const;

    const int firstNumber;
    const bool clockwise;
    // A nonzero multiple of 15 within ±345.
    const int angle;

    // A dial item of the answer's values; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
};

// Paints a clock dial with ticks and the angle in its middle, from the values copied at creation, so
// it needs its answer no more.
class AnswerItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(AnswerItem)

public:
    static constexpr int side = 164;

    AnswerItem(int firstNumber, bool clockwise, int angle, QQuickItem *parent);
    ~AnswerItem() override = default;

    // "90 °"; a negative angle written with U+2212 and a space.
    static QString angleText(double angle);

    void paint(QPainter *painter) override;

private:
    const int m_firstNumber;
    const bool m_clockwise;
    const int m_angle;
};

} // namespace Tests::Space::HandAngle
