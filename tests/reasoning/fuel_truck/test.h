#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/tests/kind.h"

namespace Tests::Reasoning::FuelTruck {

class Question;
struct Parameters;

// The fuel truck: a route of sections on a map, the fuel it costs by the kinds of its sections, what
// the truck's tanks hold, and the barrels and jerricans, 0 to 9 of each, that carry the rest exactly.
// Three levels add section kinds as the instance goes on; a page of instructions comes before the
// first question and before the first question of each new level.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "43d12145-96eb-49a6-91d7-bd1bca5f3426";
    // Longer routes are seldom drawn without running into a dead end, and the map has no room for them.
    static constexpr quint32 mostSections = 24;
    static constexpr quint32 mostTanks = 100;
    // Litres of a tank or a container, and of a section's cost either way: every total fits in 32 bits.
    static constexpr qint64 mostLitres = 100000;
    static constexpr qint64 mostCostLitres = 10000;
    // Draws of the costs, and routes, after which a variant counts as one whose draws never pass.
    static constexpr int mostCostDraws = 1000;
    static constexpr int mostRoutes = 2000;

    Test() = default;
    ~Test() override = default;

    // The level of the question that follows previousCount questions, from lo to hi over the instance.
    static int level(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount);

    // Null, logged, for levels outside 1 to 3, reversed ranges, multiples and capacities that would
    // divide by zero, values beyond the bounds above, and draws of the costs or of the routes that
    // never pass.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

// Gives the question a route drawn with a section count in sectionCounts and the answers it asks for;
// false, with the question left as it was, when no route of mostRoutes splits.
bool makeQuestion(Question &question, std::pair<quint32, quint32> sectionCounts, Core::Tests::RandomSource &random);

} // namespace Tests::Reasoning::FuelTruck
