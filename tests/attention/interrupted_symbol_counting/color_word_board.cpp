/*
 * Builds a shuffled board of colour words as check boxes and scores what was checked on it. make()
 * picks the board's colours, fixes the first cells, fills the rest and marks each answer as right
 * or not under the selection rule. score() reads those marks and the check states back, so it
 * needs neither the words nor their inks.
 */
#include "tests/attention/interrupted_symbol_counting/color_word_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/tests/random_source.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::InterruptedSymbolCounting::ColorWordBoard {

namespace {

// Word and ink, as colour indices.
using Cell = std::pair<int, int>;

// An index means the same colour here and in values, so both lists must keep one order.
constexpr std::array<const char *, colorCount> names {
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Blue"),
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Red"),
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Green"),
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Yellow"),
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Purple"),
    QT_TRANSLATE_NOOP("Tests::Attention::InterruptedSymbolCounting::Question", "Orange")
};
constexpr std::array<QRgb, colorCount> values { 0x0091d9, 0xdd1a20, 0x32cd32, 0xffbf13, 0x9900ff, 0xff9013 };

} // namespace

QString colorName(int color)
{
    // The table holds only the source texts; the lookup happens at each call.
    return QCoreApplication::translate(
        "Tests::Attention::InterruptedSymbolCounting::Question", names.at(std::size_t(color)));
}

QColor colorValue(int color)
{
    return QColor(values.at(std::size_t(color)));
}

Core::Answers::CompositeAnswer *make(
    int rows, int columns, int colors, bool selectMatching, Core::Tests::RandomSource &random)
{
    const int n = rows * columns;
    std::array<int, colorCount> palette { 0, 1, 2, 3, 4, 5 };
    // Shuffling first lets the first colors entries serve as a random choice of colours.
    random.shuffle(palette);

    std::vector<Cell> cells;
    for (int l = 0; l < colors; ++l) {
        // With 4 colours, words 0 and 1 keep their own ink while 2 takes 3 and 3 takes 2; with 2
        // colours both are crossed.
        const int ink = l < colors - 2 ? l : l == colors - 2 ? colors - 1 : colors - 2;
        cells.emplace_back(palette[std::size_t(l)], palette[std::size_t(ink)]);
    }
    // The matches already placed are deducted: 12 cells and 3 colours give 6 - 1 = 5 more. With 6
    // cells and 6 colours the difference is negative and becomes 0.
    const int extra = std::max(0, n / 2 - (colors - 2));
    for (int i = 0; i < n - colors; ++i) {
        const int word = random.uniformInt(0, colors - 1);
        // An offset from 1 to colors - 1 never leads back to the word's own index: with 3 colours,
        // word 2 and offset 1 give ink 0.
        const int ink = i < extra ? word : (word + random.uniformInt(1, colors - 1)) % colors;
        cells.emplace_back(palette[std::size_t(word)], palette[std::size_t(ink)]);
    }
    random.shuffle(cells);

    QList<Core::Answers::Answer *> words;
    for (const auto &[word, ink] : cells) {
        const QString text = u"<b><font color=\"%1\">%2</font></b>"_s.arg(colorValue(ink).name(), colorName(word));
        words.append(new Core::Answers::TextualAnswer(text, (word == ink) == selectMatching));
    }
    auto *board = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, words,
        Core::Answers::CompositeAnswer::MultipleChoice, 0);
    board->landscapeFlow = 0;
    board->portraitFlow = 0;
    board->fillColumns = true;
    board->landscapeMaximumColumns = columns;
    board->portraitMaximumColumns = columns;
    return board;
}

int score(const Core::Answers::CompositeAnswer *board)
{
    int targets = 0;
    int others = 0;
    int hits = 0;
    int falseAlarms = 0;
    for (const Core::Answers::Answer *answer : board->answers()) {
        // The cast holds because make() has the board wrap its words in checkable answers.
        const auto *word = static_cast<const Core::Answers::CheckableAnswer *>(answer);
        const bool checked = word->checkState() == Qt::Checked;
        if (word->childAnswer()->verified()) {
            ++targets;
            hits += checked ? 1 : 0;
        } else {
            ++others;
            falseAlarms += checked ? 1 : 0;
        }
    }
    // Every board holds at least two of each.
    if (targets == 0 || others == 0)
        return 0;
    // With 5 of 6 targets and 1 of 6 others checked, the share is (5/6 - 1/6) × 25, about 16.7, so
    // 17 points. Checking everything gives 0.
    const double share = (double(hits) / targets - double(falseAlarms) / others) * 25;
    return std::max(0, int(std::lround(share)));
}

} // namespace Tests::Attention::InterruptedSymbolCounting::ColorWordBoard
