/*
 * Builds boards of colour words from seeded random sources and reads each word back from its
 * markup to compare its name with its ink. Whether a word is right depends on the board's mode: it
 * asks either for the words whose ink matches their name or for the others. Drawing is checked
 * over many seeds and sizes, and scoring on one default-sized board in both modes, with words
 * checked directly rather than by clicks.
 */
#include "tests/attention/interrupted_symbol_counting/color_word_board.h"

#include <memory>
#include <set>

#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/tests/random_source.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
namespace Board = Tests::Attention::InterruptedSymbolCounting::ColorWordBoard;
using Core::Answers::CheckableAnswer;

namespace {

// One word as read back from the board: the colour it names, the ink as lower-case #rrggbb, and
// whether selecting it is right.
struct Word
{
    QString name;
    QString ink;
    bool right;
};

// The casts are unchecked and hold because the board consists of checkable answers around textual
// ones. Text of another form gives empty captures, which the drawing test catches by its check for
// an empty name.
Word wordOf(const Core::Answers::Answer *answer)
{
    const auto *child = static_cast<const Core::Answers::TextualAnswer *>(
        static_cast<const CheckableAnswer *>(answer)->childAnswer());
    static const QRegularExpression pattern(u"^<b><font color=\"(#[0-9a-f]{6})\">(\\w+)</font></b>$"_s);
    const QRegularExpressionMatch match = pattern.match(child->text());
    return { match.captured(2), match.captured(1), child->verified() };
}

// Finds the colour by its name and compares its value with the ink. A name outside the board's
// colours counts as not matching.
bool matches(const Word &word)
{
    for (int color = 0; color < Board::colorCount; ++color) {
        if (Board::colorName(color) == word.name)
            return Board::colorValue(color).name() == word.ink;
    }
    return false;
}

// Checks the first hits words to select and the first falseAlarms of the others.
void select(Core::Answers::CompositeAnswer *board, int hits, int falseAlarms)
{
    for (Core::Answers::Answer *answer : board->answers()) {
        auto *word = static_cast<CheckableAnswer *>(answer);
        // The reference picks one of the two by-value parameters, so the decrement below uses up
        // the budget of that sort of word.
        int &left = word->childAnswer()->verified() ? hits : falseAlarms;
        if (left > 0) {
            word->setCheckState(Qt::Checked);
            --left;
        }
    }
}

} // namespace

class ColorWordBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void drawsTheWordsAndInks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("colors");
        QTest::addColumn<int>("matching");
        QTest::newRow("default") << 4 << 3 << 3 << 6;
        // Six cells for six colours: each name appears exactly once. Four of the six match here,
        // while the other rows match half of their cells.
        QTest::newRow("no random cell") << 2 << 3 << 6 << 4;
        QTest::newRow("smallest") << 2 << 2 << 2 << 2;
        QTest::newRow("largest") << 6 << 4 << 6 << 12;
        QTest::newRow("many colours on few cells") << 2 << 4 << 6 << 4;
    }

    // Over many seeds: rows × columns words of exactly the board's colours, each the name of one word
    // at least, as many matching as the rule gives, and the right words those the question asks for.
    void drawsTheWordsAndInks()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, colors);
        QFETCH(int, matching);
        for (quint64 seed = 1; seed <= 40; ++seed) {
            for (const bool selectMatching : { true, false }) {
                Core::Tests::RandomSource random(seed);
                // The test owns the board that make() returns.
                const std::unique_ptr<Core::Answers::CompositeAnswer> board(
                    Board::make(rows, columns, colors, selectMatching, random));
                QCOMPARE(board->answers().size(), rows * columns);
                QCOMPARE(board->selectionPolicy(), Core::Answers::CompositeAnswer::MultipleChoice);
                QCOMPARE(board->landscapeMaximumColumns, columns);
                QCOMPARE(board->portraitMaximumColumns, columns);
                QCOMPARE(board->landscapeFlow, 0);
                QVERIFY(board->fillColumns);
                std::set<QString> names;
                std::set<QString> inks;
                int matched = 0;
                for (const Core::Answers::Answer *answer : board->answers()) {
                    const Word word = wordOf(answer);
                    QVERIFY(!word.name.isEmpty());
                    names.insert(word.name);
                    inks.insert(word.ink);
                    matched += matches(word) ? 1 : 0;
                    // When the matching words are asked for, right equals matching; otherwise it
                    // is the opposite.
                    QCOMPARE(word.right, matches(word) == selectMatching);
                }
                QCOMPARE(int(names.size()), colors);
                // Names must cover the colours exactly, but inks may be fewer, since a colour can
                // be named without being used as ink.
                QVERIFY(int(inks.size()) <= colors);
                QCOMPARE(matched, matching);
            }
        }
    }

    void scoresTheSelection_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("falseAlarms");
        QTest::addColumn<int>("score");
        // The default board: six words to select and six others.
        QTest::newRow("untouched") << 0 << 0 << 0;
        QTest::newRow("exactly the words") << 6 << 0 << 25;
        QTest::newRow("every word") << 6 << 6 << 0;
        // The rows fit 25 × (hits - false alarms) / 6, rounded and not below 0: (5 - 1) gives
        // 16.67, so 17; 3 gives 12.5, so 13; and (1 - 4) gives -12.5, so 0.
        QTest::newRow("rounded up") << 5 << 1 << 17;
        QTest::newRow("half up") << 3 << 0 << 13;
        QTest::newRow("negative") << 1 << 4 << 0;
        QTest::newRow("others only") << 0 << 6 << 0;
    }

    void scoresTheSelection()
    {
        QFETCH(int, hits);
        QFETCH(int, falseAlarms);
        QFETCH(int, score);
        // Six of the twelve words match, so both modes have six words to select and the same
        // scores apply.
        for (const bool selectMatching : { true, false }) {
            Core::Tests::RandomSource random(8);
            const std::unique_ptr<Core::Answers::CompositeAnswer> board(Board::make(4, 3, 3, selectMatching, random));
            select(board.get(), hits, falseAlarms);
            QCOMPARE(Board::score(board.get()), score);
        }
    }
};

QTEST_MAIN(ColorWordBoardTest)
#include "color_word_board_test.moc"
