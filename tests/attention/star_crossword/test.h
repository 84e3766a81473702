#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>

#include "core/tests/kind.h"
#include "tests/attention/star_crossword/star.h"

namespace Tests {
class FrenchLexicon;
}

namespace Tests::Attention::StarCrossword {

// Star crossword: six words of seven letters that fill a six-pointed star, offered among three decoys,
// to place into their slots.
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "a62e436c-4961-4b92-94e8-2e642e115334";
    static constexpr std::size_t decoyCount = 3;
    // Fillings started over before the words are taken for unable to fill the star: the lexicon's
    // words need 25 on average and fewer than 200 over hundreds of seeds (odds of reaching the bound
    // near e^-40), while a list that cannot fill it would search forever.
    static constexpr int maximumRestarts = 1000;
    // Draws of a decoy already taken before giving up: as rare with three candidates as a
    // filling beyond the restarts above.
    static constexpr int maximumDecoyDraws = 1000;

    // The words of the slots, slot by slot, and the decoys, in the order they were drawn.
    struct Words
    {
        std::array<QString, Star::slotCount> solution;
        std::array<QString, decoyCount> decoys;
    };

    // With the lexicon's words; the first call of the lexicon is made here, while the bank loads.
    Test();
    // words are distinct, of seven capital letters each.
    explicit Test(std::vector<QString> words);
    ~Test() override = default;

    // The lexicon's ordinary words of seven letters without hyphen or apostrophe, capitals without
    // diacritics, in the order of a set hashed with seed 0.
    static std::vector<QString> wordsOf(const FrenchLexicon &lexicon);
    // A filling of the star and its decoys from the kind's words, or none when they give neither within
    // the bounds.
    std::optional<Words> drawWords(Core::Tests::RandomSource &random) const;

    const std::vector<QString> &words() const;

    // Null, logged, when the words fill no star or leave fewer than three decoys.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

private:
    std::vector<std::size_t> candidatesFor(
        std::size_t slot, const std::array<const QString *, Star::slotCount> &placed) const;

    const std::vector<QString> m_words;
    // For each letter index, the indices of the words with each letter there, in the words' order: the
    // words that agree with a placed word at a crossing, without reading every word.
    std::array<QHash<QChar, std::vector<std::size_t>>, WordSlot::length> m_byLetter;
};

} // namespace Tests::Attention::StarCrossword
