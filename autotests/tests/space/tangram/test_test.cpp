/*
 * Checks the tangram kind without opening a window. The question tests build a Test from a list of
 * picture paths, draw questions from it through a KindRunner with a fixed seed and two parameters,
 * then read the tiles and answers back through TangramReading. What the matrix holds is counted
 * afresh from its tiles and compared with what the answers claim. The composition helpers are also
 * called directly on small hand-written compositions, and bad input goes straight to generate,
 * which must warn and return null quickly.
 */
#include "tests/space/tangram/test.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "core/answers/input_answer.h"
#include "core/tests/random_source.h"
#include "misc/color_palette.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tangram_reading.h"
#include "tests/space/tangram/composition.h"

using namespace Qt::StringLiterals;
using Tests::Space::Tangram::Composition;
using Tests::Space::Tangram::Test;
using Tests::Space::Tangram::Tile;
using TestSupport::KindRunner;

namespace {

using Pairs = QList<std::pair<QChar, int>>;

// With withThree false the fourth path is numbered 99, so pictures(10, false) still holds ten
// paths and only the one ending in 3.png is missing.
QStringList pictures(int count, bool withThree = true)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(u":/pieces/piece%1.png"_s.arg(withThree || i != 3 ? i : 99));
    return paths;
}

// The values are QVariants rather than ints so that a refusal row can pass a number wider than an
// int.
QVariantMap parameters(const QVariant &answers, const QVariant &width)
{
    return { { u"answer_count"_s, answers }, { u"matrix_width"_s, width } };
}

// Keeps the pairs as given, zero counts and order included, since the tests depend on both.
Composition composition(const Pairs &pairs)
{
    Composition made;
    made.pairs = pairs;
    return made;
}

// Letter and count of each "3Q"-like word of a text.
QMap<QChar, int> counted(const QString &text)
{
    QMap<QChar, int> counts;
    // A composition text ends in a space, so splitting leaves an empty last word; back() needs a
    // non-empty one, hence SkipEmptyParts. In "3Q" the last character is the letter and the rest
    // the number.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        counts.insert(word.back(), word.chopped(1).toInt());
    return counts;
}

} // namespace

// There are no fields: each slot builds its own kind, runner and random source, so the slots can
// run alone or in any order.
class TangramTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Every question keeps the first one's ten pieces; every matrix cell copies one of them, in its
    // letter's colour, the letters coloured in the order met and ranked in matrix order.
    void laysTheMatrixFromTheFirstPieces()
    {
        Test kind(pictures(10));
        for (quint64 seed = 1; seed <= 20; ++seed) {
            // Width 6 gives 36 cells for ten letters, so letters are bound to repeat and ranks
            // above 0 get checked.
            KindRunner runner(kind, seed, parameters(4, 6), 5);
            const auto questions = runner.next(5);
            QCOMPARE(questions.size(), std::size_t(5));
            const auto &first = TangramReading::asked(questions[0])->referenceStatement()->tiles();
            QString letters;
            QHash<QChar, QString> images;
            // The reference pieces carry neither colour nor rank; an invalid colour and -1 mark
            // that, and only the matrix cells have real values.
            for (const Tile *piece : first) {
                letters += piece->letter();
                images.insert(piece->letter(), piece->imagePath());
                QVERIFY(!piece->color().isValid());
                QCOMPARE(piece->rank(), -1);
            }
            // Sorted only for the comparison: the letters may stand in any order, but each of the
            // ten must occur exactly once.
            std::sort(letters.begin(), letters.end());
            QCOMPARE(letters, u"QRSTUVWXYZ"_s);
            // Ten different paths in the set mean that no picture was given to two letters.
            QCOMPARE(QSet<QString>(images.cbegin(), images.cend()).size(), 10);
            for (auto *question : questions) {
                const auto *asked = TangramReading::asked(question);
                const auto &pieces = asked->referenceStatement()->tiles();
                // Compared position by position, so a later question may not even reorder the
                // pieces.
                for (qsizetype i = 0; i < pieces.size(); ++i) {
                    QCOMPARE(pieces[i]->letter(), first[i]->letter());
                    QCOMPARE(pieces[i]->imagePath(), first[i]->imagePath());
                }
                const auto &cells = asked->matrixStatement()->tiles();
                QCOMPARE(cells.size(), 36);
                // Both start empty for each question. For cells Q, S, Q the first Q has palette
                // colour 0 and rank 0, S colour 1 and rank 0, and the second Q colour 0 again and
                // rank 1.
                QList<QChar> met;
                QHash<QChar, int> ranks;
                for (const Tile *cell : cells) {
                    QCOMPARE(cell->imagePath(), images.value(cell->letter()));
                    if (!met.contains(cell->letter()))
                        met.append(cell->letter());
                    QCOMPARE(cell->color(), Misc::colorPalette().at(std::size_t(met.indexOf(cell->letter()))));
                    QCOMPARE(cell->rank(), ranks[cell->letter()]++);
                }
            }
        }
    }

    // One right composition, the matrix's own, among wrong ones of the same letters and total, all
    // texts different; as many as asked, or as the matrix surely admits.
    void offersDifferentCompositionsOfOneTotal_data()
    {
        // The rows cover both sides of the limit. A 2 x 2 matrix has at most four letters and so
        // at most 13 compositions, far below 50; a 1 x 1 or empty matrix leaves only the right
        // one.
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("width");
        QTest::newRow("four of a 5 x 5 matrix") << 4 << 5;
        QTest::newRow("eight of a 3 x 3 matrix") << 8 << 3;
        QTest::newRow("a single answer") << 1 << 4;
        QTest::newRow("more than a 2 x 2 matrix admits") << 50 << 2;
        QTest::newRow("a 1 x 1 matrix admits none") << 5 << 1;
        QTest::newRow("an empty matrix admits none") << 5 << 0;
    }

    void offersDifferentCompositionsOfOneTotal()
    {
        QFETCH(int, answers);
        QFETCH(int, width);
        Test kind(pictures(10));
        for (quint64 seed = 1; seed <= 40; ++seed) {
            KindRunner runner(kind, seed, parameters(answers, width), 3);
            Core::Questions::Question *question = runner.next();
            QVERIFY(question);
            // A QMap keyed by letter, so that it can be compared with a parsed text whatever the
            // order of the words.
            QMap<QChar, int> matrix;
            for (const Tile *cell : TangramReading::asked(question)->matrixStatement()->tiles())
                ++matrix[cell->letter()];
            const QStringList texts = TangramReading::texts(question);
            const qsizetype letters = matrix.size();
            // Moving one cell from a letter to another can be done in letters * (letters - 1)
            // ways, each a different composition; the right one adds 1. With three letters that is
            // 7, so a request for eight gives seven.
            QCOMPARE(texts.size(), std::min<qsizetype>(answers, 1 + letters * (letters - 1)));
            QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), texts.size());
            const qsizetype right = TangramReading::rightOption(question);
            QCOMPARE(counted(texts.at(right)), matrix);
            // A text leaves out letters whose count fell to zero, so a wrong one may name fewer
            // letters than the matrix, but never a foreign one; hence contains and not equal key
            // sets.
            for (const QString &text : texts) {
                const QMap<QChar, int> counts = counted(text);
                int total = 0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                    QVERIFY(matrix.contains(it.key()));
                    total += it.value();
                }
                QCOMPARE(total, width * width);
            }
        }
    }

    // Each piece asks for its number of cells, "0" for a piece the matrix leaves out; five columns.
    void asksTheCountOfEachPiece()
    {
        Test kind(pictures(10));
        bool sawAbsentPiece = false;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            // A 3 x 3 matrix has nine cells for ten pieces, so some piece is always left out and
            // the "0" answer does get tested.
            KindRunner runner(kind, seed, parameters(0, 3), 3);
            Core::Questions::Question *question = runner.next();
            const auto *answer
                = qobject_cast<Core::Answers::CompositeAnswer *>(question->property("answer").value<QObject *>());
            QCOMPARE(answer->landscapeMaximumColumns, 5);
            QCOMPARE(answer->portraitMaximumColumns, 5);
            QHash<QString, int> cells;
            // Counted by picture path, because the path is what ties a pair's first part to the
            // cells; the second part is the field.
            for (const Tile *cell : TangramReading::asked(question)->matrixStatement()->tiles())
                ++cells[cell->imagePath()];
            const auto pairs = TangramReading::options(question);
            QCOMPARE(pairs.size(), 10);
            for (auto *pair : pairs) {
                const auto parts = qobject_cast<Core::Answers::CompositeAnswer *>(pair)->answers();
                const QString image = parts.at(0)->property("source").toUrl().toString();
                const QStringList expected = qobject_cast<Core::Answers::InputAnswer *>(parts.at(1))->trueAnswers();
                // value() gives 0 for a path that no cell has, which makes the expected text "0".
                QCOMPARE(expected, QStringList { QString::number(cells.value(image)) });
                sawAbsentPiece = sawAbsentPiece || !cells.contains(image);
            }
        }
        QVERIFY(sawAbsentPiece);
    }

    // The space after the last word belongs to the expected text; code that splits such a text has
    // to skip the empty end.
    void describesACompositionWithoutItsEmptyLetters_data()
    {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("text");
        QTest::newRow("three letters") << Pairs { { u'Q', 3 }, { u'S', 2 }, { u'T', 4 } } << u"3Q 2S 4T "_s;
        QTest::newRow("an empty letter") << Pairs { { u'Q', 3 }, { u'S', 0 }, { u'T', 4 } } << u"3Q 4T "_s;
        QTest::newRow("none") << Pairs {} << QString();
    }

    void describesACompositionWithoutItsEmptyLetters()
    {
        QFETCH(Pairs, pairs);
        QFETCH(QString, text);
        QCOMPARE(Tests::Space::Tangram::describeComposition(composition(pairs)), text);
    }

    // A wrong composition keeps the letters and the total and is never the right one; a composition
    // with one letter has none, and the search gives up within its bounds.
    void makesWrongCompositionsOfTheSameTotal()
    {
        const Composition right = composition({ { u'R', 2 }, { u'Z', 1 }, { u'Q', 3 } });
        // One source serves all the draws, so they go on from each other instead of starting again
        // from the seed.
        Core::Tests::RandomSource random(9);
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const auto wrong = Tests::Space::Tangram::wrongComposition(right, random);
            QVERIFY(wrong);
            QCOMPARE(wrong->total(), right.total());
            QCOMPARE(wrong->pairs.size(), right.pairs.size());
            QVERIFY(!wrong->sameAs(right));
            seen.insert(Tests::Space::Tangram::describeComposition(*wrong));
        }
        // Different texts are counted. The comparison is >= because a draw may also land on a
        // composition beyond the number surely reachable.
        QVERIFY(seen.size() >= Tests::Space::Tangram::reachableWrongCompositions(right));
        QElapsedTimer timer;
        timer.start();
        // With Q alone, a total of 4 can only be 4Q, so no wrong composition exists.
        QCOMPARE(Tests::Space::Tangram::wrongComposition(composition({ { u'Q', 4 } }), random), std::nullopt);
        QVERIFY(timer.elapsed() < 1000);
    }

    void sameAsIgnoresTheOrder()
    {
        const Composition one = composition({ { u'Q', 1 }, { u'R', 2 } });
        QVERIFY(one.sameAs(composition({ { u'R', 2 }, { u'Q', 1 } })));
        QVERIFY(!one.sameAs(composition({ { u'R', 1 }, { u'Q', 2 } })));
        // A pair with a zero count still makes a difference here, although describeComposition
        // would write both as "1Q 2R ".
        QVERIFY(!one.sameAs(composition({ { u'Q', 1 }, { u'R', 2 }, { u'S', 0 } })));
    }

    void scoresTheRightAnswers_data()
    {
        QTest::addColumn<int>("answers");
        QTest::newRow("compositions") << 4;
        // An answer count of 0 asks for typed counts instead of offering compositions.
        QTest::newRow("counts") << 0;
    }

    // One question is answered rightly and the other wrongly, so each is completed once. A
    // question is worth one point in both forms, even when it has ten count fields.
    void scoresTheRightAnswers()
    {
        QFETCH(int, answers);
        Test kind(pictures(10));
        KindRunner runner(kind, 6, parameters(answers, 4), 2);
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QStringList>("pack");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too few pictures") << pictures(9) << parameters(4, 5) << u"Only 9 pictures"_s;
        QTest::newRow("no pictures") << QStringList() << parameters(4, 5) << u"Only 0 pictures"_s;
        // Ten pictures pass the count check, so the refusal can only come from the missing name.
        QTest::newRow("no 3.png piece") << pictures(10, false) << parameters(4, 5) << u"3.png"_s;
        QTest::newRow("negative answers") << pictures(10) << parameters(-1, 5) << u"answer count of -1"_s;
        // The warning must show the whole number: cut to 32 bits, 2^40 would become 0, which is a
        // valid answer count.
        QTest::newRow("huge answers") << pictures(10) << parameters(qint64(1) << 40, 5)
                                      << u"answer count of 1099511627776"_s;
        QTest::newRow("negative matrix") << pictures(10) << parameters(4, -3) << u"matrix width of -3"_s;
        // The largest 32-bit int; a matrix of that width would have about 4.6 * 10^18 cells, so it
        // has to be refused before any cell is made.
        QTest::newRow("huge matrix") << pictures(10) << parameters(4, 2147483647) << u"matrix width of 2147483647"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QStringList, pack);
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Test kind(pack);
        KindRunner runner(kind, 3, parameters, 5);
        // Set before generate, as the message must be expected when it arrives; if it never comes,
        // the test fails. The reason is escaped because the dot in "3.png" would otherwise match
        // any character, and it need only be part of the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        // The bound shows that a huge count or width is turned down before work grows with it.
        QVERIFY(timer.elapsed() < 1000);
    }
};

// No GUI application is needed, as pictures are compared by path and nothing is drawn.
QTEST_GUILESS_MAIN(TangramTest)
#include "test_test.moc"
