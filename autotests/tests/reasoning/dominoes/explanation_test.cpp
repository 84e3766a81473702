// The explanations shown once a question is completed: how the grid is read, the law, and how the
// missing domino follows from its line, on hand-written complete grids.
#include <QTest>

#include "support/unexpected_warnings.h"
#include "grid_text.h"
#include "tests/reasoning/dominoes/explanation.h"
#include "tests/reasoning/dominoes/reading_direction.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::Dominoes;

namespace {

// The trailing space matters: the law is appended straight after this sentence, on the same line
// of the expected text.
const QString rows = u"Read each row from left to right. "_s;
// In the first row 5/2 becomes 1/5, because 5 + 3 = 8 wraps to 1 while 2 + 3 stays 5.
const QString added3 = u"5/2 1/5 4/1 0/4 | 0/0 3/3 6/6 2/2 | 1/3 4/6 0/2 3/5"_s;
// Ends with a line break because the working for the missing domino starts on a line of its own.
// The mirror has no such working, so its expected text stops without one.
const QString added3Law = u"Add 3 to each half, with values cycling from 0 to 6.\n"_s;
const QString interleaved2 = u"3/5 1/1 3/3 3/3 | 0/0 6/2 0/5 1/4 | 4/1 2/2 4/6 4/4"_s;
const QString interleaved2Law
    = u"Use two interleaved sequences. From the first to the third domino, keep the top value "
      "and subtract 2 from the bottom. From the second to the fourth, add 2 to each half. "
      "Values cycle from 0 to 6.\n"_s;
const QString summed = u"1/2 3/4 4/6 0/3 | 0/0 1/1 1/1 2/2 | 5/6 6/5 4/4 3/2"_s;
const QString summedLaw
    = u"Each domino is the sum of the previous two, half by half, with values cycling from 0 to 6.\n"_s;

} // namespace

class ExplanationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void explains_data()
    {
        // The grids are complete: the cell at row and column is the one taken as missing, and its
        // value must come back as the result of the arithmetic shown.
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<quint32>("row");
        QTest::addColumn<quint32>("column");
        QTest::addColumn<QString>("text");
        // The first domino of a line goes back from the next one.
        QTest::newRow("add, first") << false << 2 << 3 << added3 << 0u << 0u
                                    << rows + added3Law + u"Missing domino:\n1 − 3 → 5 (top)\n5 − 3 → 2 (bottom)."_s;
        // With a domino before it, the missing one is worked out forwards: 3/3 on its left gives
        // 6/6.
        QTest::newRow("add, inner") << false << 2 << 3 << added3 << 1u << 2u
                                    << rows + added3Law + u"Missing domino:\n3 + 3 → 6 (top)\n3 + 3 → 6 (bottom)."_s;
        // The halves cross over: the top 4 comes from the bottom 3 of 1/3, and the bottom 2 from
        // its top 1.
        QTest::newRow("add then swap, last")
            << false << 4 << 1 << u"1/2 3/2 3/4 5/4 | 0/0 1/1 2/2 3/3 | 6/1 2/0 1/3 4/2"_s << 2u << 3u
            << rows
                + u"Add 1 to each half, then swap the top and bottom values. Values cycle from 0 to 6.\n"
                  "Missing domino:\n3 + 1 → 4 (top)\n1 + 1 → 2 (bottom)."_s;
        // Going back undoes the law, so a subtraction is shown as an addition: 6/4 below gives
        // 0/5, since 6 + 1 wraps to 0.
        QTest::newRow("subtract, vertical, first")
            << true << 3 << 1 << u"3/3 0/5 4/0 6/1 | 2/2 6/4 3/6 5/0 | 1/1 5/3 2/5 4/6"_s << 0u << 1u
            << u"Read each column from top to bottom. Subtract 1 from each half, with values cycling from 0 to 6.\n"
               "Missing domino:\n6 + 1 → 0 (top)\n4 + 1 → 5 (bottom)."_s;
        // The second domino is drawn from the fourth, two places on, and not from its neighbours:
        // 1/4 less 2 is 6/2.
        QTest::newRow("interleaved, second")
            << false << 6 << 2 << interleaved2 << 1u << 1u
            << rows + interleaved2Law + u"Missing domino:\n1 − 2 → 6 (top)\n4 − 2 → 2 (bottom)."_s;
        QTest::newRow("interleaved, fourth")
            << false << 6 << 2 << interleaved2 << 2u << 3u
            << rows + interleaved2Law + u"Missing domino:\n2 + 2 → 4 (top)\n2 + 2 → 4 (bottom)."_s;
        // A half the law leaves alone is reported as unchanged instead of as a sum. The bottom
        // comes back from the third domino: 6 + 2 = 8 wraps to 1.
        QTest::newRow("interleaved, first")
            << false << 6 << 2 << interleaved2 << 2u << 0u
            << rows + interleaved2Law + u"Missing domino:\n4 (top, unchanged)\n6 + 2 → 1 (bottom)."_s;
        QTest::newRow("interleaved, third")
            << false << 6 << 2 << interleaved2 << 0u << 2u
            << rows + interleaved2Law + u"Missing domino:\n3 (top, unchanged)\n5 − 2 → 3 (bottom)."_s;
        // Both halves wrap here: 3 + 4 = 7 gives 0 and 4 + 6 = 10 gives 3.
        QTest::newRow("sum, last") << false << 7 << -1 << summed << 0u << 3u
                                   << rows + summedLaw + u"Missing domino:\n3 + 4 → 0 (top)\n4 + 6 → 3 (bottom)."_s;
        // Before the two others, the missing domino is the third less the other one.
        QTest::newRow("sum, first") << false << 7 << -1 << summed << 2u << 0u
                                    << rows + summedLaw + u"Missing domino:\n4 − 6 → 5 (top)\n4 − 5 → 6 (bottom)."_s;
        QTest::newRow("sum, second") << false << 7 << -1 << summed << 1u << 1u
                                     << rows + summedLaw + u"Missing domino:\n1 − 0 → 1 (top)\n1 − 0 → 1 (bottom)."_s;
        QTest::newRow("mirror") << false << 1 << -1 << u"1/2 3/4 3/4 1/2 | 0/0 5/6 5/6 0/0 | 2/1 4/4 4/4 2/1"_s << 0u
                                << 0u << rows + u"Mirror the dominoes across the central axis."_s;
        // In a grid of 3 rows by 4 columns the cell opposite (0, 1) is (2, 2), which holds 4/3;
        // swapped, it gives 3/4.
        QTest::newRow("rotation")
            << true << 8 << -1 << u"1/2 3/4 5/6 0/1 | 2/3 4/5 5/4 3/2 | 1/0 6/5 4/3 2/1"_s << 0u << 1u
            << u"Rotate the grid by 180°. Each domino matches the opposite domino with its halves "
               "swapped.\nMissing domino: opposite 4/3 → 3 (top), 4 (bottom)."_s;
    }

    void explains()
    {
        QFETCH(bool, vertical);
        QFETCH(int, id);
        QFETCH(int, parameter);
        QFETCH(QString, grid);
        QFETCH(quint32, row);
        QFETCH(quint32, column);
        QFETCH(QString, text);
        const HorizontalReading horizontally;
        const VerticalReading vertically;
        // The cast gives both branches the common base type, without which the conditional would
        // not compile. The result is bound by reference, so the two readings must outlive it.
        const ReadingDirection &direction = vertical ? static_cast<const ReadingDirection &>(vertically) : horizontally;
        // The law is dereferenced without a check, so the id and parameter of a row have to exist
        // in the bank. The temporary holding it lives until the comparison is over.
        QCOMPARE(
            explanation(direction, *DominoChecks::lawOf(id, parameter), DominoChecks::gridOf(grid), { row, column }),
            text);
    }

    void drawsDominoes()
    {
        QCOMPARE(dominoImageUrl({ 6, 1 }),
            QUrl(u"image://shapes/domino?penColor=black&brushColor=black&topNumber=6&bottomNumber=1"_s));
        // A domino built from nothing has -1 in both halves, which is how the blank cell is
        // written in its image address.
        QCOMPARE(dominoImageUrl({}).query(), u"penColor=black&brushColor=black&topNumber=-1&bottomNumber=-1"_s);
    }
};

// Text and addresses are compared without drawing anything, so no graphical application is needed.
QTEST_GUILESS_MAIN(ExplanationTest)
#include "explanation_test.moc"
