/*
 * Builds sustained attention questions from fixed seeds and checks what they hold: the memorised
 * symbols, the boards, the labels of the dials, the times and the scores. The tests turn
 * parameters() into a variant with variantJson(), hand it with a seed to a KindRunner and take
 * questions with next(); attention() and dialsOf() then open the generated tree. One test replays
 * the draws on a second random source of the same seed, so it pins the order of the draws as well
 * as their result. Variants out of range must give a null question and the expected warning.
 */
#include "tests/attention/sustained_attention/test.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/answers/tristate_checkable_answer.h"
#include "core/questions/statements_answers_question.h"
#include "core/statements/textual_statement.h"
#include "core/statements/timed_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/attention/sustained_attention/question.h"
#include "tests/attention/sustained_attention/statements.h"

using namespace Qt::StringLiterals;
using Tests::Attention::SustainedAttention::Board;
using Tests::Attention::SustainedAttention::Question;
using Tests::Attention::SustainedAttention::Symbol;
using Tests::Attention::SustainedAttention::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// Filled by position in the calls below, so the order of the fields matters: { false, true } asks
// for look-alike letters without colours, and the fields left out stay false.
struct Flags
{
    bool colored = false;
    bool similar = false;
    bool boardAsStatement = false;
    bool shuffleBoards = false;
    bool shuffleAnswers = false;
};

// The defaults give three board questions with boards of 3 x 4 = 12 cells, the sizes the board
// checks below count on. The other arguments let one test shrink the boards and another push a
// single value out of range.
QVariantMap parameters(Flags flags = {}, qint64 memorizeS = 5, qint64 boards = 3, qint64 rows = 3, qint64 columns = 4)
{
    return { { u"memorize_duration_s"_s, memorizeS }, { u"board_question_count"_s, boards },
        { u"board_row_count"_s, rows }, { u"board_column_count"_s, columns }, { u"colored_symbols"_s, flags.colored },
        { u"similar_symbols"_s, flags.similar }, { u"board_as_statement"_s, flags.boardAsStatement },
        { u"shuffle_boards"_s, flags.shuffleBoards }, { u"shuffle_answers"_s, flags.shuffleAnswers } };
}

// 29 s a question: 5 s to memorise, 8 s a board.
QJsonObject variantJson(const QVariantMap &values, qint64 allottedMs = 116000, qint64 questions = 4)
{
    // The variant carries its parameters as a list of id and value pairs, so the map is unrolled
    // entry by entry.
    QJsonArray list;
    for (auto it = values.begin(); it != values.end(); ++it)
        list.append(
            QJsonObject { { u"test_parameter_id"_s, it.key() }, { u"value"_s, QJsonValue::fromVariant(it.value()) } });
    // These two numbers together fix the time of one question: 116000 / 4 = 29000 ms.
    return { { u"allotted_time_ms"_s, allottedMs }, { u"questions_maximum"_s, questions },
        { u"test_variant_parameters"_s, list } };
}

// Null when the runner gave no question or one of another class; the tests that call it use
// variants that must give a question.
const Question *attention(Core::Questions::Question *question)
{
    return dynamic_cast<const Question *>(question);
}

// The unshuffled checks compare dial i with board i, so they depend on the order in which the tree
// is collected.
QList<Core::Answers::TristateCheckableAnswer *> dialsOf(Core::Questions::StatementsAnswersQuestion *boardQuestion)
{
    return QuestionTree::collect<Core::Answers::TristateCheckableAnswer>(boardQuestion);
}

// Serves only as a set of allowed letters: q and n stand in it twice, and no check here depends on
// its order.
const QString lookAlikes = u"pqdbilgqhnrntfxkyv"_s;

} // namespace

class SustainedAttentionTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so the rule on
    // warnings is set anew every time.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The last column feeds both shuffle flags at once, the boards and the answers.
    void buildsTheBoardsOfTheMemorisedSymbols_data()
    {
        QTest::addColumn<bool>("colored");
        QTest::addColumn<bool>("similar");
        QTest::addColumn<bool>("boardAsStatement");
        QTest::addColumn<bool>("shuffled");
        // Named after two questions in a row: the first memorises digits, the second letters.
        QTest::newRow("digits then letters") << false << false << false << false;
        QTest::newRow("in colour") << true << false << false << false;
        QTest::newRow("look-alike letters") << false << true << false << false;
        QTest::newRow("look-alike letters in colour") << true << true << false << true;
        QTest::newRow("boards of memorised characters") << false << false << true << false;
        QTest::newRow("boards of memorised characters in colour") << true << false << true << true;
    }

    // Four distinct memorised symbols; four dials a board question, each searched for another of
    // them and holding it once when present, never otherwise; the answers start undecided.
    void buildsTheBoardsOfTheMemorisedSymbols()
    {
        QFETCH(bool, colored);
        QFETCH(bool, similar);
        QFETCH(bool, boardAsStatement);
        QFETCH(bool, shuffled);
        Test kind;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            KindRunner runner(
                kind, seed, variantJson(parameters({ colored, similar, boardAsStatement, shuffled, shuffled })));
            // Two questions are needed because the character set depends on the place in the
            // instance: digits at q = 0, letters at q = 1.
            const auto questions = runner.next(2);
            QCOMPARE(questions.size(), std::size_t(2));
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const Question *question = attention(questions[q]);
                const QList<Symbol *> &memorized = question->memorized()->symbols();
                QCOMPARE(memorized.size(), 4);
                // The key joins colour and character, so with colours the same letter may be
                // memorised twice: "1a" and "2a" count as two symbols. The colour index is a
                // single digit, which keeps the keys unambiguous.
                QSet<QString> distinct;
                // Characters without their colour, kept for the check of the board cells further
                // down.
                QSet<QChar> characters;
                for (const Symbol *symbol : memorized) {
                    distinct.insert(QString::number(symbol->colorIndex()) + symbol->character());
                    characters.insert(symbol->character());
                    // Index 0 stands for no colour; a coloured variant must use 1 to 3 and no
                    // other.
                    QVERIFY(
                        colored ? symbol->colorIndex() >= 1 && symbol->colorIndex() <= 3 : symbol->colorIndex() == 0);
                    const QChar c = symbol->character();
                    // The look-alike letters take precedence over the digits and letters rule, so
                    // with them the place of the question does not matter.
                    if (similar)
                        QVERIFY(lookAlikes.contains(c));
                    else if (q == 0)
                        QVERIFY(c >= u'1' && c <= u'9');
                    else
                        QVERIFY(c >= u'a' && c <= u'z');
                }
                QCOMPARE(distinct.size(), 4);

                QCOMPARE(question->boardQuestions().size(), std::size_t(3));
                // The restitutes and the board questions run in parallel: entry k of one holds the
                // boards that the dials of entry k of the other ask about.
                for (std::size_t k = 0; k < question->restitutes().size(); ++k) {
                    const auto &boards = question->restitutes()[k]->boards();
                    QCOMPARE(boards.size(), 4);
                    // Holds pointers, so four entries at the end prove that the four dials search
                    // for four different memorised symbols.
                    QSet<const Symbol *> references;
                    for (qsizetype i = 0; i < boards.size(); ++i) {
                        const Board *board = boards[i];
                        references.insert(board->referenceSymbol());
                        // A pointer comparison: the board must refer to the memorised object
                        // itself, found through its index, and an equal copy would fail.
                        QCOMPARE(board->referenceSymbol(), memorized[board->index()]);
                        if (!shuffled)
                            QCOMPARE(board->index(), int(i));
                        QCOMPARE(board->symbols().size(), 12);
                        int hits = 0;
                        for (const Symbol *cell : board->symbols()) {
                            // Colour matters here as well as the character: a filler may show the
                            // searched letter in another colour without being a hit.
                            hits += cell->sameAs(*board->referenceSymbol()) ? 1 : 0;
                            QCOMPARE(cell->colorIndex() == 0, !colored);
                            // In these variants even the fillers are drawn from the memorised
                            // characters, so knowing that a character was memorised does not
                            // settle whether it is the searched one.
                            if (boardAsStatement || similar)
                                QVERIFY(characters.contains(cell->character()));
                        }
                        QCOMPARE(hits, board->present() ? 1 : 0);
                    }
                    QCOMPARE(references.size(), 4);

                    const auto dials = dialsOf(question->boardQuestions()[k]);
                    QCOMPARE(dials.size(), 4);
                    QSet<QString> locations;
                    for (qsizetype i = 0; i < dials.size(); ++i) {
                        QCOMPARE(dials[i]->checkState(), Qt::PartiallyChecked);
                        const auto *label = qobject_cast<const Core::Answers::TextualAnswer *>(dials[i]->childAnswer());
                        // The dial is matched to its board by the location on its label and not by
                        // position, since boards and answers may both be shuffled.
                        const auto board = std::find_if(boards.begin(), boards.end(),
                            [label](const Board *b) { return b->location() == label->text(); });
                        // QVERIFY leaves the function on failure, so the iterator is dereferenced
                        // below only when a board was found.
                        QVERIFY(board != boards.end());
                        QCOMPARE(label->verified(), (*board)->present());
                        if (!shuffled)
                            QCOMPARE(label->text(), boards[i]->location());
                        locations.insert(label->text());
                    }
                    // Together with the count of four dials, this set shows that no location is
                    // missing or used twice.
                    QCOMPARE(locations, QSet<QString>({ u"NW"_s, u"NE"_s, u"SW"_s, u"SE"_s }));
                    // The order of collection matters: the heading comes first and the instruction
                    // second. The heading counts from one, so k = 0 reads "Board 1/3".
                    const auto texts
                        = QuestionTree::collect<Core::Statements::TextualStatement>(question->boardQuestions()[k]);
                    QCOMPARE(texts[0]->text(), u"Board %1/3"_s.arg(k + 1));
                    QCOMPARE(texts[1]->text(), u"In which dials is the character present?"_s);
                }
            }
        }
    }

    // Digits without colours: the symbols drawn one by one, a repeat drawn again, then shuffled; then
    // per dial the presence, the fillers and the cell.
    void drawsInTheOrderOfTheRules()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            // One board question with boards of 1 x 2 cells, which keeps the sequence of draws
            // short enough to replay by hand.
            KindRunner runner(kind, seed, variantJson(parameters({}, 5, 1, 1, 2)));
            // Starts from the runner's seed; from here each draw of the kind must be matched by
            // one on the twin, in the same order, or all later values differ.
            Core::Tests::RandomSource twin(seed);
            const Question *question = attention(runner.next());
            QList<QChar> memorized;
            // A repeated digit is thrown away but has still cost a draw, so the number of draws
            // depends on the seed.
            while (memorized.size() < 4) {
                const QChar digit(u'0' + twin.uniformInt(1, 9));
                if (!memorized.contains(digit))
                    memorized.append(digit);
            }
            // The shuffle draws from the source too, so it has to stand here, after the four
            // digits and before the first board.
            twin.shuffle(memorized);
            for (qsizetype i = 0; i < 4; ++i)
                QCOMPARE(question->memorized()->symbols()[i]->character(), memorized[i]);
            for (const Board *board : question->restitutes()[0]->boards()) {
                // Values 0 to 49 out of 0 to 99 mean present, an even chance, and this draw comes
                // before the fillers.
                QCOMPARE(board->present(), twin() % 100 <= 49);
                QList<QChar> cells;
                // Only the searched digit is refused as a filler; two fillers may be equal, unlike
                // the memorised digits above.
                while (cells.size() < 2) {
                    const QChar digit(u'0' + twin.uniformInt(1, 9));
                    if (digit != board->referenceSymbol()->character())
                        cells.append(digit);
                }
                // The cell is drawn only when the character is present, and it replaces a filler
                // already drawn. An absent character costs no draw here.
                if (board->present())
                    cells[twin.uniformInt(0, 1)] = board->referenceSymbol()->character();
                for (qsizetype i = 0; i < 2; ++i)
                    QCOMPARE(board->symbols()[i]->character(), cells[i]);
            }
            // An equal next value shows that the kind drew neither more nor fewer numbers than the
            // replay.
            QCOMPARE(runner.random()(), twin());
        }
    }

    // The question's share of the time, the memorising out of it and the rest shared by the boards; a
    // memorising or a board of no time ends at once.
    void timesTheMemorisingAndTheBoards_data()
    {
        QTest::addColumn<QJsonObject>("variant");
        QTest::addColumn<qint64>("memorizeMs");
        QTest::addColumn<qint64>("boardMs");
        QTest::addColumn<int>("boards");
        // 116000 / 4 = 29000 ms a question; less 5000 ms this leaves 24000, or 8000 for each of
        // three boards.
        QTest::newRow("5 s to memorise, 8 s a board")
            << variantJson(parameters({}, 5, 3), 116000, 4) << qint64(5000) << qint64(8000) << 3;
        // 29000 / 3 is cut down to 9666 ms, not rounded up.
        QTest::newRow("no memorising") << variantJson(parameters({}, 0, 3), 116000, 4) << qint64(0) << qint64(9666)
                                       << 3;
        // The limit case that is still accepted: 29 s of memorising leaves 0 ms for the boards,
        // while 30 s is refused further down.
        QTest::newRow("memorising the whole question")
            << variantJson(parameters({}, 29, 3), 116000, 4) << qint64(29000) << qint64(0) << 3;
        // 20100 / 4 = 5025 ms leaves 25 ms for 100 boards, which whole division turns into 0.
        QTest::newRow("less than a millisecond a board")
            << variantJson(parameters({}, 5, 100), 20100, 4) << qint64(5000) << qint64(0) << 100;
    }

    void timesTheMemorisingAndTheBoards()
    {
        QFETCH(QJsonObject, variant);
        QFETCH(qint64, memorizeMs);
        QFETCH(qint64, boardMs);
        QFETCH(int, boards);
        Test kind;
        KindRunner runner(kind, 3, variant);
        Core::Questions::Question *question = runner.next();
        // The memorising statement is collected first and one timed statement for each board
        // follows, so index 0 is checked apart from the rest.
        const auto timed = QuestionTree::collect<Core::Statements::TimedStatement>(question);
        QCOMPARE(timed.size(), 1 + boards);
        QCOMPARE(timed[0]->allottedTime(), memorizeMs);
        for (qsizetype i = 1; i < timed.size(); ++i)
            QCOMPARE(timed[i]->allottedTime(), boardMs);
        QCOMPARE(question->completeOnLeave(), 1);
        QCOMPARE(question->qmlUrl(), QUrl(u"qrc:/core/questions/CompositeQuestion.qml"_s));
    }

    // A board question scores 1 only when every dial is marked rightly: checked where its character
    // is, unchecked where it is not; a dial left undecided is never right.
    void scoresABoardWhenEveryDialIsRight_data()
    {
        // The mistake is a code: 0 for none, 1 for the first dial inverted, 2 for the first dial
        // left alone, 3 for all dials left alone.
        QTest::addColumn<int>("mistake");
        QTest::addColumn<int>("score");
        QTest::newRow("every dial right") << 0 << 1;
        QTest::newRow("one dial wrong") << 1 << 0;
        QTest::newRow("one dial undecided") << 2 << 0;
        QTest::newRow("every dial undecided") << 3 << 0;
    }

    void scoresABoardWhenEveryDialIsRight()
    {
        QFETCH(int, mistake);
        QFETCH(int, score);
        Test kind;
        KindRunner runner(kind, 21, variantJson(parameters({ true, false, false, true, true }, 5, 3)));
        Core::Questions::Question *question = runner.next();
        // The same mistake is made on every board question, so all three score alike and the total
        // is 3 or 0.
        for (auto *boardQuestion : attention(question)->boardQuestions()) {
            const auto dials = dialsOf(boardQuestion);
            for (qsizetype i = 0; i < dials.size(); ++i) {
                const bool present = dials[i]->childAnswer()->verified();
                // Skipping the dial leaves it in its initial undecided state.
                if (mistake == 3 || (mistake == 2 && i == 0))
                    continue;
                // The comparison flips the right mark for the first dial of mistake 1: with
                // present true, true != true gives false and the dial is unchecked. In the other
                // cases it leaves present as it is.
                dials[i]->setCheckState(present != (mistake == 1 && i == 0) ? Qt::Checked : Qt::Unchecked);
            }
            QCOMPARE(boardQuestion->score(), score);
            QCOMPARE(boardQuestion->maxScore(), 1U);
        }
        const auto result = TestSupport::Candidate::complete(question);
        QCOMPARE(result.score, 3 * score);
        QCOMPARE(result.maxScore, 3U);
    }

    // The look-alike letters without colours pair the second and fourth letters with the first and
    // third; a third letter whose partner is taken gets a fresh pair instead of no end.
    void endsTheLookAlikeDrawWithoutColours()
    {
        Test kind;
        // Getting through all the seeds is itself part of the check, since a draw without end
        // would never return from next(). Many seeds are needed because only some reach a partner
        // already taken.
        for (quint64 seed = 1; seed <= 300; ++seed) {
            KindRunner runner(kind, seed, variantJson(parameters({ false, true }, 5, 1, 1, 1)));
            const Question *question = attention(runner.next());
            // Without colours the characters alone must tell the symbols apart, so the set leaves
            // the colour out.
            QSet<QChar> letters;
            for (const Symbol *symbol : question->memorized()->symbols())
                letters.insert(symbol->character());
            QCOMPARE(letters.size(), 4);
        }
    }

    void refusesAVariantOutOfRange_data()
    {
        QTest::addColumn<QJsonObject>("variant");
        QTest::addColumn<QString>("warning");
        // The places are the parameter's id, its value, the lowest and the highest value allowed.
        // The brackets are escaped because the text is used as a regular expression.
        const QString range = u"^The parameter %1 is %2, outside \\[%3, %4\\]: no question is made$"_s;
        const QString noTime = u"^A question of %1 ms leaves no time to %2 boards after %3 ms of memorising"_s;
        QTest::newRow("negative memorising")
            << variantJson(parameters({}, -5)) << range.arg(u"memorize_duration_s"_s).arg(-5).arg(0).arg(2147483);
        QTest::newRow("memorising of a year") << variantJson(parameters({}, 31'536'000))
                                              << range.arg(u"memorize_duration_s"_s).arg(31536000).arg(0).arg(2147483);
        QTest::newRow("no board") << variantJson(parameters({}, 5, 0))
                                  << range.arg(u"board_question_count"_s).arg(0).arg(1).arg(100);
        QTest::newRow("negative boards") << variantJson(parameters({}, 5, -3))
                                         << range.arg(u"board_question_count"_s).arg(-3).arg(1).arg(100);
        QTest::newRow("huge boards") << variantJson(parameters({}, 5, 2'000'000'000))
                                     << range.arg(u"board_question_count"_s).arg(2000000000).arg(1).arg(100);
        QTest::newRow("no row") << variantJson(parameters({}, 5, 3, 0))
                                << range.arg(u"board_row_count"_s).arg(0).arg(1).arg(12);
        QTest::newRow("negative columns")
            << variantJson(parameters({}, 5, 3, 3, -4)) << range.arg(u"board_column_count"_s).arg(-4).arg(1).arg(12);
        // Two parameters are out of range at once and each must give its own warning; the bar
        // separates the two patterns for the test below.
        QTest::newRow("huge boards of cells") << variantJson(parameters({}, 5, 3, 100000, 100000))
                                              << range.arg(u"board_row_count"_s).arg(100000).arg(1).arg(12) + u"|"_s
                + range.arg(u"board_column_count"_s).arg(100000).arg(1).arg(12);
        // 30 s is 30000 ms, more than the question's 29000.
        QTest::newRow("memorising longer than a question")
            << variantJson(parameters({}, 30)) << noTime.arg(29000).arg(3).arg(30000);
        QTest::newRow("no question") << variantJson(parameters(), 116000, 0)
                                     << u"^A sustained attention variant needs a questions maximum"_s;
        // -116000 / 4 = -29000 ms, so the negative share appears in the warning as it is.
        QTest::newRow("negative time") << variantJson(parameters(), -116000, 4) << noTime.arg(-29000).arg(3).arg(5000);
    }

    void refusesAVariantOutOfRange()
    {
        QFETCH(QJsonObject, variant);
        QFETCH(QString, warning);
        Test kind;
        KindRunner runner(kind, 3, variant);
        // The bar is split here and not left to the regular expression, where it would accept
        // either warning alone.
        if (warning.contains(u'|')) {
            for (const QString &each : warning.split(u'|'))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(each));
        } else {
            // Registered before next() runs, because a message must be expected before it is
            // emitted; QTest also fails the test if it never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        QCOMPARE(runner.next(), nullptr);
    }
};

// The moc output is included after the class because Q_OBJECT stands in a source file and not in a
// header.
QTEST_MAIN(SustainedAttentionTest)
#include "test_test.moc"
