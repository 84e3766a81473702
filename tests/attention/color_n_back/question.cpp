/*
 * Builds one step of a colour series: it takes over the colours shown so far, appends one drawn by
 * drawNBackItem, shows the new squares and asks whether the last one matches the colour n places
 * back. An empty series is first filled with n opening colours, so the first question has
 * something to compare with. The extended series stays in the question, from where the next one
 * can copy it.
 */
#include "tests/attention/color_n_back/question.h"

#include <algorithm>
#include <functional>

#include "core/tests/random_source.h"
#include "tests/attention/color_n_back/color_statement.h"
#include "tests/attention/common/n_back_draw.h"

namespace Tests::Attention::ColorNBack {

const std::array<std::array<QColor, 2>, 7> &colorFamilies()
{
    // QColor built from a plain RGB number ignores the alpha byte, so these colours are opaque.
    static const std::array<std::array<QColor, 2>, 7> families { {
        { QColor(0x6c92cf), QColor(0xfdfdfd) },
        { QColor(0x6c92cf), QColor(0xab897d) },
        { QColor(0x869399), QColor(0x49a34c) },
        { QColor(0xffc62e), QColor(0xffae57) },
        { QColor(0xde6e90), QColor(0xffc62e) },
        { QColor(0xf16353), QColor(0xde6e90) },
        { QColor(0x49a34c), QColor(0xd069d2) },
    } };
    return families;
}

std::span<const QColor> allColors()
{
    static const std::vector<QColor> colors = [] {
        std::vector<QColor> distinct;
        for (const auto &family : colorFamilies()) {
            for (const QColor &color : family) {
                // Neighbouring pairs share colours, and a colour listed twice would be drawn more
                // often from the pool. The fourteen entries leave ten.
                if (std::find(distinct.begin(), distinct.end(), color) == distinct.end())
                    distinct.push_back(color);
            }
        }
        return distinct;
    }();
    return colors;
}

Question::Question(std::size_t n, Timing timing, bool similarColors, Core::Tests::RandomSource &random,
    std::vector<QColor> previousColors, int family)
    : m_colors(std::move(previousColors))
    , m_family(family)
{
    if (m_colors.empty()) {
        for (std::size_t i = 0; i < n; ++i) {
            // With similarColors the opening colours all come from the one pair; otherwise each
            // picks its own pair. The colour appended below is drawn from all ten in both cases.
            const std::size_t pair = similarColors ? std::size_t(family) : random.uniformInt<std::size_t>(0, 6);
            m_colors.push_back(colorFamilies()[pair][random.uniformInt<std::size_t>(0, 1)]);
        }
    }
    // The first question shows the whole series, the later ones their own square.
    const std::size_t firstShown = m_colors.size() == n ? 0 : m_colors.size();
    // firstShown has to be computed before this append. With n = 2, the first question holds 2
    // colours, starts at 0 and shows 3 squares; the next holds 3, starts at 3 and shows one.
    m_colors.push_back(drawNBackItem<QColor>(m_colors, n, allColors(), std::equal_to<QColor>(), random));

    std::vector<Shown> squares;
    for (std::size_t i = firstShown; i < m_colors.size(); ++i)
        squares.push_back({ new ColorStatement(m_colors[i]), m_colors[i].name(), timing.colorMs });
    showInTurn(squares, true);
    // The new colour is already in the series, hence the extra 1: with 3 colours and n = 2, index
    // 2 is compared with index 0.
    askYesOrNo(m_colors.back() == m_colors[m_colors.size() - n - 1], timing.answerMs);
}

std::size_t Question::seriesLength() const
{
    return m_colors.size();
}

const std::vector<QColor> &Question::colors() const
{
    return m_colors;
}

int Question::family() const
{
    return m_family;
}

} // namespace Tests::Attention::ColorNBack
