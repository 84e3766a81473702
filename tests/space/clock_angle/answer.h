#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "core/answers/preset_answer.h"

namespace Tests::Space::ClockAngle {

// A figure of two hands from a common centre, O and A, in figure angles: 0 points right and positive
// angles turn counter-clockwise on screen. Lengths are fractions of the hand unit, in [0.5, 1].
class Answer final : public Core::Answers::PresetAnswer
{
    Q_DISABLE_COPY_MOVE(Answer)

public:
    Answer(double handOAngle, double angleFromOToA, double handOLength, double handALength, bool verified);
    ~Answer() override = default;

    // The angle from O to A in [0, 360), by which two figures turning alike are told.
    double normalisedAngle() const;

    const double handOAngle;
    // Hand A points at handOAngle + angleFromOToA.
    const double angleFromOToA;
    const double handOLength;
    const double handALength;

    // A figure item, repainted when the answer completes; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
};

// The two hands and their labels; once the answer is completed, the angle from O to A above them.
// The answer may go before the item, which then paints nothing.
class AnswerItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(AnswerItem)

public:
    static constexpr int side = 128;

    AnswerItem(const Answer *answer, QQuickItem *parent);
    ~AnswerItem() override = default;

    void paint(QPainter *painter) override;

private:
    const QPointer<const Answer> m_answer;
};

} // namespace Tests::Space::ClockAngle
