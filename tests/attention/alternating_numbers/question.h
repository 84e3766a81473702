#pragma once

#include "tests/attention/alternating_words/alternating_property_sequences_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::AlternatingNumbers {

// Three-digit numbers, as many even as odd or one more of either, scattered over the grid: the chain
// alternates between even and odd numbers, each parity in increasing order.
class Question final : public AlternatingPropertySequencesQuestion<quint32>
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    // count is within 1 and the grid's cells.
    Question(std::size_t count, Core::Tests::RandomSource &random);
    ~Question() override = default;

    bool hasFirstProperty(const quint32 &value) const override;
    bool hasSecondProperty(const quint32 &value) const override;
    bool comesAfter(const quint32 &a, const quint32 &b) const override;
    QString elementText(const quint32 &value) const override;
    QString hintText(const quint32 &value) const override;
};

} // namespace Tests::Attention::AlternatingNumbers
