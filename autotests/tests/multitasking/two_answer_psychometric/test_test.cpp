/*
 * Exercises a timed question in which a reticle is followed with the arrow keys while two
 * judgements are given, Space for the picture and F for the equation. The equation maker is tested
 * on its own first, by seed and by fixed operands. The question tests put a ManualClock in place,
 * start the question and move time by hand, so ticks and phases fall at known moments. Keys go in
 * as application events, and the score is read once the question has run or been completed. The
 * later tests take questions in a row from a KindRunner, to see what one hands to the next, and
 * check that unusable variants give none.
 */
#include "tests/multitasking/two_answer_psychometric/test.h"

#include <QSignalSpy>
#include <QTest>

#include "core/questions/timed_question.h"
#include "core/tests/random_source.h"
#include "exercise.h"
#include "support/kind_runner.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace Tests::Multitasking::TwoAnswerPsychometric;
using Tests::Multitasking::evaluateTerms;
using Tests::Multitasking::Term;
using TestSupport::KindRunner;

namespace {

// Three names are enough for the draw of a picture to have a choice; the question tests and m_kind
// share them.
const QStringList pictures { u"a.svg"_s, u"b.svg"_s, u"c.svg"_s };

// A first question of that seed whose judged equation has that truth.
Core::Questions::Question *questionWithEquation(KindRunner &runner, bool truth)
{
    // The truth of the first equation cannot be asked for, so questions are drawn until one fits.
    // About half of the equations are true, so fifty misses in a row are practically impossible.
    for (int i = 0; i < 50; ++i) {
        Core::Questions::Question *made = runner.kind().generate(runner.variant(), runner.random(), {});
        // The question returned belongs to the caller; those that do not fit are deleted here
        // before the next draw.
        if (TwoAnswer::inner(made)->firstEquationTrue() == truth)
            return made;
        delete made;
    }
    // Null means that no draw fitted; the caller has to check for it before use.
    return nullptr;
}

// Holds the arrow of the reticle's way alone, at every change of it, as a perfect candidate would.
void steer(Question *question)
{
    // Each way is paired with the arrow that answers it, as a member pointer, so that one loop
    // serves all four.
    const std::array<std::pair<bool (Question::*)() const, int>, 4> ways { { { &Question::reticleMovingUp, Qt::Key_Up },
        { &Question::reticleMovingRight, Qt::Key_Right }, { &Question::reticleMovingDown, Qt::Key_Down },
        { &Question::reticleMovingLeft, Qt::Key_Left } } };
    // Call this before start(), or the first way could go unanswered. The table is copied into the
    // lambda because the local one is gone when the signal comes; the question as context ends the
    // connection with its life.
    QObject::connect(question, &Question::reticleMovingChanged, question, [question, ways] {
        // All four keys are sent at every change: a press for the way that holds now, a release
        // for the others. Without the releases the arrow of the last way would stay down, and two
        // held arrows do not count.
        for (const auto &[moving, key] : ways)
            TwoAnswer::key(key, (question->*moving)() ? QEvent::KeyPress : QEvent::KeyRelease);
    });
}

} // namespace

// Each test makes its own clock and its own seeded source, so the tests do not depend on their
// order. Only m_kind is shared.
class TwoAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test and every data row, so a warning that a test has not
    // announced with ignoreMessage() makes it fail.
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: an offset of 0 gives a true equation, any other sides that differ by it, whatever the
    // zero terms, the product and the sign flip did; the left side keeps at most three terms and a product.
    void equationsAreTrueExactlyWithoutOffset()
    {
        // 400 seeds with five offsets each give 2000 equations. The source is made once a seed, so
        // the five equations come from successive draws and not from the same ones.
        for (quint64 seed = 1; seed <= 400; ++seed) {
            Core::Tests::RandomSource random(seed);
            for (const int offset : { -2, -1, 0, 1, 2 }) {
                const Equation equation = makeEquation(random, offset);
                // The sign flip turns the difference round too, so only its size can be compared.
                // For 7 + 5 × 8 = 45, made with offset 2, the right side less the left is 45 − 47
                // = −2.
                const int difference = evaluateTerms(equation.right) - evaluateTerms(equation.left);
                QVERIFY2(std::abs(difference) == std::abs(offset), qPrintable(equation.text()));
                QCOMPARE(equation.isTrue(), offset == 0);
                QCOMPARE(equation.right->size(), std::size_t(1));
                // A product takes two entries, since its second factor is a term of its own with
                // the operation Times. Three summands, one of them a product, therefore make four
                // entries.
                QVERIFY(!equation.left->empty() && equation.left->size() <= 4);
                const auto products = std::ranges::count_if(
                    *equation.left, [](const Term &term) { return term.operation == Term::Times; });
                QVERIFY(products <= 1);
                // The largest operand is the tens part of 99, which is 90.
                for (const Term &term : *equation.left)
                    QVERIFY(term.operand <= 90);
            }
        }
    }

    void equationsOfOperands_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        // 47 is split into 7 and 40, then −3 is added: 44, and offset 0 leaves the right side
        // there. The expected texts use the typographic minus and times signs, which a plain
        // hyphen or x would not match.
        QTest::newRow("units, tens, units") << 47 << -3 << 0 << u"7 + 40 \u2212 3 = 44"_s;
        // Of the second number only the units count, and those of 20 are 0, so that term goes.
        // What is left, −47 = −47 + 2, is flipped to 47 = 45, with 40 written as 5 × 8.
        QTest::newRow("zero gone, product, signs flipped") << -47 << 20 << 2 << u"7 + 5 \u00d7 8 = 45"_s;
        // Both units are 0 here, so 90 stands alone and the right side is 90 − 1 = 89.
        QTest::newRow("tens alone stay a sum") << 90 << 10 << -1 << u"90 = 89"_s;
        QTest::newRow("four terms, no product") << 11 << 1 << 0 << u"1 + 10 + 1 = 12"_s;
        // The 10 of 11 becomes 2 × 5, and the units of the second number drop out again.
        QTest::newRow("the largest divisor") << 11 << 10 << 0 << u"1 + 2 \u00d7 5 = 11"_s;
        // Tens and second units are both 0, so the lone 1 has to make the product by itself.
        QTest::newRow("an odd number times 1") << 1 << 10 << 0 << u"1 \u00d7 1 = 1"_s;
        // The units of the second −99 are −9: −99 − 9 = −108, flipped to 108.
        QTest::newRow("smallest") << -99 << -99 << 0 << u"9 + 90 + 9 = 108"_s;
    }

    void equationsOfOperands()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, offset);
        QFETCH(QString, text);
        // This overload takes the operands as given and draws nothing, so the whole text can be
        // compared.
        QCOMPARE(makeEquation(first, second, offset).text(), text);
    }

    // Half of the queued equations are true.
    void halfOfTheEquationsAreTrue()
    {
        // 100 questions of four equations make 400; from 161 to 239 true ones pass. The seeds are
        // fixed, so the count is the same at every run.
        int truths = 0;
        int all = 0;
        for (quint64 seed = 1; seed <= 100; ++seed) {
            Core::Tests::RandomSource random(seed);
            TestSupport::ManualClock clock;
            Question question(random, pictures, 1000, {});
            for (const Equation &equation : question.equations()) {
                truths += equation.isTrue();
                ++all;
            }
            // The queue is full from the start: the equation to judge and the three after it.
            QCOMPARE(question.equations().size(), std::size_t(4));
        }
        QVERIFY2(truths > all * 4 / 10 && truths < all * 6 / 10, qPrintable(QString::number(truths)));
    }

    // The reticle steps by 0.0015 one way at a time and never leaves the square: a step that would stops
    // it where it is, and the next tick draws a new way.
    void theReticleStopsAtTheEdges()
    {
        // Counted over all seeds, so that the test can tell at the end that the stopping branch
        // really ran.
        int stops = 0;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            TestSupport::ManualClock clock;
            Core::Tests::RandomSource random(seed);
            Question question(random, pictures, 60000, {});
            // Both starts lie within one step of an edge: from x = 0.999 a step to the right would
            // reach 1.0005, and from y = 0.0005 a step towards 0 would reach −0.001.
            question.setReticlePosition(QPointF(seed % 2 ? 0.999 : 0.5, seed % 2 ? 0.5 : 0.0005));
            question.start();
            QPointF before = question.reticlePosition();
            // 2000 ticks of 16 ms are 32 s, well inside the 60 s allotted, so the end of the
            // question never interferes.
            for (int tick = 0; tick < 2000; ++tick) {
                clock.advance(16ms);
                const QPointF now = question.reticlePosition();
                QVERIFY(now.x() >= 0 && now.x() <= 1 && now.y() >= 0 && now.y() <= 1);
                const QPointF step = now - before;
                // A drift of zero marks the tick on which the reticle stopped; the position must
                // then be exactly that of the tick before.
                const bool stopped = question.drift() == QPointF();
                if (stopped) {
                    ++stops;
                    QCOMPARE(step, QPointF());
                } else {
                    // The lengths on both axes add up to one step. The 1 on each side is there
                    // because qFuzzyCompare() is relative and would be far too strict for the
                    // rounding errors of numbers this small.
                    QVERIFY(qFuzzyCompare(1 + std::abs(step.x()) + std::abs(step.y()), 1 + Question::driftStep));
                }
                before = now;
            }
            question.pause();
        }
        // Without this the test would pass even if no reticle had ever reached an edge.
        QVERIFY(stops >= 10);
    }

    // Holding the arrow of the way alone counts; two arrows, none, or the wrong one do not; the ticks on
    // which the reticle stops are not judged, so that a candidate who always holds the right arrow earns
    // the whole reticle term.
    void theHeldArrowCountsOnlyAlone()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(5);
        // The whole weight lies on the reticle, so the score of 100 below comes from the ticks
        // alone, although neither judgement is given.
        Question question(random, pictures, 60000, { 1, 0, 0, 0 });
        steer(&question);
        question.start();
        clock.advance(20s);
        // 20 s hold 1250 ticks of 16 ms; the margin down to 1000 leaves room for the ticks of a
        // stop, which are not counted in the total.
        QVERIFY(question.totalTicks() > 1000);
        QCOMPARE(question.correctTicks(), question.totalTicks());
        QCOMPARE(question.score(), 100);
        TwoAnswer::key(Qt::Key_Up);
        TwoAnswer::key(Qt::Key_Left);
        QVERIFY(!question.inputCorrect());
        // The input getters tell which arrow is held alone, not which keys are down: with Up and
        // Left both pressed, neither is reported.
        QVERIFY(!question.inputUp() && !question.inputLeft());
        question.pause();
    }

    void judgementsAndScores_data()
    {
        QTest::addColumn<bool>("identical");
        QTest::addColumn<bool>("space");
        QTest::addColumn<bool>("trueEquation");
        QTest::addColumn<bool>("f");
        // The states are compared as numbers: in these rows 1 goes with a right judgement and 2
        // with a wrong one.
        QTest::addColumn<int>("imageState");
        QTest::addColumn<int>("equationState");
        QTest::addColumn<int>("score");
        // Multipliers 0/50/50/0: the score is 50 × (I + E).
        QTest::newRow("identical seen, false seen") << true << true << false << true << 1 << 1 << 100;
        // A wrong judgement costs half of what a right one earns: 50 × (−0.5 + 1) = 25.
        QTest::newRow("identical missed") << true << false << false << true << 2 << 1 << 25;
        // Silence is an answer too: it declares the pictures different and the equation true.
        QTest::newRow("different left alone, true left alone") << false << false << true << false << 1 << 1 << 100;
        QTest::newRow("different declared identical") << false << true << true << false << 2 << 1 << 25;
        QTest::newRow("true declared false") << false << false << true << true << 1 << 2 << 25;
        QTest::newRow("false missed") << false << false << false << false << 1 << 2 << 25;
        // 50 × (−0.5 − 0.5) = −50: the score is not held at 0.
        QTest::newRow("everything wrong") << true << false << true << true << 2 << 2 << -50;
    }

    // Space and F through the application's keys, then the completion that fills what was not judged.
    void judgementsAndScores()
    {
        QFETCH(bool, identical);
        QFETCH(bool, space);
        QFETCH(bool, trueEquation);
        QFETCH(bool, f);
        QFETCH(int, imageState);
        QFETCH(int, equationState);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 3,
            TwoAnswer::variant({ { u"reticle_score_multiplier"_s, 0 }, { u"image_score_multiplier"_s, 50 },
                { u"equation_score_multiplier"_s, 50 }, { u"coherence_score_multiplier"_s, 0 } }));
        // Made outside the runner's own sequence, so the test owns the question and deletes it.
        std::unique_ptr<Core::Questions::Question> made(questionWithEquation(runner, trueEquation));
        QVERIFY(made);
        Question *question = TwoAnswer::inner(made.get());
        // The draw decides the following picture, so it is overridden before the start: the same
        // path for identical pictures, an empty one for different ones.
        question->setFollowingImagePath(identical ? question->questionImagePath() : QString());
        made->start();
        clock.advance(1s);
        // key() gives true when the question took the event and false when it went on.
        if (space)
            QVERIFY(TwoAnswer::key(Qt::Key_Space));
        if (f) {
            QVERIFY(TwoAnswer::key(Qt::Key_F));
            // A second press changes nothing.
            const Question::AnswerState first = question->equationAnswerState();
            TwoAnswer::key(Qt::Key_F);
            QCOMPARE(question->equationAnswerState(), first);
        }
        // Released, other keys and auto-repeats go on to the scene.
        QVERIFY(!TwoAnswer::key(Qt::Key_Space, QEvent::KeyRelease));
        QVERIFY(!TwoAnswer::key(Qt::Key_G));
        // The last argument marks an auto-repeat. In the rows without F, taking it would judge the
        // equation and change the expected state.
        QVERIFY(!TwoAnswer::key(Qt::Key_F, QEvent::KeyPress, true));
        made->pause();
        made->complete();
        QCOMPARE(int(question->imageAnswerState()), imageState);
        QCOMPARE(int(question->equationAnswerState()), equationState);
        QCOMPARE(made->score(), score);
        // The best score is the sum of the two multipliers, 50 + 50.
        QCOMPARE(made->maxScore(), 100u);
    }

    void perfectPlayEarnsTheMaximum_data()
    {
        QTest::addColumn<QList<int>>("multipliers");
        QTest::newRow("30/40/20/10") << QList<int> { 30, 40, 20, 10 };
        QTest::newRow("40/25/25/10") << QList<int> { 40, 25, 25, 10 };
        QTest::newRow("10/20/30/40") << QList<int> { 10, 20, 30, 40 };
    }

    // Every tick, both judgements and the end right, whatever rounding does to the sum of the weights.
    void perfectPlayEarnsTheMaximum()
    {
        QFETCH(QList<int>, multipliers);
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(6);
        // The weights in hundredths are mostly not exact in binary, so their sum can end just
        // beside 1; cutting off the fraction could then turn a perfect 100 into 99.
        Question question(random, pictures, 4600,
            { multipliers[0] / 100.0, multipliers[1] / 100.0, multipliers[2] / 100.0, multipliers[3] / 100.0 });
        steer(&question);
        question.start();
        // A key is pressed only where silence would be wrong: Space for equal pictures, F for a
        // false equation.
        if (question.questionImagePath() == question.followingImagePath())
            TwoAnswer::key(Qt::Key_Space);
        if (!question.firstEquationTrue())
            TwoAnswer::key(Qt::Key_F);
        // The last 400 ms of the 4600 begin at 4200 ms, so at 4 s the end phase has not started.
        clock.advance(4s);
        question.pause();
        question.complete();
        QCOMPARE(question.imageAnswerState(), Question::Verified);
        QCOMPARE(question.equationAnswerState(), Question::Verified);
        QCOMPARE(question.score(), 100);
    }

    // F in the last 400 ms judges the next equation, which the next question takes over; the equation of
    // the question was judged by silence when its end phase began.
    void aLateAnswerIsCarriedToTheNextQuestion()
    {
        TestSupport::ManualClock clock;
        // 20000 ms over four questions are 5000 ms each, which puts the end phase at 4600 ms; the
        // two advances below stop at 4599 and 4601.
        KindRunner runner(m_kind, 8, TwoAnswer::variant({}, 20000, 4));
        Core::Questions::Question *first = runner.next();
        Question *question = TwoAnswer::inner(first);
        QSignalSpy animation(question, &Question::needStartEndOfQuestionAnimation);
        first->start();
        clock.advance(4599ms);
        QVERIFY(!question->endPhase());
        clock.advance(2ms);
        QVERIFY(question->endPhase());
        QCOMPARE(animation.size(), 1);
        QCOMPARE(
            question->equationAnswerState(), question->firstEquationTrue() ? Question::Verified : Question::Unverified);
        // The key is still taken in the end phase, but the state of this question's own equation
        // must stay as silence left it.
        QVERIFY(TwoAnswer::key(Qt::Key_F));
        QCOMPARE(
            question->equationAnswerState(), question->firstEquationTrue() ? Question::Verified : Question::Unverified);
        // F says that the equation is false, so it is right exactly when the second of the queue
        // is not true.
        const Question::AnswerState late = question->nextEquationAnswerState();
        QCOMPARE(late, question->equations()[1].isTrue() ? Question::Unverified : Question::Verified);
        first->pause();
        // The next question is made from the state of the first, so it may be asked for only after
        // the late key.
        const Question *next = TwoAnswer::inner(runner.next());
        QCOMPARE(next->equationAnswerState(), late);
        // The queue moved up by one; the last equation is new.
        for (std::size_t k = 1; k < 4; ++k)
            QCOMPARE(next->equations()[k - 1].left, question->equations()[k].left);
        // The loop above covers three places only; this makes sure that the last one was filled
        // anew and not repeated.
        QVERIFY(next->equations()[3].left != question->equations()[3].left);
        // The reticle goes on from the same place in the same way, without a jump between two
        // questions.
        QCOMPARE(next->reticlePosition(), question->reticlePosition());
        QCOMPARE(next->drift(), question->drift());
    }

    // Held keys carry over and a change seen by the question before reaches the next one.
    void heldKeysCarryOver()
    {
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 9, TwoAnswer::variant({}));
        Core::Questions::Question *first = runner.next();
        Question *question = TwoAnswer::inner(first);
        first->start();
        // Down is pressed and never released, so it is still held when the next question is made.
        TwoAnswer::key(Qt::Key_Down);
        first->pause();
        Question *next = TwoAnswer::inner(runner.next());
        QVERIFY(next->inputDown());
        // The change is made on the earlier question, after the next one exists, and must still be
        // seen there.
        question->setDownKeyDown(false);
        QVERIFY(!next->inputDown());
    }

    // With three equations a picture, questions 0, 3, 6 and 9 may change the question picture, the others
    // keep it; the following picture is sometimes empty.
    void thePictureStaysForItsQuestions()
    {
        TestSupport::ManualClock clock;
        // 60000 ms over twelve questions give the 5000 ms that each must be allotted below.
        KindRunner runner(m_kind, 4, TwoAnswer::variant({}, 60000, 12));
        const std::vector<Core::Questions::Question *> made = runner.next(12);
        QCOMPARE(made.size(), std::size_t(12));
        int empty = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Question *question = TwoAnswer::inner(made[i]);
            QVERIFY(
                question->questionImagePath().startsWith(u"qrc:/tests/169ea88a-5ed7-453b-aad1-41606a1f6687/images/"_s));
            if (i % 3 != 0)
                QCOMPARE(question->questionImagePath(), TwoAnswer::inner(made[i - 1])->questionImagePath());
            empty += question->followingImagePath().isEmpty();
            QCOMPARE(made[i]->allottedTime(), qint64(5000));
        }
        // At least one question must have a following picture, or there would never be anything to
        // compare.
        QVERIFY(empty < 12);
    }

    void hostileVariantsMakeNoQuestion_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<qint64>("allotted");
        QTest::addColumn<qint64>("questions");
        QTest::addColumn<QString>("warning");
        // The warning column holds a part of the expected message, matched as a regular
        // expression. The time is allotted to all the questions together.
        QTest::newRow("no question") << QVariantMap {} << qint64(60000) << qint64(0) << u"no question"_s;
        // 1600 ms over four questions leave exactly the 400 ms of the end phase, and so no time
        // before it: the limit itself is refused.
        QTest::newRow("400 ms") << QVariantMap {} << qint64(1600) << qint64(4) << u"400 ms"_s;
        QTest::newRow("under 400 ms") << QVariantMap {} << qint64(1000) << qint64(4) << u"250 ms"_s;
        // The leading space matters: without it the pattern would also match a message about 250
        // ms.
        QTest::newRow("no time") << QVariantMap {} << qint64(0) << qint64(4) << u" 0 ms"_s;
        // 100000000000 ms are more than three years and do not fit into 32 bits.
        QTest::newRow("years") << QVariantMap {} << qint64(100000000000) << qint64(1) << u"100000000000 ms"_s;
        QTest::newRow("no equation a picture")
            << QVariantMap { { u"equations_per_image"_s, 0 } } << qint64(20000) << qint64(4) << u"0 equations"_s;
        QTest::newRow("negative equations a picture")
            << QVariantMap { { u"equations_per_image"_s, -3 } } << qint64(20000) << qint64(4) << u"-3 equations"_s;
        QTest::newRow("negative multiplier")
            << QVariantMap { { u"image_score_multiplier"_s, -1 } } << qint64(20000) << qint64(4) << u"-1 %"_s;
        // A number beyond 32 bits that arrives as a double; the message must write it out in full,
        // without an exponent.
        QTest::newRow("huge multiplier") << QVariantMap { { u"coherence_score_multiplier"_s, 1e12 } } << qint64(20000)
                                         << qint64(4) << u"1000000000000 %"_s;
    }

    void hostileVariantsMakeNoQuestion()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(qint64, allotted);
        QFETCH(qint64, questions);
        QFETCH(QString, warning);
        TestSupport::ManualClock clock;
        KindRunner runner(m_kind, 3, TwoAnswer::variant(parameters, allotted, questions));
        // Has to come before generate(). It lets the warning through, and the test also fails if
        // the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!m_kind.generate(runner.variant(), runner.random(), {}));
    }

    // A pack without pictures: no question, never a draw from an empty range.
    void noPictureMakesNoQuestion()
    {
        // A kind of its own, since m_kind has pictures.
        Test kind { QStringList() };
        TestSupport::ManualClock clock;
        KindRunner runner(kind, 3, TwoAnswer::variant({}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no picture"_s));
        QVERIFY(!kind.generate(runner.variant(), runner.random(), {}));
    }

    // One picture: both pictures are that one.
    void onePictureIsBothPictures()
    {
        Test kind { QStringList { u"only.svg"_s } };
        TestSupport::ManualClock clock;
        KindRunner runner(kind, 3, TwoAnswer::variant({}));
        for (Core::Questions::Question *made : runner.next(4)) {
            const Question *question = TwoAnswer::inner(made);
            QCOMPARE(question->questionImagePath(), Test::imageUrl(u"only.svg"_s));
            // The following picture may still be empty; if there is one, it can only be the same.
            QVERIFY(question->followingImagePath().isEmpty()
                || question->followingImagePath() == question->questionImagePath());
        }
    }

private:
    // Pictures by name only: the rules need no pack.
    Test m_kind { pictures };
};

QTEST_MAIN(TwoAnswerTest)
#include "test_test.moc"
