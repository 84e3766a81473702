#pragma once

#include <cstddef>
#include <vector>

#include <QUuid>

#include "core/tests/test.h"

namespace TestSupport {

// A test kind of sums of two digits, a single choice between the sum and a wrong value. A question
// completes when it is left and lets the user go on; with a question time it comes in a timed question.
// It records what the engine asks of it.
class SumKind final : public Core::Tests::Test
{
public:
    explicit SumKind(QUuid uuid);

    QUuid uuid() const override;
    int canGenerateAhead() const override;
    Core::Questions::Question *generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    int generateAhead = -1;
    // 0: every draw gives a question; n > 0: n empty draws before each question; negative: none ever.
    int failingDraws = 0;
    qint64 questionTime = 0;
    // Questions without a choice, as a kind whose variant leaves nothing to answer makes them.
    bool nothingToAnswer = false;
    int calls = 0;
    std::vector<const Models::TestVariant *> variants;
    std::vector<std::size_t> previousCounts;

private:
    const QUuid m_uuid;
};

} // namespace TestSupport
