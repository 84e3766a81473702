#pragma once

#include <QString>

#include "tests/verbal/common/line_file_kind.h"

namespace Tests::Verbal::Synonyms {

// A word of words.txt in the kind's folder of the test pack and four words to choose its synonym
// from; the same word may come again. The questions carry no timer of their own and the candidate
// moves freely between them.
class Test final : public LineFileKind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "b4148562-bf2a-4948-9ec0-29866bcf4474";

    // The word, its synonym and three wrong words; what a line holds beyond is not shown.
    static constexpr qsizetype partsShown = 5;

    // Reads the list of the test pack.
    Test();
    // Reads the list at path, split on ",". A line of fewer than five filled parts is skipped with a
    // warning.
    explicit Test(const QString &path);
    ~Test() override = default;

    // Null, logged, when the list is empty.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Verbal::Synonyms
