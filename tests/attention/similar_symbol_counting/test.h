#pragma once

#include <vector>

#include "core/tests/kind.h"
#include "tests/attention/common/symbol_families.h"

namespace Tests::Attention::SimilarSymbolCounting {

// A reference picture above a long block of pictures of its family of look-alikes: the candidate
// types how many times the reference occurs. Two questions in a row never share a family when there
// are several.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "d9d26cde-a14b-4df2-b103-0c3684c95f09";
    static constexpr qsizetype picturesPerLine = 30;

    // The families of the test pack.
    Test();
    // The families of folder, one sub-folder of PNG files each.
    explicit Test(const QString &folder);
    ~Test() override = default;

    // The pack folder of the families, which the interrupted counting shares.
    static QString familiesFolder();
    const std::vector<SymbolFamily> &families() const;

    // Null, logged, when there is no family to draw from.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    const std::vector<SymbolFamily> m_families;
};

} // namespace Tests::Attention::SimilarSymbolCounting
