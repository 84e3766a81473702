#pragma once

#include "core/tests/kind.h"

namespace Tests::Space::CubeFolding {

// The flat net of a cube whose faces carry dots, and several cubes seen from the corner of their Front,
// Top and Right faces: the one the net folds into is to be picked. The first three wrong cubes are the
// right one with patterns swapped, turned and mirrored on their visible faces.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "3c4adde6-a671-4a19-9b67-841325aaffae";
    static constexpr int fewestAnswers = 4;
    static constexpr int mostAnswers = 8;
    // Draws of the cubes after which a question is given up: every one ends within a few.
    static constexpr int mostAttempts = 100;

    Test() = default;
    ~Test() override = default;

    // Null, logged, for an answer count outside fewestAnswers to mostAnswers. Every face carries dots,
    // whatever the variant's face filling says.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::CubeFolding
