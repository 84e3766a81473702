#pragma once

#include "core/tests/kind.h"

namespace Tests::Attention::AlternatingWords {

// Alternating words: words of two lexicon categories over a grid, to click in one chain that alternates
// between the categories, each in alphabetical order. The chains grow from 8 words at the first
// question to 13 at the last.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "952f9eed-e581-44c2-804c-1d7725709ed8";

    Test();
    ~Test() override = default;

    // The words of the question after previousCount others of questionsMaximum.
    static std::size_t wordCount(std::size_t previousCount, quint32 questionsMaximum);

    // Null, logged, when the lexicon cannot give the words.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Attention::AlternatingWords
