#pragma once

#include <cstddef>
#include <vector>

#include "tests/attention/common/sequence_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::DigitNBack {

class Question final : public SequenceQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    struct Timing
    {
        qint64 digitMs;
        qint64 answerMs;
    };

    // The first question gets an empty previous series and draws n digits before its own; n is at
    // least 1 and, for a later question, at most the length of the previous series.
    Question(std::size_t n, Timing timing, Core::Tests::RandomSource &random, std::vector<int> previousDigits);
    ~Question() override = default;

    // The items of the series so far, this question's last.
    std::size_t seriesLength() const;

    const std::vector<int> &digits() const;

private:
    std::vector<int> m_digits;
};

} // namespace Tests::Attention::DigitNBack
