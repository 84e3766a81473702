/*
 * Checks a whole question kind from its parameters to its score: which pairs of situations it
 * draws, the counts it offers, the correction it builds, the points it gives and the parameters it
 * refuses. Most tests seed a KindRunner with parameters, take questions from it and flatten each
 * into a Shown, whose fields are then compared with results worked out here. Expected moves come
 * from the depth-first search or from replaying single moves, so they don't lean on the kind's own
 * search. Seeds are fixed, which makes a failing draw repeatable.
 */
#include "tests/reasoning/tubes_and_balls/test.h"

#include <set>

#include <QRegularExpression>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "core/questions/rated_timed_question.h"
#include "core/statements/previous_next_buttons_statement.h"
#include "core/statements/sequential_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/tubes_and_balls/depth_first_search.h"
#include "tests/reasoning/tubes_and_balls/statement.h"

using namespace Qt::StringLiterals;
using namespace Tests::Reasoning::TubesAndBalls;
using Core::Statements::PreviousNextButtonsStatement;
using Core::Statements::SequentialStatement;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;
using TubesChecks::depthFirstMoves;

namespace {

// The ball count is 64 bits wide so that a row can pass 2147483648, one more than an int holds,
// and see it refused rather than wrapped. The tubes and the move range stay text, which lets rows
// hand over malformed lists.
QVariantMap parameters(const QString &tubes, qint64 balls, const QString &moves)
{
    return { { u"tube_sizes"_s, tubes }, { u"ball_count"_s, balls }, { u"move_count"_s, moves } };
}

// What a question shows: its two situations, the counts offered and the correction's steps.
struct Shown
{
    // The pointers are borrowed from the question's tree, so a Shown may be read only while that
    // question lives.
    const Situation *start = nullptr;
    const Situation *target = nullptr;
    QStringList counts;
    QStringList verified;
    std::vector<const Situation *> steps;
    SequentialStatement *sequence = nullptr;
    PreviousNextButtonsStatement *buttons = nullptr;
};

// Relies on the order in which the tree is collected: the first two situation statements are the
// start and the target, and those after them are the correction's steps. A question of three moves
// thus yields six statements, two for the pair and four for the steps.
Shown shown(Core::Questions::Question *question)
{
    Shown seen;
    // The first two statements must exist, since at() does not tolerate a missing index. The
    // sequence and the buttons are fetched with value(0) instead, which leaves null when there is
    // none, so a test can check for them.
    const auto statements = QuestionTree::collect<Statement>(question);
    seen.start = &statements.at(0)->situation();
    seen.target = &statements.at(1)->situation();
    for (qsizetype i = 2; i < statements.size(); ++i)
        seen.steps.push_back(&statements[i]->situation());
    for (const auto *option : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
        const QString count = qobject_cast<const Core::Answers::TextualAnswer *>(option->childAnswer())->text();
        seen.counts.append(count);
        if (option->childAnswer()->verified())
            seen.verified.append(count);
    }
    seen.sequence = QuestionTree::collect<SequentialStatement>(question).value(0);
    seen.buttons = QuestionTree::collect<PreviousNextButtonsStatement>(question).value(0);
    return seen;
}

// Whether one top ball moved onto a tube with room, the other tubes left as they were.
bool oneMoveApart(const Situation &before, const Situation &after)
{
    // Tries every ordered pair of tubes and compares the outcome with the situation after. Two
    // equal situations are not one move apart, because a move always changes two tubes.
    for (std::size_t from = 0; from < before.size(); ++from) {
        for (std::size_t to = 0; to < before.size(); ++to) {
            if (from == to || before[from].balls.empty() || before[to].balls.size() >= before[to].capacity)
                continue;
            Situation moved = before;
            // The ball is copied to its new tube before it is popped from the old one; the other
            // order would lose it.
            moved[to].balls.push_back(moved[from].balls.back());
            moved[from].balls.pop_back();
            if (sameBalls(moved, after))
                return true;
        }
    }
    return false;
}

// Both ends are included, in rising order and as text, to compare directly with the counts
// collected from the options: 2 and 4 give "2", "3", "4".
QStringList range(quint32 min, quint32 max)
{
    QStringList counts;
    for (quint32 count = min; count <= max; ++count)
        counts.append(QString::number(count));
    return counts;
}

} // namespace

class TubesAndBallsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The pair kept is the first the unbounded loop of draws keeps under the depth-first search, with
    // its count of moves.
    void drawsThePairsTheDepthFirstSearchKeeps()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 12; ++seed) {
            // The runner and the twin start from the same seed, and the twin lives across all four
            // questions: each question must go on drawing exactly where the one before it stopped.
            KindRunner runner(kind, seed, parameters(u"[3;2;1]"_s, 3, u"3;5"_s), 4);
            Core::Tests::RandomSource twin(seed);
            for (auto *question : runner.next(4)) {
                std::optional<std::size_t> moves;
                Situation start;
                Situation target;
                // An empty result means that more than 5 moves are needed, so the pair is dropped
                // just like one of fewer than 3. What leaves the loop has 3, 4 or 5 moves.
                while (!moves || *moves < 3) {
                    // The start must be drawn before the target: both use up the same random
                    // stream, and swapping them would give other pairs.
                    start = randomSituation({ 3, 2, 1 }, 3, twin);
                    target = randomSituation({ 3, 2, 1 }, 3, twin);
                    // The bound counts situations, not moves, and must itself stay out of reach: 5
                    // moves pass 6 situations, so 7 is the smallest bound that still finds them.
                    moves = depthFirstMoves(start, target, 7);
                }
                const Shown seen = shown(question);
                QVERIFY(sameBalls(*seen.start, start));
                QVERIFY(sameBalls(*seen.target, target));
                QCOMPARE(seen.verified, QStringList { QString::number(*moves) });
            }
            // One more number from each generator shows that both have used up the same amount. A
            // single extra or missing draw in the kind, even after the last pair, would make them
            // differ.
            QCOMPARE(runner.random()(), twin());
        }
    }

    void keepsTheMovesWithinTheRange_data()
    {
        QTest::addColumn<QString>("tubes");
        QTest::addColumn<int>("balls");
        QTest::addColumn<quint32>("min");
        QTest::addColumn<quint32>("max");
        QTest::newRow("three tubes") << u"[3;2;1]"_s << 3 << 1u << 6u;
        QTest::newRow("four tubes") << u"[4;3;2;1]"_s << 4 << 4u << 8u;
        // The tube of no room stays in the list and counts as a tube, though no ball can enter or
        // leave it.
        QTest::newRow("even tubes, a tube of no room") << u"[3;0;3;3]"_s << 3 << 2u << 4u;
        QTest::newRow("one count") << u"[2;2]"_s << 2 << 1u << 1u;
    }

    // The counts from min to max, the fewest moves the only right one, and a correction that walks
    // from A to B by so many legal moves, no situation twice.
    void keepsTheMovesWithinTheRange()
    {
        QFETCH(QString, tubes);
        QFETCH(int, balls);
        QFETCH(quint32, min);
        QFETCH(quint32, max);
        Test kind;
        std::set<std::size_t> moves;
        for (quint64 seed = 1; seed <= 15; ++seed) {
            KindRunner runner(kind, seed, parameters(tubes, balls, u"%1;%2"_s.arg(min).arg(max)), 3);
            for (auto *question : runner.next(3)) {
                const Shown seen = shown(question);
                QCOMPARE(seen.counts, range(min, max));
                QCOMPARE(seen.verified.size(), 1);
                const std::size_t count = seen.verified[0].toUInt();
                QVERIFY(count >= min && count <= max);
                // The steps include the situation before the first move, so a way of 3 moves shows
                // 4 of them.
                QCOMPARE(seen.steps.size(), count + 1);
                QVERIFY(sameBalls(*seen.steps.front(), *seen.start));
                QVERIFY(sameBalls(*seen.steps.back(), *seen.target));
                for (std::size_t i = 1; i < seen.steps.size(); ++i) {
                    QVERIFY(oneMoveApart(*seen.steps[i - 1], *seen.steps[i]));
                    // Comparing with every earlier step, not just the last, also catches a way
                    // that comes back to a situation after a detour.
                    for (std::size_t j = 0; j < i; ++j)
                        QVERIFY(!sameBalls(*seen.steps[j], *seen.steps[i]));
                }
                moves.insert(count);
            }
        }
        // Guards against a kind that keeps offering the same count. The 45 questions of a row must
        // show at least three different counts, or all of them when the range is narrower: 1 to 6
        // asks for three, 1 to 1 for one.
        QVERIFY(moves.size() >= std::min<std::size_t>(3, max - min + 1));
    }

    // The buttons move through the steps and stop at either end; the caption counts from the start.
    void browsesTheCorrection()
    {
        Test kind;
        // A range of 3 to 3 forces a way of three moves, which is what fixes the captions expected
        // below.
        KindRunner runner(kind, 3, parameters(u"[3;2;1]"_s, 3, u"3;3"_s), 1);
        const Shown seen = shown(runner.next());
        QVERIFY(seen.sequence && seen.buttons);
        QCOMPARE(seen.buttons->centerText(), u"Step 0/3"_s);
        QVERIFY(seen.buttons->previousButtonText().isEmpty() && seen.buttons->nextButtonText().isEmpty());
        // At the start there is nothing before the first step, so this click must leave the index
        // at 0 and not wrap round to the end.
        emit seen.buttons->previousButtonClicked();
        QCOMPARE(seen.sequence->currentIndex(), std::size_t(0));
        QStringList captions;
        // One click more than there are moves: the fourth must leave the caption at the last step.
        for (int click = 0; click < 4; ++click) {
            emit seen.buttons->nextButtonClicked();
            captions.append(seen.buttons->centerText());
        }
        QCOMPARE(captions, (QStringList { u"Step 1/3"_s, u"Step 2/3"_s, u"Step 3/3"_s, u"Step 3/3"_s }));
        QCOMPARE(seen.sequence->currentStatement(), seen.sequence->statements().back());
        // Going back once from the end gives step 2, which shows that the surplus click was not
        // counted behind the caption.
        emit seen.buttons->previousButtonClicked();
        QCOMPARE(seen.buttons->centerText(), u"Step 2/3"_s);
    }

    // A ball in one of two places: the same situation twice is the only pair of no move.
    void aStartThatIsTheTargetNeedsNoMove()
    {
        Test kind;
        KindRunner runner(kind, 8, parameters(u"[1;1]"_s, 1, u"0;0"_s), 2);
        for (auto *question : runner.next(2)) {
            const Shown seen = shown(question);
            QVERIFY(sameBalls(*seen.start, *seen.target));
            QCOMPARE(seen.counts, QStringList { u"0"_s });
            QCOMPARE(seen.verified, QStringList { u"0"_s });
            QCOMPARE(seen.steps.size(), std::size_t(1));
            QCOMPARE(seen.buttons->centerText(), u"Step 0/0"_s);
        }
    }

    void scoresTheFewestMovesOnly()
    {
        Test kind;
        KindRunner runner(kind, 5, parameters(u"[3;2;1]"_s, 3, u"2;6"_s), 4);
        // Set before any question is taken, as the time is handed to the questions when they are
        // made. It is split among the 4 questions of the test, not the 2 taken here, hence 60000
        // ms each.
        runner.variant()->setAllottedTimeMs(240000);
        const auto questions = runner.next(2);
        for (auto *question : questions)
            QCOMPARE(qobject_cast<Core::Questions::RatedTimedQuestion *>(question)->allottedTime(), 240000 / 4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QVERIFY(TestSupport::Candidate::complete(questions[0]).score > 0);
        QCOMPARE(QuestionTree::innermost(questions[0])->score(), 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        QCOMPARE(QuestionTree::innermost(questions[1])->score(), 0);
    }

    void countsTheSituations_data()
    {
        QTest::addColumn<QString>("tubes");
        QTest::addColumn<int>("balls");
        QTest::addColumn<quint64>("count");
        // Three balls fit the tubes in six ways by number, 3+0+0, 2+1+0, 2+0+1, 1+2+0, 1+1+1 and
        // 0+2+1, and each can be ordered in 3! = 6 ways: 36.
        QTest::newRow("three balls in 3, 2 and 1") << u"[3;2;1]"_s << 3 << quint64(36);
        QTest::newRow("one ball in two places") << u"[1;1]"_s << 1 << quint64(2);
        QTest::newRow("no ball") << u"[2;2]"_s << 0 << quint64(1);
        // Only three of the seven balls find a place, and the count covers their 3! = 6 orders,
        // not the choice of which three.
        QTest::newRow("more balls than places") << u"[2;1]"_s << 7 << quint64(6);
        // The expected value is a ceiling rather than the real number, which is a multiple of 10!
        // = 3628800: one above the most is enough to tell that there are too many.
        QTest::newRow("beyond the most") << u"[5;5;5;5;5]"_s << 10 << Test::mostSituations + 1;
    }

    void countsTheSituations()
    {
        QFETCH(QString, tubes);
        QFETCH(int, balls);
        QFETCH(quint64, count);
        std::vector<quint32> capacities;
        for (const QString &item : Models::TestVariant::splitStringIntoList(tubes))
            capacities.push_back(item.toUInt());
        QCOMPARE(Test::situationCount(capacities, balls), count);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        // Each reason is just a fragment of the warning, long enough to tell which check refused
        // the parameters. The other parameters of a row are mostly kept valid so that no other
        // check speaks first.
        QTest::newRow("no tube") << parameters(u"[]"_s, 3, u"1;3"_s) << 5 << u"The tubes [] are not 1 to 6"_s;
        QTest::newRow("tubes of no list") << parameters(u"3;2;1"_s, 3, u"1;3"_s) << 5 << u"The tubes"_s;
        QTest::newRow("seven tubes") << parameters(u"[1;1;1;1;1;1;1]"_s, 3, u"1;3"_s) << 5 << u"are not 1 to 6"_s;
        QTest::newRow("every tube of no room")
            << parameters(u"[0;0;0]"_s, 0, u"0;0"_s) << 5 << u"hold no ball or more"_s;
        // Items that are no unsigned number read as 0, so this list ends up refused as three tubes
        // of no room.
        QTest::newRow("no numbers") << parameters(u"[a;-1;x]"_s, 1, u"0;1"_s) << 5 << u"[0;0;0] hold no ball"_s;
        QTest::newRow("taller than shown")
            << parameters(u"[4;2;1]"_s, 3, u"1;3"_s) << 5 << u"more than the 3 balls a tube shows"_s;
        // The height allowed follows the tubes given: 3 balls for the three tubes above, 2 for the
        // two here.
        QTest::newRow("huge tube") << parameters(u"[4294967295;1]"_s, 3, u"1;3"_s) << 5 << u"more than the 2 balls"_s;
        QTest::newRow("negative balls") << parameters(u"[3;2;1]"_s, -1, u"1;3"_s) << 5
                                        << u"The ball count -1 is not within [0, 99]"_s;
        QTest::newRow("huge ball count") << parameters(u"[3;2;1]"_s, 2147483648LL, u"1;3"_s) << 5
                                         << u"The ball count 2147483648"_s;
        QTest::newRow("reversed moves") << parameters(u"[3;2;1]"_s, 3, u"5;2"_s) << 5
                                        << u"The move range 5;2 is not within [0, 15]"_s;
        QTest::newRow("moves beyond the most")
            << parameters(u"[3;2;1]"_s, 3, u"2;16"_s) << 5 << u"The move range 2;16"_s;
        QTest::newRow("huge moves") << parameters(u"[3;2;1]"_s, 3, u"0;4294967295"_s) << 5
                                    << u"The move range 0;4294967295"_s;
        QTest::newRow("no ball to move") << parameters(u"[3;2;1]"_s, 0, u"1;3"_s) << 5 << u"No ball can move"_s;
        // Six balls fill all 3 + 2 + 1 places, so no tube has room to receive one.
        QTest::newRow("no room to move") << parameters(u"[3;2;1]"_s, 6, u"1;3"_s) << 5 << u"No ball can move"_s;
        QTest::newRow("too many situations")
            << parameters(u"[5;5;5;5;5]"_s, 10, u"1;3"_s) << 5 << u"more than 10000 situations"_s;
        // The ball has just two places to be in, a single move apart, so no pair can need 2 or 3.
        QTest::newRow("moves no pair needs")
            << parameters(u"[1;0;1]"_s, 1, u"2;3"_s) << 5 << u"No pair of situations 2 to 3 moves apart"_s;
        QTest::newRow("no question") << parameters(u"[3;2;1]"_s, 3, u"1;3"_s) << 0 << u"No question to share"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        // The fetched map hides the helper function of the same name for the rest of this method.
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questions));
        // Must be registered before the question is asked for, and the test fails if no such
        // warning comes. The reason is escaped because its brackets would otherwise be read as
        // character classes; without anchors it matches anywhere in the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QCOMPARE(runner.next(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TubesAndBallsTest)
#include "test_test.moc"
