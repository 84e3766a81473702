/*
 * Checks how a question about the angle between two hands is drawn, how its eight dials are judged
 * and read, and how ticking them is scored. Questions come from a KindRunner with a fixed seed,
 * and the helpers collect the statement and the dials out of the question's tree. Angles are
 * compared as counter-clockwise turns from 0 to 359, so a dial counted clockwise has its sign
 * reversed first. Nothing is painted here: the tests read the values the statement and the dials
 * hold.
 */
#include "tests/space/hand_angle/test.h"

#include <QSet>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/questions/question.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/clock_dial/clock_dial_statement.h"
#include "tests/space/hand_angle/answer.h"
#include "tests/space/hand_angle/statement.h"

using namespace Qt::StringLiterals;
using Tests::Space::HandAngle::Answer;
using Tests::Space::HandAngle::AnswerItem;
using Tests::Space::HandAngle::Statement;
using Tests::Space::HandAngle::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// The remainder of a negative angle is negative in C++, so a turn is added and the remainder taken
// again: -90 gives 270, and -360 gives 0.
int modulo360(int angle)
{
    return ((angle % 360) + 360) % 360;
}

// Null when the question holds no such statement, since value(0) of an empty list of pointers is
// null.
const Statement *statementOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<Statement>(question).value(0);
}

QList<Answer *> dialsOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<Answer>(question);
}

// Everything a question shows, to tell two runs apart.
QString shown(Core::Questions::Question *question)
{
    const Statement *statement = statementOf(question);
    QString text = u"%1 %2 %3 %4:"_s.arg(statement->handOAngle)
                       .arg(statement->angleFromOToA)
                       .arg(statement->handOLength)
                       .arg(statement->handALength);
    // Adds each dial in order, with + for clockwise and an exclamation mark on a right one, so a
    // changed order or a changed answer also shows as a difference.
    for (const Answer *dial : dialsOf(question))
        text += u" %1%2%3%4"_s.arg(dial->firstNumber)
                    .arg(dial->clockwise ? u'+' : u'-')
                    .arg(dial->angle)
                    .arg(dial->verified() ? u"!"_s : QString());
    return text;
}

} // namespace

class HandAngleTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The hands come from the first draws: the angle from O to A, the direction of the right dial,
    // hand O's angle and the two lengths.
    void drawsTheHandsFirst()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {});
            // A second source with the same seed gives the same numbers, so it foretells the hands
            // as long as it draws the same things in the same order as the kind. A draw added or
            // moved before these five breaks the test.
            Core::Tests::RandomSource twin(seed);
            // The 46 whole numbers from -23 to 22 stand for the multiples of 15 from -345 to 345
            // without zero: -23 gives -345, -1 gives -15, 0 gives 15 and 22 gives 345.
            const auto angle = [&twin] {
                const int k = twin.uniformInt(-23, 22);
                return k >= 0 ? 15 * (k + 1) : 15 * k;
            };
            const int m = angle();
            // Remainders 0 to 49 out of 100 mean clockwise, an even chance. The value is drawn
            // here because the draws after it depend on its place.
            const bool clockwise = twin() % 100 <= 49;
            const int handO = angle();
            const double handOLength = 0.5 + 0.5 * twin.uniformReal();
            const double handALength = 0.5 + 0.5 * twin.uniformReal();
            const Statement *statement = statementOf(runner.next());
            QCOMPARE(statement->angleFromOToA, m);
            QCOMPARE(statement->handOAngle, handO);
            QCOMPARE(statement->handOLength, handOLength);
            QCOMPARE(statement->handALength, handALength);
            int rightOnTheDrawnSide = 0;
            // The drawn angle m runs counter-clockwise, so the right dial writes it with the other
            // sign if it counts clockwise: an m of 90 is -90 there. Other right dials may exist,
            // but just one may have this direction and this angle.
            for (const Answer *dial : dialsOf(runner.questions().back()))
                rightOnTheDrawnSide
                    += dial->verified() && dial->clockwise == clockwise && dial->angle == (clockwise ? -m : m);
            QCOMPARE(rightOnTheDrawnSide, 1);
        }
    }

    // Eight dials, one to four right, the right ones exactly those whose turn is the hands' angle, each
    // written its own way, and no two wrong ones saying the same turn. Four right dials are the four
    // writings of the turn: each direction, the short and the long way round.
    void tellsTheRightDialsByTheirTurn()
    {
        Test kind;
        QSet<int> rightCounts;
        bool halfTurn = false;
        // Many seeds, because the checks after the loop need every number of right dials and a
        // half turn to have come up at least once.
        for (quint64 seed = 1; seed <= 400; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {});
            Core::Questions::Question *question = runner.next();
            const Statement *statement = statementOf(question);
            const int m = int(statement->angleFromOToA);
            // A zero angle would lay the hands on each other, and the limit of 345 keeps the turn
            // short of a whole one.
            QVERIFY(m != 0 && m % 15 == 0 && qAbs(m) <= 345);
            QVERIFY(statement->handOLength >= 0.5 && statement->handOLength <= 1);
            QVERIFY(statement->handALength >= 0.5 && statement->handALength <= 1);
            halfTurn = halfTurn || qAbs(m) == 180;
            const QList<Answer *> dials = dialsOf(question);
            QCOMPARE(dials.size(), Test::answerCount);
            QSet<int> wrongTurns;
            QSet<QString> writings;
            int right = 0;
            for (const Answer *dial : dials) {
                QVERIFY(QList<int>({ 3, 6, 9, 12 }).contains(dial->firstNumber));
                QVERIFY2(
                    dial->angle != 0 && dial->angle % 15 == 0 && qAbs(dial->angle) <= 345, qPrintable(shown(question)));
                // Brings both directions to one measure: 90 on a clockwise dial and -90 on a
                // counter-clockwise one are both the turn 270.
                const int turn = modulo360(dial->clockwise ? -dial->angle : dial->angle);
                QCOMPARE(dial->verified(), turn == modulo360(m));
                if (dial->verified()) {
                    ++right;
                    // Direction and angle together make a writing. A turn of 90 has four: 90 and
                    // -270 counter-clockwise, -90 and 270 clockwise.
                    const QString writing = u"%1 %2"_s.arg(dial->clockwise).arg(dial->angle);
                    QVERIFY2(!writings.contains(writing), qPrintable(shown(question)));
                    writings.insert(writing);
                } else {
                    // Compared by turn rather than by writing: two wrong dials that write the same
                    // turn differently would give each other away.
                    QVERIFY2(!wrongTurns.contains(turn), qPrintable(shown(question)));
                    wrongTurns.insert(turn);
                }
            }
            QVERIFY2(right >= 1 && right <= 4, qPrintable(shown(question)));
            rightCounts.insert(right);
        }
        QCOMPARE(rightCounts, (QSet<int> { 1, 2, 3, 4 }));
        QVERIFY(halfTurn);
    }

    void readsTheDialsAsWritten_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("figureAngle");
        QTest::addColumn<QString>("text");
        // The figure angle is counted counter-clockwise, so 90 clockwise becomes 270. The text
        // keeps the angle as written and uses the true minus sign, not a hyphen.
        QTest::newRow("clockwise from 9") << true << 9 << QList<int> { 9, 12, 3, 6 } << 90 << 270 << u"90 \u00B0"_s;
        QTest::newRow("counter-clockwise from 3")
            << false << 3 << QList<int> { 3, 12, 9, 6 } << -90 << 270 << u"\u2212 90 \u00B0"_s;
        QTest::newRow("clockwise from 12")
            << true << 12 << QList<int> { 12, 3, 6, 9 } << -270 << 270 << u"\u2212 270 \u00B0"_s;
        QTest::newRow("counter-clockwise from 12")
            << false << 12 << QList<int> { 12, 9, 6, 3 } << 345 << 345 << u"345 \u00B0"_s;
    }

    // Right, bottom, left, top; the angle counts in the direction in which the numbers grow.
    void readsTheDialsAsWritten()
    {
        QFETCH(bool, clockwise);
        QFETCH(int, firstNumber);
        QFETCH(QList<int>, numbers);
        QFETCH(int, angle);
        QFETCH(int, figureAngle);
        QFETCH(QString, text);
        // Starts from the first number and lets nextNumber supply the other three, each from the
        // one before it: clockwise from 9 come 12, 3 and 6.
        QList<int> read { firstNumber };
        while (read.size() < 4)
            read.append(Tests::Space::ClockDialItem::nextNumber(read.back(), clockwise));
        QCOMPARE(read, numbers);
        const Answer dial(firstNumber, clockwise, angle, false);
        QCOMPARE(dial.normalisedAngle(), figureAngle);
        QCOMPARE(AnswerItem::angleText(angle), text);
    }

    void scoresTheRightDialsTickedExactly()
    {
        Test kind;
        KindRunner runner(kind, 17, QVariantMap {});
        // Four questions, one for each way of answering, so that no ticks are left over from an
        // earlier case.
        const auto questions = runner.next(4);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // One right dial left unticked, or one wrong dial ticked besides the right ones, loses it.
        for (const bool tickWrong : { false, true }) {
            auto *question = questions[tickWrong ? 3 : 2];
            QVERIFY(TestSupport::Candidate::answerRightly(question));
            for (auto *box : QuestionTree::collect<Core::Answers::CheckableAnswer>(question)) {
                // Picks the first dial to spoil. Without tickWrong it is a right one, which is
                // unticked; with tickWrong it is a wrong one, which is ticked.
                if (box->childAnswer()->verified() != tickWrong) {
                    box->setCheckState(tickWrong ? Qt::Checked : Qt::Unchecked);
                    break;
                }
            }
            QCOMPARE(TestSupport::Candidate::complete(question).score, 0);
        }
    }

    void ignoresWhatTheVariantSays_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questionsMaximum");
        // A maximum of 0 must not stop this kind either: the loop below asks this row for five
        // questions like the others.
        QTest::newRow("no question") << QVariantMap {} << 0;
        // These names and values are only there to be ignored, from a negative count to a range
        // that cannot be parsed.
        QTest::newRow("negative") << QVariantMap { { u"line_count"_s, -4 } } << 5;
        QTest::newRow("huge") << QVariantMap { { u"answer_count"_s, 2147483647 } } << 5;
        QTest::newRow("reversed range") << QVariantMap { { u"angle"_s, u"345;-345"_s } } << 5;
        QTest::newRow("not a number") << QVariantMap { { u"angle"_s, u"[[;]"_s } } << 5;
    }

    // The kind reads no parameter: whatever the variant holds, a seed gives the questions it gives
    // the default variant, at once.
    void ignoresWhatTheVariantSays()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questionsMaximum);
        Test kind;
        KindRunner plain(kind, 23, QVariantMap {}, 5);
        // Same seed as the plain runner, so the variant is the only thing that differs between the
        // two.
        KindRunner hostile(kind, 23, parameters, quint32(questionsMaximum));
        for (int i = 0; i < 5; ++i) {
            Core::Questions::Question *question = hostile.next();
            QVERIFY(question);
            // Both runners advance together, so each question is compared with the one at the same
            // place.
            QCOMPARE(shown(question), shown(plain.next()));
        }
    }
};

// No window and no painting are needed, so the test runs on a plain core application.
QTEST_GUILESS_MAIN(HandAngleTest)
#include "test_test.moc"
