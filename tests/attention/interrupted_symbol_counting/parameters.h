#pragma once

#include <QtGlobal>

namespace Models {
class TestVariant;
}

namespace Tests::Attention::InterruptedSymbolCounting {

// What a variant sets of a question, each value within its range.
struct Parameters
{
    bool similarSymbols = false;
    qint64 countingDurationMs = 20000;
    qint64 distractionDurationMs = 10000;
    qint64 answerDurationMs = 10000;
    int countingRows = 10;
    int countingColumns = 12;
    int distractionRows = 4;
    int distractionColumns = 3;
    int distractionColors = 3;

    // A value that is missing, not a positive 32-bit integer, takes its default; the others are
    // brought into their range, the colours' range depending on the size of the boards, so that every
    // variant makes questions.
    static Parameters read(const Models::TestVariant *variant);

    // The three counting phases, the two interruptions and the answer.
    qint64 questionDurationMs() const;
};

} // namespace Tests::Attention::InterruptedSymbolCounting
