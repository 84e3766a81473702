#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "core/statements/statement.h"

namespace Tests::Space::HandAngle {

// Where two hands point and how long they are, as the hand-angle and clock-angle figures give them.
struct Hands
{
    double handOAngle;
    double angleFromOToA;
    double handOLength;
    double handALength;
};

// Hands O and A from the centre of bounds, each hand unit 0.7 of the half side, with their labels beyond
// them; with the angle, the angle from O to A written at the top.
void paintHands(QPainter *painter, const QRectF &bounds, const Hands &hands, bool withAngle);

// Two hands from a common centre, O and A, in figure angles: 0 points right and positive angles turn
// counter-clockwise on screen. Lengths are fractions of the hand unit, in [0.5, 1].
class Statement final : public Core::Statements::Statement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    Statement(double handOAngle, double angleFromOToA, double handOLength, double handALength);
    ~Statement() override = default;

    const double handOAngle;
    // Hand A points at handOAngle + angleFromOToA.
    const double angleFromOToA;
    const double handOLength;
    const double handALength;

    // A statement item, repainted when the question completes; the setup function is not used.
    QQuickItem *createVisualItem(QQuickItem *visualParent, SetupContextFunction setupContextFn = {}) const override;
};

// The two hands and their labels; once the question is completed, the angle from O to A above them.
// The statement may go before the item, which then paints nothing.
class StatementItem final : public QQuickPaintedItem
{
    Q_DISABLE_COPY_MOVE(StatementItem)

public:
    static constexpr int side = 164;

    StatementItem(const Statement *statement, QQuickItem *parent);
    ~StatementItem() override = default;

    void paint(QPainter *painter) override;

private:
    const QPointer<const Statement> m_statement;
};

} // namespace Tests::Space::HandAngle
