/*
 * Checks the questions of the clock-angle kind as objects, without showing a scene. Seeded runners
 * generate them, and small helpers pull the dial, the stated text and the figures out of the
 * question tree. The values are then compared with a second random source started from the same
 * seed, or with the rule that a figure is right when its turn equals the stated angle modulo 360,
 * taken the dial's way. Other tests call the duplicate filter directly, score answered and
 * unanswered questions, and compare runs of one seed under different variants.
 */
#include "tests/space/clock_angle/test.h"

#include <QSet>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/questions/question.h"
#include "core/statements/textual_statement.h"
#include "core/tests/random_source.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/question_tree.h"
#include "support/unexpected_warnings.h"
#include "tests/space/clock_angle/answer.h"
#include "tests/space/clock_dial/clock_dial_statement.h"

using namespace Qt::StringLiterals;
using Tests::Space::ClockDialStatement;
using Tests::Space::ClockAngle::Answer;
using Tests::Space::ClockAngle::Test;
using TestSupport::KindRunner;
using TestSupport::QuestionTree;

namespace {

// Brings a turn into 0 to 359 so that equal positions of the hands compare equal. The remainder of
// a negative number is negative in C++, hence the added 360: -90 gives -90, then 270, then 270.
// The cast drops any fraction, which loses nothing for multiples of 15.
int modulo360(double angle)
{
    return ((int(angle) % 360) + 360) % 360;
}

QList<Answer *> figuresOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<Answer>(question);
}

// value(0) gives null when the question holds no dial. The callers dereference the result at once,
// so they need a question that has one.
const ClockDialStatement *dialOf(Core::Questions::Question *question)
{
    return QuestionTree::collect<ClockDialStatement>(question).value(0);
}

// Takes the first textual statement in the tree as the stated angle, so the order of the
// statements matters here.
QString statedText(Core::Questions::Question *question)
{
    return QuestionTree::collect<Core::Statements::TextualStatement>(question).value(0)->text();
}

// The stated angle read back from its text, "− 90 °" being -90.
int stated(Core::Questions::Question *question)
{
    // The degree sign goes first, with the space before it, then the minus sign and its space
    // become an ASCII hyphen that toInt can read. Text that is still not a number gives 0, which
    // the range check in makesExactlyOneFigureRight refuses.
    QString text = statedText(question);
    return text.remove(u" \u00B0"_s).replace(u"\u2212 "_s, u"-"_s).toInt();
}

// Everything a question shows, to tell two runs apart.
QString shown(Core::Questions::Question *question)
{
    const ClockDialStatement *dial = dialOf(question);
    // Begins with the first number, the direction and the stated text, such as "3+ 90 °:". Each
    // figure then adds its hand angle, its turn and the two lengths, with an exclamation mark on a
    // right one, such as " 30>90 0.75/0.5!".
    QString text = u"%1%2 %3:"_s.arg(dial->firstNumber).arg(dial->clockwise ? u'+' : u'-').arg(statedText(question));
    for (const Answer *figure : figuresOf(question))
        text += u" %1>%2 %3/%4%5"_s.arg(figure->handOAngle)
                    .arg(figure->angleFromOToA)
                    .arg(figure->handOLength)
                    .arg(figure->handALength)
                    .arg(figure->verified() ? u"!"_s : QString());
    return text;
}

} // namespace

class ClockAngleTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The stated angle, the dial's direction and first number, then the right figure come from the
    // first draws.
    void drawsTheStatementAndTheRightFigureFirst()
    {
        Test kind;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {});
            // The twin repeats the kind's draws from the same seed, so it must make them in the
            // same order and with the same ranges. One draw added or moved in the kind shifts all
            // the values after it.
            Core::Tests::RandomSource twin(seed);
            const auto angle = [&twin] {
                // The 46 values of k map to the non-zero multiples of 15 from -345 to 345. The
                // positive side is moved up by one to skip zero: 0 gives 15, 22 gives 345, and -1
                // gives -15.
                const int k = twin.uniformInt(-23, 22);
                return k >= 0 ? 15 * (k + 1) : 15 * k;
            };
            const int m = angle();
            // This uses a raw draw from the generator, not uniformInt. Remainders 0 to 49 of 100
            // mean clockwise.
            const bool clockwise = twin() % 100 <= 49;
            const int firstNumber = 3 * twin.uniformInt(1, 4);
            const int handO = angle();
            const double handOLength = 0.5 + 0.5 * twin.uniformReal();
            const double handALength = 0.5 + 0.5 * twin.uniformReal();
            Core::Questions::Question *question = runner.next();
            // A negative angle is written with U+2212 and a space.
            QCOMPARE(statedText(question), (m < 0 ? u"\u2212 %1 \u00B0"_s : u"%1 \u00B0"_s).arg(qAbs(m)));
            QCOMPARE(dialOf(question)->clockwise, clockwise);
            QCOMPARE(dialOf(question)->firstNumber, firstNumber);
            QList<Answer *> right;
            // The right figure is found by its verdict because its place among the six is not
            // assumed.
            for (Answer *figure : figuresOf(question)) {
                if (figure->verified())
                    right.append(figure);
            }
            QCOMPARE(right.size(), 1);
            QCOMPARE(right[0]->handOAngle, handO);
            // Positive figure turns run counter-clockwise, so a clockwise dial flips the sign: a
            // stated 90 becomes a turn of -90.
            QCOMPARE(right[0]->angleFromOToA, clockwise ? -m : m);
            QCOMPARE(right[0]->handOLength, handOLength);
            QCOMPARE(right[0]->handALength, handALength);
        }
    }

    // Six figures, exactly one right: the one turning by the stated angle the dial's way; no two
    // figures turn alike modulo 360, so no wrong one is secretly right. The wrong way round shows up
    // among the wrong ones, except for a half turn, where it is the right one.
    void makesExactlyOneFigureRight()
    {
        Test kind;
        QSet<bool> directions;
        QSet<int> firstNumbers;
        int mirrored = 0;
        bool halfTurn = false;
        for (quint64 seed = 1; seed <= 500; ++seed) {
            KindRunner runner(kind, seed, QVariantMap {});
            Core::Questions::Question *question = runner.next();
            const int m = stated(question);
            // The message on failure is the whole question as text, so the failing case can be
            // read without running its seed again.
            QVERIFY2(m != 0 && m % 15 == 0 && qAbs(m) <= 345, qPrintable(shown(question)));
            halfTurn = halfTurn || qAbs(m) == 180;
            const ClockDialStatement *dial = dialOf(question);
            directions.insert(dial->clockwise);
            firstNumbers.insert(dial->firstNumber);
            // The turn a right figure must have, modulo 360. A stated 90 on a clockwise dial
            // becomes -90 and so 270.
            const int truth = modulo360(dial->clockwise ? -m : m);
            const QList<Answer *> figures = figuresOf(question);
            QCOMPARE(figures.size(), Test::answerCount);
            QSet<int> turns;
            int right = 0;
            for (const Answer *figure : figures) {
                QVERIFY(figure->angleFromOToA != 0 && int(figure->angleFromOToA) % 15 == 0
                    && qAbs(figure->angleFromOToA) <= 345);
                QVERIFY(int(figure->handOAngle) % 15 == 0 && figure->handOAngle != 0);
                QVERIFY(figure->handOLength >= 0.5 && figure->handOLength <= 1);
                QVERIFY(figure->handALength >= 0.5 && figure->handALength <= 1);
                const int turn = modulo360(figure->angleFromOToA);
                QVERIFY2(!turns.contains(turn), qPrintable(shown(question)));
                turns.insert(turn);
                // Ties the verdict to the turn for each figure, right or wrong, so a wrong figure
                // that happens to match the stated angle fails here.
                QCOMPARE(figure->verified(), turn == truth);
                right += figure->verified();
            }
            QCOMPARE(right, 1);
            // The mirror of a turn of 270 is 360 - 270 = 90. A stated half turn is left out
            // because 180 is its own mirror and would count each time.
            mirrored += turns.contains(modulo360(360 - truth)) && qAbs(m) != 180;
        }
        // Across the 500 seeds both directions and all four first numbers have to turn up, so a
        // draw stuck on one value is noticed.
        QCOMPARE(directions, (QSet<bool> { false, true }));
        QCOMPARE(firstNumbers, (QSet<int> { 3, 6, 9, 12 }));
        QVERIFY(halfTurn);
        // The mirrored figure at one chance in four, and the wrong figures' own mirrors, often.
        QVERIFY2(mirrored > 100, qPrintable(QString::number(mirrored)));
    }

    void keepsOnlyDistinctAngles_data()
    {
        QTest::addColumn<double>("candidate");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a new angle") << 45.0 << true;
        QTest::newRow("the same angle") << 90.0 << false;
        // -270 and 90 leave the hands in the same position, since -270 + 360 = 90.
        QTest::newRow("the same angle the long way round") << -270.0 << false;
        // -90 is 270 modulo 360, the turn of the third figure in the list.
        QTest::newRow("the opposite turn") << -90.0 << false;
        QTest::newRow("the next multiple of 15") << 105.0 << true;
        // -60 + 360 = 300, the turn of the second figure.
        QTest::newRow("a full turn less than a kept one") << -60.0 << false;
    }

    // Against figures turning by 90, 300 and 270: only the angle between the hands counts.
    void keepsOnlyDistinctAngles()
    {
        QFETCH(double, candidate);
        QFETCH(bool, kept);
        QList<Core::Answers::Answer *> answers { new Answer(0, 90, 1, 1, true), new Answer(45, 300, 1, 1, false),
            new Answer(30, 270, 1, 1, false) };
        // The candidate's hand position and lengths match none of the listed figures, so only its
        // turn can make it a duplicate. The test keeps no pointer to it and frees it at the end
        // only if it joined the list.
        Test::keepIfDistinct(answers, new Answer(120, candidate, 0.5, 0.5, false));
        QCOMPARE(answers.size(), kept ? 4 : 3);
        qDeleteAll(answers);
    }

    // One right figure ticked scores 1 of 1; a wrong one, or none, 0.
    void scoresTheRightFigure()
    {
        Test kind;
        KindRunner runner(kind, 17, QVariantMap {}, 3);
        const auto questions = runner.next(3);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).maxScore, 1u);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
        // The third question is completed without any answer, the case of a candidate who skips
        // it.
        QCOMPARE(TestSupport::Candidate::complete(questions[2]).score, 0);
    }

    void ignoresWhatTheVariantSays_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questionsMaximum");
        // The runner is given a maximum of 0 here, yet the test below still asks for five
        // questions and needs each of them to match.
        QTest::newRow("no question") << QVariantMap {} << 0;
        QTest::newRow("negative") << QVariantMap { { u"angle"_s, -4 } } << 5;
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
        // Both runners share seed 23 and advance together. If the kind drew once more or once less
        // because of a parameter, the texts would part from that question on.
        KindRunner plain(kind, 23, QVariantMap {}, 5);
        KindRunner hostile(kind, 23, parameters, quint32(questionsMaximum));
        for (int i = 0; i < 5; ++i) {
            Core::Questions::Question *question = hostile.next();
            QVERIFY(question);
            QCOMPARE(shown(question), shown(plain.next()));
        }
    }
};

QTEST_MAIN(ClockAngleTest)
#include "test_test.moc"
