#pragma once

#include <QStringList>

#include "core/tests/kind.h"

namespace Tests::Space::Tangram {

// Tangram: ten lettered pieces and a matrix of their coloured copies; the candidate picks the matrix's
// composition among wrong ones of the same total ("answer_count" answers), or types how many cells
// show each piece ("answer_count" 0). Every question of an instance keeps the first one's pieces.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "2062e030-2ee6-46cf-98ed-1a801455139c";
    // Beyond it the matrix has no room in the scene.
    static constexpr qint64 widestMatrix = 10;

    // The pictures of the pack: it is registered before the bank makes its kinds.
    Test();
    explicit Test(QStringList pictures);
    ~Test() override = default;

    const QStringList &pictures() const;

    // Null, logged, for fewer pictures than pieces, a negative "answer_count", a "matrix_width" outside
    // 0 to widestMatrix, and pieces without the "3.png" picture.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const QStringList m_pictures;
};

} // namespace Tests::Space::Tangram
