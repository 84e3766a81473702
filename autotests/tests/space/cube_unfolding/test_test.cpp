/*
 * Checks the cube unfolding kind from the parameters of a variant to the corrected answer.
 * initTestCase prepares two kinds: one that found no symbols and one from the registered packs,
 * which nearly all tests use. A test passes a seed and parameters to a KindRunner, takes the
 * PuzzleAnswer out of the drawn question and checks its puzzle, or types numbers into it and
 * completes it. Throughout, a placement gives for each symbol the cell it lies on, counted from 0,
 * while the typed texts count from 1. The geometry functions serve as the judge of whether a
 * placement reproduces the views.
 */
#include "tests/space/cube_unfolding/test.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "core/questions/statements_answers_question.h"
#include "support/candidate.h"
#include "support/kind_environment.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/space/cube_unfolding/puzzle_answer.h"
#include "tests/space/cube_unfolding/symbols.h"

using namespace Qt::StringLiterals;
using namespace Tests::Space::CubeUnfolding;
using TestSupport::KindRunner;

namespace {

// A null question passes through as null, because qobject_cast accepts it; a question or an answer
// of another type gives null too.
PuzzleAnswer *answerOf(Core::Questions::Question *question)
{
    const auto *asked = qobject_cast<Core::Questions::StatementsAnswersQuestion *>(question);
    return asked ? qobject_cast<PuzzleAnswer *>(asked->answer()) : nullptr;
}

// Builds the four parameters that the kind reads. Leaving out the shape with {} gives an empty
// string, which asks for no particular net.
QVariantMap parameters(const QString &imageType, const QString &range, const QString &shape, bool anchored)
{
    return { { u"image_type"_s, imageType }, { u"cube_count_range"_s, range }, { u"pattern_shape"_s, shape },
        { u"check_first_face"_s, anchored } };
}

// Enters a placement as a candidate would, through setInput, so the rules for input apply. A cell
// of 2 is typed as "3", and a negative cell clears the field.
void type(PuzzleAnswer &answer, const Arrangement &cells)
{
    for (int k = 0; k < 6; ++k)
        answer.setInput(k, cells[std::size_t(k)] < 0 ? QString() : QString::number(cells[std::size_t(k)] + 1));
}

// A placement that uses every number once and still misses a view.
Arrangement wrongPermutation(const Puzzle &puzzle)
{
    Arrangement cells { 0, 1, 2, 3, 4, 5 };
    // Tries the placements in lexicographic order and stops at the first one that fails a view.
    // The identity itself can be a solution, so it is tested like the others. The loop ends at the
    // latest after all 720 orders, when next_permutation returns false.
    while (firstUnmatchedView(puzzle, cells) == -1 && std::next_permutation(cells.begin(), cells.end())) { }
    return cells;
}

QList<QImage> symbolImages(const Puzzle &puzzle)
{
    QList<QImage> images;
    for (const Symbol &symbol : puzzle.symbols)
        images.append(symbol.image);
    return images;
}

QImage decoded(const QString &dataUrl)
{
    // Text without this prefix gives a null image, which then differs from any expected picture.
    // All decoded pictures are brought to one format, as comparing images of different formats
    // pixel by pixel would not be meaningful.
    const QString prefix = u"data:image/png;base64,"_s;
    if (!dataUrl.startsWith(prefix))
        return {};
    return QImage::fromData(QByteArray::fromBase64(dataUrl.mid(prefix.size()).toLatin1()), "PNG")
        .convertToFormat(QImage::Format_ARGB32);
}

// The symbol as the scene shows it, drawn on this thread.
QImage drawnHere(const Symbol &symbol, const QColor &colour)
{
    // Size and format repeat those of the symbol images, and the result is converted to the format
    // that decoded() returns, so the two can be compared for equality.
    QImage image(192, 192, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawSymbol(painter, symbol, colour, image.rect());
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CubeUnfoldingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the packs: a kind that finds no symbol at all, as it reads the folders at its first use.
        m_bare = std::make_unique<Test>();
        // This call is the first use of the bare kind and fixes its empty result. It has to come
        // before the packs are registered in the next line, or refusesTooFewSymbols would find
        // symbols after all.
        QVERIFY(m_bare->symbolSets().value(u"liberation_serif"_s).isEmpty());
        m_environment = std::make_unique<TestSupport::KindEnvironment>();
        QVERIFY(m_environment->packsRegistered());
        m_kind = dynamic_cast<Test *>(m_environment->find(Test::staticUuid()));
        QVERIFY(m_kind);
    }

    // Holds for every test and data row; the tests that expect a warning announce it before they
    // draw the question.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void growsTheViewCountOverTheInstance_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<int>>("counts");
        // The counts agree with a straight line from the first number to the second, with halves
        // rounded up: 2, 2.25, 2.5, 2.75 and 3 become 2, 2, 3, 3, 3. Numbers outside 2 to 3 are
        // clamped first, and a single question takes the first number.
        QTest::newRow("2;3 over 5") << u"2;3"_s << 5 << QList<int> { 2, 2, 3, 3, 3 };
        QTest::newRow("1;9 clamped") << u"1;9"_s << 3 << QList<int> { 2, 3, 3 };
        QTest::newRow("3;2 shrinks") << u"3;2"_s << 3 << QList<int> { 3, 3, 2 };
        QTest::newRow("one question") << u"2;3"_s << 1 << QList<int> { 2 };
    }

    void growsTheViewCountOverTheInstance()
    {
        QFETCH(QString, range);
        QFETCH(int, questions);
        QFETCH(QList<int>, counts);
        KindRunner runner(*m_kind, 3, parameters(u"futhark"_s, range, {}, false), quint32(questions));
        QList<int> drawn;
        for (Core::Questions::Question *question : runner.next(std::size_t(questions)))
            drawn.append(int(answerOf(question)->puzzle().views.size()));
        QCOMPARE(drawn, counts);
    }

    void drawsSolvablePuzzles_data()
    {
        QTest::addColumn<QVariantMap>("variant");
        QTest::newRow("letters, any net") << parameters(u"liberation_serif"_s, u"2;3"_s, {}, false);
        QTest::newRow("runes, cross, anchored") << parameters(u"futhark"_s, u"3;3"_s, u"t_cross"_s, true);
    }

    // Over many seeds: a net that folds, views that differ and together show exactly five symbols, and
    // the hidden solution right.
    void drawsSolvablePuzzles()
    {
        QFETCH(QVariantMap, variant);
        for (quint64 seed = 0; seed < 40; ++seed) {
            KindRunner runner(*m_kind, seed, variant, 4);
            for (Core::Questions::Question *question : runner.next(4)) {
                PuzzleAnswer *answer = answerOf(question);
                QVERIFY(answer);
                const Puzzle &puzzle = answer->puzzle();
                QVERIFY(foldNet(puzzle.cells));
                // Normalising a copy must change nothing, which shows that the puzzle's cells
                // already start at 0,0 and are sorted.
                Cells normalized = puzzle.cells;
                normalizeCells(normalized);
                QCOMPARE(canonicalKey(normalized), canonicalKey(puzzle.cells));
                QList<QList<int>> seen;
                QList<int> shown;
                for (qsizetype i = 0; i < puzzle.views.size(); ++i) {
                    const QList<int> visible = visibleSymbols(puzzle, i);
                    QCOMPARE(visible.size(), 3);
                    // Two views with the same three symbols would tell the candidate nothing new.
                    QVERIFY(!seen.contains(visible));
                    seen.append(visible);
                    for (const int k : visible) {
                        if (!shown.contains(k))
                            shown.append(k);
                    }
                }
                // One symbol is never seen. It can still be placed, because five placed symbols
                // leave exactly one number over.
                QCOMPARE(shown.size(), 5);
                QCOMPARE(firstUnmatchedView(puzzle, puzzle.arrangement), -1);
                // Nothing has been typed yet; a given first face alone must not make the answer
                // right.
                QVERIFY(!answer->verified());
                QCOMPARE(puzzle.anchored, variant.value(u"check_first_face"_s).toBool());
                // The given symbol is already filled in with its cell from the solution.
                if (puzzle.anchored)
                    QCOMPARE(answer->inputs()[std::size_t(puzzle.anchoredSymbol)],
                        puzzle.arrangement[std::size_t(puzzle.anchoredSymbol)]);
            }
        }
    }

    // The cross in any of its four turns: one row of three cells and a column of four.
    void drawsTheCrossWhenAskedExactly_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("alwaysCross");
        QTest::newRow("t_cross") << u"t_cross"_s << true;
        QTest::newRow("letter case differs") << u"T_cross"_s << false;
        QTest::newRow("trailing blank") << u"t_cross "_s << false;
    }

    void drawsTheCrossWhenAskedExactly()
    {
        QFETCH(QString, shape);
        QFETCH(bool, alwaysCross);
        // Takes a copy, as the cells are turned on the way. Each pass normalises, compares with
        // the cross, which is the last entry of cubeNets(), and then makes a quarter turn. The
        // turn leads to negative coordinates, (1,3) becomes (-3,1), so the comparison only works
        // after normalising again.
        auto isCross = [](Cells cells) {
            for (int turn = 0; turn < 4; ++turn) {
                normalizeCells(cells);
                if (cells == cubeNets().back())
                    return true;
                for (Cell &cell : cells)
                    cell = { -cell.y, cell.x };
            }
            return false;
        };
        // Any shape but the exact word leaves the choice of net open, and then at least one of the
        // 30 nets must not be the cross. The fixed seed keeps this outcome the same in each run.
        bool all = true;
        KindRunner runner(*m_kind, 5, parameters(u"futhark"_s, u"2;2"_s, shape, false), 30);
        for (Core::Questions::Question *question : runner.next(30))
            all = all && isCross(answerOf(question)->puzzle().cells);
        QCOMPARE(all, alwaysCross);
    }

    // A type that names no family found at start-up draws the letters, with the letters' very draws:
    // the type is never made into a path.
    void fallsBackOnTheLetters_data()
    {
        QTest::addColumn<QString>("imageType");
        QTest::newRow("no category of concrete symbols") << u"concrete"_s;
        QTest::newRow("unknown") << u"nowhere"_s;
        QTest::newRow("a path") << u"../icons/futhark"_s;
        QTest::newRow("absolute path") << u":/icons/futhark"_s;
        QTest::newRow("no family of that folder") << u"egyptian_hieroglyphs"_s;
        QTest::newRow("empty") << QString();
    }

    void fallsBackOnTheLetters()
    {
        QFETCH(QString, imageType);
        // Both runners have the same seed. Equal pictures and views over two questions show that
        // an unknown type neither changes a value nor uses up a random draw.
        KindRunner letters(*m_kind, 9, parameters(u"liberation_serif"_s, u"2;3"_s, {}, false), 2);
        KindRunner other(*m_kind, 9, parameters(imageType, u"2;3"_s, {}, false), 2);
        for (int i = 0; i < 2; ++i) {
            const Puzzle &expected = answerOf(letters.next())->puzzle();
            const Puzzle &drawn = answerOf(other.next())->puzzle();
            QCOMPARE(symbolImages(drawn), symbolImages(expected));
            QCOMPARE(drawn.views, expected.views);
        }
    }

    // Whatever the server sends, a question or a logged refusal, within a second.
    void survivesHostileVariants_data()
    {
        QTest::addColumn<QVariantMap>("variant");
        QTest::addColumn<int>("firstViews");
        QTest::addColumn<QStringList>("warnings");
        const QString notUnsigned = u"^The parameter \"cube_count_range\" of the .* is not a pair of unsigned"_s;
        // One pattern per parameter: a variant without any of them must log each one as not found.
        QStringList missing;
        for (const char *name : { "image_type", "cube_count_range", "pattern_shape", "check_first_face" })
            missing.append(u"^The parameter \"%1\" was not found"_s.arg(QLatin1StringView(name)));
        // Numbers that can be read are clamped without a warning: 0 rises to 2, and 4294967295,
        // the largest unsigned 32-bit number, falls to 3. Numbers that cannot be read as unsigned
        // are logged and lead to 2 views.
        QTest::newRow("zero range") << parameters(u"futhark"_s, u"0;0"_s, {}, false) << 2 << QStringList();
        QTest::newRow("negative range") << parameters(u"futhark"_s, u"-5;-1"_s, {}, false) << 2
                                        << QStringList { notUnsigned };
        QTest::newRow("huge range") << parameters(u"futhark"_s, u"4294967295;4294967295"_s, {}, false) << 3
                                    << QStringList();
        QTest::newRow("reversed range") << parameters(u"futhark"_s, u"3;2"_s, {}, false) << 3 << QStringList();
        // Logs two messages, one for the missing pair and one for the missing unsigned numbers;
        // both have to be announced.
        QTest::newRow("not a range") << parameters(u"futhark"_s, u"many"_s, {},
            false) << 2 << QStringList { u"^The parameter \"cube_count_range\" is not a pair"_s, notUnsigned };
        // A type of 100000 characters is merely an unknown family and takes the letters without a
        // warning.
        QTest::newRow("huge type") << parameters(QString(100000, u'x'), u"2;3"_s, u"t_cross"_s, true) << 2
                                   << QStringList();
        QTest::newRow("nothing") << QVariantMap {} << 2 << missing;
    }

    void survivesHostileVariants()
    {
        QFETCH(QVariantMap, variant);
        QFETCH(int, firstViews);
        QFETCH(QStringList, warnings);
        QElapsedTimer timer;
        // Started before the runner is built, so preparing the variant counts towards the limit as
        // well.
        timer.start();
        KindRunner runner(*m_kind, 1, variant, 3);
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Core::Questions::Question *question = runner.next();
        QVERIFY(question);
        QCOMPARE(answerOf(question)->puzzle().views.size(), firstViews);
        QCOMPARE_LT(timer.elapsed(), 1000);
    }

    void refusesTooFewSymbols()
    {
        KindRunner runner(*m_bare, 1, parameters(u"liberation_serif"_s, u"2;3"_s, {}, false), 3);
        // The text is compared as a whole, so the number of symbols found and the number needed
        // are both checked.
        QTest::ignoreMessage(QtWarningMsg, "Only 0 usable symbols for the cube faces, 6 needed: no question is made");
        QVERIFY(!runner.next());
    }

    void readsTypedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Each row types its text over a stored 2. Only a single digit from 1 to 6 or an empty
        // text replaces it; in the other rows the 2 stays.
        QTest::newRow("a number") << u"4"_s << u"4"_s;
        QTest::newRow("seven") << u"7"_s << u"2"_s;
        QTest::newRow("zero") << u"0"_s << u"2"_s;
        QTest::newRow("two digits") << u"12"_s << u"2"_s;
        QTest::newRow("a letter") << u"a"_s << u"2"_s;
        QTest::newRow("empty clears") << QString() << QString();
    }

    void readsTypedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        KindRunner runner(*m_kind, 2, parameters(u"futhark"_s, u"2;3"_s, {}, false), 1);
        PuzzleAnswer *answer = answerOf(runner.next());
        answer->setInput(0, u"2"_s);
        // Created after the first input, so it counts only what the text of the row causes.
        QSignalSpy inputs(answer, &PuzzleAnswer::inputsChanged);
        answer->setInput(0, text);
        QCOMPARE(answer->inputTexts().at(0), stored);
        // A refused text must not emit the signal: "7" leaves the 2 in place and the count at 0,
        // while "4" and the empty text give 1.
        QCOMPARE(inputs.size(), stored == u"2"_s ? 0 : 1);
        // Symbols are numbered 0 to 5. Indexes just outside on both sides are ignored and emit
        // nothing.
        answer->setInput(6, u"1"_s);
        answer->setInput(-1, u"1"_s);
        QCOMPARE(inputs.size(), stored == u"2"_s ? 0 : 1);
    }

    void keepsTheAnchoredSymbol()
    {
        KindRunner runner(*m_kind, 4, parameters(u"futhark"_s, u"2;3"_s, u"t_cross"_s, true), 1);
        PuzzleAnswer *answer = answerOf(runner.next());
        const int anchor = answer->anchoredSymbol();
        QVERIFY(anchor >= 0);
        // The number given at the start is not the candidate's own, so the answer does not count
        // as answered yet.
        QVERIFY(!answer->answered());
        const QString anchored = answer->inputTexts().at(anchor);
        // Picks a number that differs from the given one; otherwise an accepted change would go
        // unnoticed.
        answer->setInput(anchor, anchored == u"1"_s ? u"2"_s : u"1"_s);
        QCOMPARE(answer->inputTexts().at(anchor), anchored);
        QVERIFY(!answer->answered());
        // Any other symbol will do, and the remainder wraps from 5 to 0 to stay in range.
        answer->setInput((anchor + 1) % 6, u"3"_s);
        QVERIFY(answer->answered());
    }

    void explainsTheCorrection_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("right") << u"solution"_s
                               << u"Correct: your pattern reproduces all the views, including the orientation of "
                                  "the symbols."_s;
        QTest::newRow("two empty") << u"partial"_s
                                   << u"Your answer is incomplete. A compatible pattern is shown below."_s;
        QTest::newRow("a number twice") << u"twice"_s
                                        << u"Each number must be used exactly once. Several symbols were assigned "
                                           "to the same cell."_s;
        // Only a mark: which view is missed depends on the drawn puzzle, so the test builds the
        // full sentence itself.
        QTest::newRow("a view missed") << u"wrong"_s << u"view"_s;
    }

    void explainsTheCorrection()
    {
        QFETCH(QString, placement);
        QFETCH(QString, feedback);
        KindRunner runner(*m_kind, 8, parameters(u"liberation_serif"_s, u"3;3"_s, {}, false), 1);
        PuzzleAnswer *answer = answerOf(runner.next());
        const Puzzle &puzzle = answer->puzzle();
        // Starts from the hidden solution and spoils it as the row asks: two fields empty, two
        // symbols on the same cell, or a full permutation that fails a view.
        Arrangement typed = puzzle.arrangement;
        if (placement == u"partial"_s)
            typed[0] = typed[1] = -1;
        else if (placement == u"twice"_s)
            typed[0] = typed[1];
        else if (placement == u"wrong"_s)
            typed = wrongPermutation(puzzle);
        type(*answer, typed);
        // The correction must not be readable before the question is completed.
        QVERIFY(answer->correctionNumbers().isEmpty());
        QVERIFY(answer->userNetImage().isEmpty());
        QSignalSpy corrected(answer, &PuzzleAnswer::correctionChanged);
        answer->complete();
        QCOMPARE(corrected.size(), 1);
        if (feedback == u"view"_s)
            feedback = u"When folded, your pattern cannot reproduce view %1 with the symbols in the shown "
                       "orientations. Compare it with the compatible pattern below."_s.arg(
                           firstUnmatchedView(puzzle, typed) + 1);
        QCOMPARE(answer->feedback(), feedback);
        // More than one placement can fit the views, so in general the correction only has to
        // reproduce them. For the right and the incomplete answer it has to be the hidden solution
        // itself.
        QCOMPARE(firstUnmatchedView(puzzle, answer->correction()), -1);
        if (placement == u"solution"_s || placement == u"partial"_s)
            QCOMPARE(answer->correction(), puzzle.arrangement);
        QCOMPARE(answer->correctionNumbers().size(), 6);
        QVERIFY(answer->userNetImage().startsWith("data:image/png;base64,"_L1));
        // After completion the input is closed: clearing a field must leave the typed numbers as
        // they were.
        answer->setInput(0, QString());
        QCOMPARE(answer->inputs(), typed);
    }

    void makesThePicturesOfItsPuzzle_data() { drawsSolvablePuzzles_data(); }

    // The pictures are made on the thread pool, those of several answers at once: each symbol is the one
    // drawn here, every picture decodes, and answers of the same puzzles have the very same pictures.
    void makesThePicturesOfItsPuzzle()
    {
        QFETCH(QVariantMap, variant);
        const QColor colour = QColor::fromRgb(0x2f6fb2);
        KindRunner runner(*m_kind, 17, variant, 4);
        // All eight answers are built before the first picture is read, so their work on the pool
        // can overlap. The second list repeats each puzzle with the same colour to compare
        // against.
        std::vector<std::unique_ptr<PuzzleAnswer>> answers;
        std::vector<std::unique_ptr<PuzzleAnswer>> again;
        for (Core::Questions::Question *question : runner.next(4)) {
            answers.push_back(std::make_unique<PuzzleAnswer>(answerOf(question)->puzzle(), colour));
            again.push_back(std::make_unique<PuzzleAnswer>(answerOf(question)->puzzle(), colour));
        }
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const PuzzleAnswer &answer = *answers[i];
            const Puzzle &puzzle = answer.puzzle();
            QCOMPARE(answer.symbolImages().size(), 6);
            // Proves that drawing on a pool thread gives the same pixels as drawing on this one.
            for (qsizetype k = 0; k < 6; ++k)
                QCOMPARE(decoded(answer.symbolImages().at(k)), drawnHere(puzzle.symbols[std::size_t(k)], colour));
            QCOMPARE(answer.viewImages().size(), puzzle.views.size());
            for (const QString &view : answer.viewImages())
                QCOMPARE(decoded(view).size(), QSize(400, 400));
            QVERIFY(!decoded(answer.netImage()).isNull());
            // Compares the data URLs as text, which is stricter than comparing decoded pixels:
            // even the encoded bytes must agree.
            QCOMPARE(again[i]->symbolImages(), answer.symbolImages());
            QCOMPARE(again[i]->viewImages(), answer.viewImages());
            QCOMPARE(again[i]->netImage(), answer.netImage());
        }
    }

    void scoresRightAndWrongAnswers_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("score");
        QTest::newRow("right") << true << 1;
        QTest::newRow("wrong") << false << 0;
    }

    void scoresRightAndWrongAnswers()
    {
        QFETCH(bool, right);
        QFETCH(int, score);
        KindRunner runner(*m_kind, 6, parameters(u"futhark"_s, u"2;3"_s, {}, true), 2);
        for (Core::Questions::Question *question : runner.next(2)) {
            // Both helpers report whether they managed to answer, so a question left unanswered
            // cannot pass for a wrong one with score 0.
            QVERIFY(right ? TestSupport::Candidate::answerRightly(question)
                          : TestSupport::Candidate::answerWrongly(question));
            const auto result = TestSupport::Candidate::complete(question);
            QCOMPARE(result.score, score);
            QCOMPARE(question->maxScore(), 1U);
        }
    }

private:
    // Has found no symbols, and only refusesTooFewSymbols draws from it.
    std::unique_ptr<Test> m_bare;
    std::unique_ptr<TestSupport::KindEnvironment> m_environment;
    // Found in m_environment by initTestCase and not deleted here. The tests share it, so a test
    // must not change it in a way that affects the next.
    Test *m_kind = nullptr;
};

QTEST_MAIN(CubeUnfoldingTest)
#include "test_test.moc"
