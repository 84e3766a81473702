/*
 * Checks the counting of "x" symbols under a changing sign, from the random row to the scored
 * answer. SymbolSequence is tested directly for its draws and its rich text, while whole questions
 * come from a KindRunner with a fixed seed and are opened with countQuestion(). The expected
 * counts are checked against recount(), which works them out again from the symbols alone. Further
 * tests type counts into the input and compare the rows of two runners that differ only in what
 * their variants hold.
 */
#include "tests/attention/symbol_sequence_counting/test.h"

#include <QTest>

#include "core/answers/input_answer.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/common/symbol_sequence.h"
#include "tests/attention/symbol_sequence_counting/question.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SymbolSequence;
using Tests::Attention::SymbolSequenceCounting::Question;
using Tests::Attention::SymbolSequenceCounting::Test;
using TestSupport::KindRunner;

namespace {

// The count as a candidate makes it, reading the row from the left.
int recount(const QStringList &symbols)
{
    // The row starts with a positive sign, and a sign holds until the other one appears; repeating
    // the same sign changes nothing. For x / x x + x the count runs 1, 0, -1, 0.
    bool reversed = false;
    int count = 0;
    // An unknown symbol ends the count with the lowest int, a value no row of these lengths can
    // reach, so the comparison fails instead of passing over the symbol.
    for (const QString &symbol : symbols) {
        if (symbol == "/"_L1)
            reversed = true;
        else if (symbol == "+"_L1)
            reversed = false;
        else if (symbol == "x"_L1)
            count += reversed ? -1 : 1;
        else
            return std::numeric_limits<int>::min();
    }
    return count;
}

// Gives null for a question of another class.
Question *countQuestion(Core::Questions::Question *question)
{
    return dynamic_cast<Question *>(question);
}

} // namespace

class SymbolSequenceCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: the row is of the length of its place in the instance, its count is the
    // candidate's recount, and the text shows the same symbols forty to a line.
    void countsTheXWithTheSignOfTheLastSign()
    {
        for (quint64 seed = 1; seed <= 40; ++seed) {
            Test kind;
            KindRunner runner(kind, seed, QVariantMap {}, 12);
            const auto questions = runner.next(12);
            QCOMPARE(questions.size(), std::size_t(12));
            // The length depends on the place: the first ten questions have 80 to 119 symbols, the
            // eleventh and twelfth 160 to 199. Twelve questions are therefore the fewest that show
            // the longer rows twice.
            for (std::size_t i = 0; i < questions.size(); ++i) {
                const Question *question = countQuestion(questions[i]);
                QVERIFY(question);
                const qsizetype length = question->symbols().size();
                if (i < 10)
                    QVERIFY2(length >= 80 && length <= 119, qPrintable(QString::number(length)));
                else
                    QVERIFY2(length >= 160 && length <= 199, qPrintable(QString::number(length)));
                QCOMPARE(question->expectedCount(), recount(question->symbols()));
                // Exactly one answer is accepted, the count in plain decimal digits, with a minus
                // sign when it is negative.
                QCOMPARE(
                    question->input()->trueAnswers(), QStringList { QString::number(recount(question->symbols())) });
                // Holds before anything is typed, so the candidate may pass on without an answer.
                QVERIFY(question->userCanGoToNext());
                QCOMPARE(question->sizingPolicy(), Core::Questions::Question::Fit);
            }
        }
    }

    // Each symbol costs one draw for "/" and two otherwise, nothing else is drawn, and the draws fall
    // as ten in a hundred.
    void drawsEachSymbolFromOneOrTwoPercentages()
    {
        Core::Tests::RandomSource random(77);
        // Same seed as the source above, so the expected row can be rebuilt draw by draw.
        Core::Tests::RandomSource twin(77);
        const SymbolSequence sequence = SymbolSequence::random(5000, random);
        QStringList expected;
        // The second draw happens only if the first did not give "/". Draws of 42 and 7 give "+",
        // draws of 42 and 60 give "x", and a first draw of 3 gives "/" at once. So "+" falls in
        // about 9 of 100 symbols and "x" in about 81.
        for (int i = 0; i < 5000; ++i)
            expected << (twin() % 100 <= 9 ? u"/"_s : twin() % 100 <= 9 ? u"+"_s : u"x"_s);
        QCOMPARE(sequence.symbols, expected);
        // Equal next values show that the sequence used up no further draws.
        QCOMPARE(random(), twin());
        QCOMPARE(sequence.expectedCount, recount(expected));
        QVERIFY(!sequence.images);
        // About 500 are expected of 5000; the bounds are wide, and with a fixed seed the outcome
        // is the same on each run.
        const qsizetype slashes = expected.count(u"/"_s);
        QVERIFY2(slashes > 400 && slashes < 600, qPrintable(QString::number(slashes)));

        // A negative length must give an empty row without drawing, so this source has to continue
        // like a fresh one of the same seed.
        Core::Tests::RandomSource untouched(77);
        QVERIFY(SymbolSequence::random(0, random).symbols.isEmpty());
        QVERIFY(SymbolSequence::random(-4, untouched).symbols.isEmpty());
        QCOMPARE(untouched(), Core::Tests::RandomSource(77)());
    }

    void showsTheSymbolsAsRichText_data()
    {
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<bool>("images");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << QStringList {} << false << 40 << QString();
        QTest::newRow("one") << QStringList { u"x"_s } << false << 40 << u"x"_s;
        // A break takes the place of the space between two symbols, so no line ends in a space.
        QTest::newRow("a line break after two")
            << QStringList { u"x"_s, u"/"_s, u"x"_s } << false << 2 << u"x /<br>x"_s;
        // The row ends exactly where a line is full, and no break may follow the last symbol.
        QTest::newRow("no trailing break") << QStringList { u"x"_s, u"+"_s } << false << 2 << u"x +"_s;
        QTest::newRow("one a line") << QStringList { u"x"_s, u"x"_s, u"/"_s } << false << 1 << u"x<br>x<br>/"_s;
        // Only a path starting with ":/" gains the prefix; one that already has "qrc:" and a
        // relative one stay as they are.
        QTest::newRow("a pack path gains qrc")
            << QStringList { u":/a/b.png"_s, u"qrc:/c.png"_s, u"d.png"_s } << true << 2
            << u"<img src='qrc:/a/b.png' /> <img src='qrc:/c.png' /><br><img src='d.png' />"_s;
        // The same kind of path is left as text when the sequence does not hold images.
        QTest::newRow("a text symbol is no path") << QStringList { u":/a.png"_s } << false << 3 << u":/a.png"_s;
    }

    void showsTheSymbolsAsRichText()
    {
        QFETCH(QStringList, symbols);
        QFETCH(bool, images);
        QFETCH(int, perLine);
        QFETCH(QString, html);
        // Filled by hand without any draw, because toHtml() is checked on the symbols and the
        // images flag alone.
        SymbolSequence sequence;
        sequence.symbols = symbols;
        sequence.images = images;
        QCOMPARE(sequence.toHtml(perLine), html);
    }

    // Eighty symbols forty to a line: two lines of 39 spaces each.
    void cutsTheRowIntoLinesOfForty()
    {
        SymbolSequence sequence;
        sequence.symbols = QStringList(80, u"x"_s);
        // Forty symbols have 39 gaps between them, and the break stands for the gap between the
        // lines.
        const QStringList lines = sequence.toHtml(40).split(u"<br>"_s);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QCOMPARE(line.count(u' '), 39);
        // Exactly one full line: a break here would leave an empty line below it.
        sequence.symbols.resize(40);
        QVERIFY(!sequence.toHtml(40).contains(u"<br>"_s));
    }

    void scoresTheTypedCount_data()
    {
        // The typed text is the right count plus the offset, followed by the suffix: a count of 12
        // with offset 1 is typed as "13", with the suffix as "12a".
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << 0 << QString() << 1;
        QTest::newRow("one too many") << 1 << QString() << 0;
        QTest::newRow("one too few") << -1 << QString() << 0;
        // The number itself is right, so this row shows that digits followed by a letter are not
        // read as the number.
        QTest::newRow("with a letter") << 0 << u"a"_s << 0;
    }

    void scoresTheTypedCount()
    {
        QFETCH(int, offset);
        QFETCH(QString, suffix);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 5, QVariantMap {}, 20);
        // Remembers whether a negative count came up among the twenty questions; without one, the
        // typed minus sign would go untested.
        bool negative = false;
        for (Core::Questions::Question *generated : runner.next(20)) {
            Question *question = countQuestion(generated);
            negative = negative || question->expectedCount() < 0;
            question->input()->setUserInput(QString::number(question->expectedCount() + offset) + suffix);
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(result.maxScore, 1U);
        }
        // A negative count is typed with its minus sign.
        QVERIFY(negative);
    }

    // The kind reads no parameter: whatever the variant holds, the same seed gives the same rows.
    void ignoresWhatTheVariantHolds_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::newRow("negative") << QVariantMap { { u"length"_s, -5 } } << 3;
        // Too large for a 64-bit integer, so any attempt to read it as one would fail.
        QTest::newRow("huge") << QVariantMap { { u"length"_s, u"99999999999999999999"_s } } << 3;
        QTest::newRow("reversed range") << QVariantMap { { u"range"_s, u"9;3"_s } } << 3;
        // A questions maximum of 0 must not stop the runner from giving the same three rows.
        QTest::newRow("no questions") << QVariantMap {} << 0;
    }

    void ignoresWhatTheVariantHolds()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        Test kind;
        // Both runners share the kind and the seed and are read in turn, so equal rows also show
        // that neither disturbs the draws of the other.
        KindRunner plain(kind, 9, QVariantMap {}, 3);
        KindRunner hostile(kind, 9, parameters, quint32(questions));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(countQuestion(hostile.next())->symbols(), countQuestion(plain.next())->symbols());
    }
};

QTEST_MAIN(SymbolSequenceCountingTest)
#include "test_test.moc"
