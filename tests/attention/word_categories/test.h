#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/tests/kind.h"

namespace Tests {
class FrenchLexicon;
}

namespace Tests::Attention::WordCategories {

struct Board;

// Word categories: one French word a question to put into one of a few unlabelled boxes, one box per
// category of the board, the candidate finding the categories and remembering which box is whose. A
// board lasts for a number of questions; the next one starts a new board.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "459981b3-b97f-4820-a686-c27eb6560528";
    // Lines that a box shows at most.
    static constexpr qint64 maximumWordsPerBox = 40;
    // Questions that share a board at most: more than any run has.
    static constexpr qint64 maximumBoardLength = 1000;

    Test();
    ~Test() override = default;

    int canGenerateAhead() const override;

    // Null, logged, when the parameters are out of range, no set of categories that share no word is
    // large enough, or the board leaves no category or word to draw.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    // Whether count categories of names exist of which no two, and none with itself, share a word.
    static bool hasCompatibleSet(const FrenchLexicon &lexicon, const std::vector<QString> &names, qint64 count);

private:
    static std::optional<Board> newBoard(
        const FrenchLexicon &lexicon, qint64 categoryCount, qint64 wordCount, Core::Tests::RandomSource &random);
};

} // namespace Tests::Attention::WordCategories
