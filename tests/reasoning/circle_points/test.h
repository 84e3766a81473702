#pragma once

#include <memory>
#include <vector>

#include "core/tests/kind.h"

namespace Core::Statements::Shapes {
class Circle;
}

namespace Tests::Reasoning::CirclePoints {

// Lettered points among coloured discs, and the same discs with unlettered points in a panel turned
// about its centre: which letter stands where one of the unlettered points stands.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "bcc2c456-d39a-43be-b115-40425c2df1a9";
    static constexpr double panelSide = 350;
    // A row of letters; more points than the panels hold once spaced.
    static constexpr qint64 mostReferencePoints = 20;
    static constexpr qint64 mostSpuriousPoints = 20;
    static constexpr qint64 mostCircles = 40;
    // The share of a panel that the circles kept apart, each with its gap, may cover at their
    // smallest: random placement fills a plane to about half before it jams.
    static constexpr double mostCover = 0.35;
    // The candidates a question may draw before it is given up.
    static constexpr int mostCandidates = 20000;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for no reference point, counts beyond the most, panels whose circles would cover
    // more than mostCover, a rotation range reversed, and a placement that needs more
    // than mostCandidates candidates.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

// The first circle whose centre lies nearer to the candidate's than their radii and the gap together;
// null when none does.
const Core::Statements::Shapes::Circle *findOverlapping(
    const std::vector<std::unique_ptr<Core::Statements::Shapes::Circle>> &circles,
    const Core::Statements::Shapes::Circle &candidate, double gap);

} // namespace Tests::Reasoning::CirclePoints
