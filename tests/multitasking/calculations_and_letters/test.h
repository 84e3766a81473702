#pragma once

#include <QString>

#include "core/tests/kind.h"

namespace Tests::Multitasking::CalculationsAndLetters {

// Memory under load: a timed calculation, a letter, another calculation, another letter, and so on, then
// the letters to tick in the order they came, among decoys. The pairs grow from "calculation_count_range"'s
// minimum at the first question towards its maximum over the test.
class Test final : public Core::Tests::Kind<Test>
{
public:
    static constexpr char Uuid[] = "277e68b0-668e-46a2-91a9-75dcb6e04034";
    static constexpr int alphabetSize = 26;

    // Null, logged, for no question, a reversed range, a display time of nothing or beyond what a timer
    // holds, a negative number of decoys, or more letters and decoys than the alphabet holds.
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    // The number of pairs of the question after that many, of questions in all: from minimum at the first
    // towards maximum, rounded to the nearest.
    static quint64 pairCount(quint32 minimum, quint32 maximum, std::size_t previous, quint32 questions);
};

} // namespace Tests::Multitasking::CalculationsAndLetters
