#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <QColor>

#include "tests/attention/common/sequence_question.h"

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Attention::ColorNBack {

// The seven pairs of colours that are hard to tell apart, and their ten colours, each once, in the
// order of the pairs.
const std::array<std::array<QColor, 2>, 7> &colorFamilies();
std::span<const QColor> allColors();

class Question final : public SequenceQuestion
{
    Q_DISABLE_COPY_MOVE(Question)

public:
    struct Timing
    {
        qint64 colorMs;
        qint64 answerMs;
    };

    // The first question gets an empty previous series and draws n colours before its own, from the
    // pair family only when similarColors is set; family is 0 to 6, n at least 1 and, for a later
    // question, at most the length of the previous series.
    Question(std::size_t n, Timing timing, bool similarColors, Core::Tests::RandomSource &random,
        std::vector<QColor> previousColors, int family);
    ~Question() override = default;

    // The items of the series so far, this question's last.
    std::size_t seriesLength() const;

    const std::vector<QColor> &colors() const;
    int family() const;

private:
    std::vector<QColor> m_colors;
    const int m_family;
};

} // namespace Tests::Attention::ColorNBack
