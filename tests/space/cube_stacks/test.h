#pragma once

#include "core/tests/kind.h"

namespace Tests::Space::CubeStacks {

// Three pictures of a board of cube stacks, turned about the vertical axis: the one showing the mirror
// image of the others is to be picked. Reads no parameter.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "f14957ea-5fef-4641-ae12-418aa80176ce";

    Test() = default;
    ~Test() override = default;

    // Null, logged, for a variant of no question.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Space::CubeStacks
