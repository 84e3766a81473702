#pragma once

#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Space::DicePattern {

// Dice patterns: a die of six symbols, and the same die rolled to fill in by dragging its missing faces
// onto it and turning them. Pictures in the first half of the instance, whose turn does not count, and
// letters in the second, whose turn does; fewer faces are laid as the questions go.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "eb9ab4d7-10d5-482a-9d8c-b07fa995fadb";

    // Reads the pictures of the test pack's images folder: the pack is registered before the bank makes
    // its kinds.
    Test();
    ~Test() override = default;

    const QStringList &imageNames() const;

    // Null, logged, for a variant of no question.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const QStringList m_imageNames;
};

} // namespace Tests::Space::DicePattern
