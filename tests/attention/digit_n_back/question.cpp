/*
 * Builds one step of a digit series: it fills an empty series with n random digits, appends one
 * from drawNBackItem, shows the digits not yet seen and asks whether the last equals the one n
 * places back.
 */
#include "tests/attention/digit_n_back/question.h"

#include <array>
#include <functional>

#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "tests/attention/common/n_back_draw.h"

namespace Tests::Attention::DigitNBack {

namespace {

constexpr std::array<int, 9> pool { 1, 2, 3, 4, 5, 6, 7, 8, 9 };

} // namespace

Question::Question(std::size_t n, Timing timing, Core::Tests::RandomSource &random, std::vector<int> previousDigits)
    : m_digits(std::move(previousDigits))
{
    if (m_digits.empty()) {
        // These digits are drawn independently and may repeat; the rule of least shown items
        // applies only from the append below.
        for (std::size_t i = 0; i < n; ++i)
            m_digits.push_back(random.uniformInt(1, 9));
    }
    // The first question shows the whole series, the later ones their own digit.
    const std::size_t firstShown = m_digits.size() == n ? 0 : m_digits.size();
    // The item type is spelled out because it cannot be deduced through the conversion of a vector
    // or array to a span.
    m_digits.push_back(drawNBackItem<int>(m_digits, n, pool, std::equal_to<int>(), random));

    std::vector<Shown> digits;
    for (std::size_t i = firstShown; i < m_digits.size(); ++i) {
        const QString text = QString::number(m_digits[i]);
        digits.push_back({ new Core::Statements::TextualStatement(text, Core::Statements::TextualStatement::Huge), text,
            timing.digitMs });
    }
    showInTurn(digits, false);
    // After the append, n + 1 steps back from the end is the target: with 5 digits and n = 3,
    // index 4 is compared with index 1.
    askYesOrNo(m_digits.back() == m_digits[m_digits.size() - n - 1], timing.answerMs);
}

std::size_t Question::seriesLength() const
{
    return m_digits.size();
}

const std::vector<int> &Question::digits() const
{
    return m_digits;
}

} // namespace Tests::Attention::DigitNBack
