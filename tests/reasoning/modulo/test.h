#pragma once

#include "core/tests/kind.h"

namespace Tests::Reasoning::Modulo {

// Modulo: pieces of four signs to lay on a board of signs until it equals the target board. The
// number of pieces grows over the instance across "piece_count_range".
class Test final : public Core::Tests::Kind<Test>
{
    Q_DISABLE_COPY_MOVE(Test)

public:
    static constexpr char Uuid[] = "3dc65306-18d4-4e14-96f9-3c359934db35";
    // The rules board needs slots up to index 4; beyond the largest side the scene has no room.
    static constexpr qint64 minimumBoardSize = 5;
    static constexpr qint64 maximumBoardSize = 16;
    static constexpr quint32 maximumPieceCount = 12;

    Test() = default;
    ~Test() override = default;

    // From lo at the first question to hi at the last; lo throughout an instance of one question.
    static quint32 pieceCount(quint32 lo, quint32 hi, quint32 questions, std::size_t previousCount);

    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;
};

} // namespace Tests::Reasoning::Modulo
