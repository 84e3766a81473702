/*
 * Tests the calculation question through its public calls and through keys sent by
 * Exercise::key(), with a ManualClock in place of real time. A seeded RandomSource fixes the
 * calculation, so a test reads answer() to know what to enter. Text reaches the question by keys
 * or by setUserAnswer(), then Return, Enter or validate() has it judged, and status() and score()
 * show the outcome. A paused question refuses keys, so they are sent between start() and pause().
 * The last test reads the statements back and works out their answers anew.
 */
#include "tests/multitasking/four_task_psychometric/calculation_question.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "core/tests/random_source.h"
#include "exercise.h"
#include "misc/settings.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Multitasking::FourTaskPsychometric::CalculationQuestion;

namespace {

// Digit key codes follow one another from Qt::Key_0, so 7 is Key_0 + 7. The text must hold digits
// alone, since digitValue() is -1 for other characters.
void type(const QString &text)
{
    for (const QChar c : text)
        Exercise::key(Qt::Key_0 + c.digitValue());
}

// The layout is a stored setting that outlives a question, so keys() puts 0 back at its end. In
// the rows of keys_data(), 0 goes with AZERTY and 1 with QWERTY.
void setLayout(int layout)
{
    Misc::Settings().setValue(u"k"_s, layout);
}

} // namespace

class CalculationQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // 7.5 s without the right answer cost 50 points and each wrong answer 20: 100 − 50 − 20 = 30.
    // Once the answer is right the time costs nothing, so two wrong ones leave 60. Three wrong
    // ones at 9 s take more than there is, and the score stops at 0.
    void score_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("score");
        QTest::newRow("7.5 s") << 0 << false << 7500 << 50;
        QTest::newRow("one wrong at 7.5 s") << 1 << false << 7500 << 30;
        QTest::newRow("right after two wrong") << 2 << true << 7500 << 60;
        QTest::newRow("three wrong at 9 s") << 3 << false << 9000 << 0;
        QTest::newRow("at once") << 0 << true << 0 << 100;
    }

    void score()
    {
        QFETCH(int, wrong);
        QFETCH(bool, right);
        QFETCH(int, ms);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(8);
        // The third argument chooses a word problem instead of a sum. The last one makes key
        // presses get lost: 0 keeps them, 100 loses each one.
        CalculationQuestion calculation(random, 60000, false, 0);
        calculation.start();
        clock.advance(std::chrono::milliseconds(ms));
        const QString answer = QString::number(calculation.answer());
        for (int i = 0; i < wrong; ++i) {
            // One digit more can never be the answer: 42 becomes 421, and 0 becomes 01, as the
            // answer is judged as text.
            calculation.setUserAnswer(answer + u'1');
            QVERIFY(Exercise::key(Qt::Key_Return));
        }
        if (right) {
            calculation.setUserAnswer(answer);
            QVERIFY(Exercise::key(Qt::Key_Enter));
            QCOMPARE(calculation.status(), CalculationQuestion::Right);
        }
        QCOMPARE(calculation.wrongAnswerCount(), wrong);
        QCOMPARE(calculation.score(), score);
        calculation.pause();
    }

    // A right answer freezes the time; a wrong one after it starts the time again from 0.
    void aWrongAnswerAfterTheRightOneRestartsTheTime()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(8);
        CalculationQuestion calculation(random, 60000, false, 0);
        calculation.start();
        clock.advance(3s);
        type(QString::number(calculation.answer()));
        Exercise::key(Qt::Key_Return);
        clock.advance(6s);
        QCOMPARE(calculation.score(), 100);
        calculation.pause();
        calculation.resume();
        type(u"7"_s);
        Exercise::key(Qt::Key_Return);
        QCOMPARE(calculation.status(), CalculationQuestion::Wrong);
        // 20 points go for the wrong answer, with the time just back at 0; the 7.5 s that follow
        // take 50 more and leave 30.
        QCOMPARE(calculation.score(), 80);
        clock.advance(7500ms);
        QCOMPARE(calculation.score(), 30);
        calculation.pause();
    }

    // taken and typed are separate results: a minus can belong to the question and yet write
    // nothing. Characters of the unshifted AZERTY digit row count as digits, & as 1 and é as 2.
    // Minus is 6 with layout 0 alone, and not from the keypad.
    void keys_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("typed");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("digit") << 0 << int(Qt::Key_7) << none << true << u"7"_s;
        QTest::newRow("keypad digit") << 1 << int(Qt::Key_3) << keypad << true << u"3"_s;
        QTest::newRow("ampersand") << 1 << int(Qt::Key_Ampersand) << none << true << u"1"_s;
        QTest::newRow("e acute") << 0 << int(Qt::Key_Eacute) << none << true << u"2"_s;
        QTest::newRow("section") << 0 << int(Qt::Key_section) << none << true << u"6"_s;
        QTest::newRow("underscore") << 0 << int(Qt::Key_Underscore) << none << true << u"8"_s;
        QTest::newRow("a grave") << 0 << int(Qt::Key_Agrave) << none << true << u"0"_s;
        QTest::newRow("AZERTY minus") << 0 << int(Qt::Key_Minus) << none << true << u"6"_s;
        QTest::newRow("AZERTY keypad minus") << 0 << int(Qt::Key_Minus) << keypad << true << QString();
        QTest::newRow("QWERTY minus") << 1 << int(Qt::Key_Minus) << none << true << QString();
        QTest::newRow("letter") << 0 << int(Qt::Key_A) << none << false << QString();
        QTest::newRow("arrow") << 1 << int(Qt::Key_Left) << none << false << QString();
    }

    void keys()
    {
        QFETCH(int, layout);
        QFETCH(int, code);
        QFETCH(int, modifiers);
        QFETCH(bool, taken);
        QFETCH(QString, typed);
        setLayout(layout);
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(8);
        CalculationQuestion calculation(random, 60000, false, 0);
        calculation.start();
        QCOMPARE(Exercise::key(code, QEvent::KeyPress, Qt::KeyboardModifiers(modifiers)), taken);
        QCOMPARE(calculation.userAnswer(), typed);
        // An auto-repeated press is refused even for a key just taken, and after pause() a fresh
        // press is refused too.
        QVERIFY(!Exercise::key(code, QEvent::KeyPress, Qt::KeyboardModifiers(modifiers), true));
        calculation.pause();
        QVERIFY(!Exercise::key(code, QEvent::KeyPress, Qt::KeyboardModifiers(modifiers)));
        setLayout(0);
    }

    // Every press lost: nothing typed, erased or validated, yet the keys are the calculation's.
    void aKeyboardThatLosesEveryPress()
    {
        TestSupport::ManualClock clock;
        Core::Tests::RandomSource random(8);
        CalculationQuestion calculation(random, 60000, false, 100);
        // Set without the keys, so the loss does not touch it: 12 is there for Backspace to
        // shorten and Return to judge, if either got through.
        calculation.setUserAnswer(u"12"_s);
        calculation.start();
        QVERIFY(Exercise::key(Qt::Key_5));
        QVERIFY(Exercise::key(Qt::Key_Backspace));
        QVERIFY(Exercise::key(Qt::Key_Return));
        QCOMPARE(calculation.userAnswer(), u"12"_s);
        QCOMPARE(calculation.status(), CalculationQuestion::None);
        calculation.pause();
    }

    void zeroIsWrittenOnce()
    {
        TestSupport::ManualClock clock;
        // Seeds are tried from 1 until a sum comes to 0; the sequence is fixed, so each run stops
        // at the same seed.
        for (quint64 seed = 1;; ++seed) {
            Core::Tests::RandomSource random(seed);
            CalculationQuestion calculation(random, 60000, false, 0);
            if (calculation.answer() != 0)
                continue;
            calculation.setUserAnswer(u"00"_s);
            calculation.validate();
            QCOMPARE(calculation.status(), CalculationQuestion::Wrong);
            calculation.setUserAnswer(u"0"_s);
            calculation.validate();
            QCOMPARE(calculation.status(), CalculationQuestion::Right);
            return;
        }
    }

    // Over many seeds: sums of four numbers from -100 to 100 worth what they read and never negative,
    // word problems with whole results from 0 to 999 that their texts give.
    void calculationsAreWhatTheyRead()
    {
        const QRegularExpression product(
            u"^What is the result of (\\d+)\u202f\u00d7\u202f([\\d.]+) ([+\u2212]) (\\d+)\\?$"_s);
        const QRegularExpression travel(u"^Time to travel ([\\d.,]+) kms at ([\\d.,]+) kmph\\?$"_s);
        const QRegularExpression percent(u"^What is (\\d) % of (\\d+)\\?$"_s);
        const QRegularExpression distance(u"^Distance travelled during (\\d+) h at (\\d+) kmph\\?$"_s);
        // Counts the word problems of each form, so that a pattern which never matched is noticed
        // at the end.
        int kinds[4] = {};
        for (quint64 seed = 1; seed <= 300; ++seed) {
            Core::Tests::RandomSource random(seed);
            const CalculationQuestion sum(random, 60000, false, 0);
            int value = 0;
            // Each sign is joined to its number before the split: 12 − 5 + 30 + 7 becomes 12 -5 30
            // 7, which adds up to 44.
            for (const QString &number :
                QString(sum.statement()).replace(u"\u2212 "_s, u"-"_s).remove(u"+ "_s).split(u' '))
                value += number.toInt();
            QCOMPARE(sum.answer(), value);
            QVERIFY(sum.answer() >= 0);
            const CalculationQuestion problem(random, 60000, true, 0);
            const QString text = problem.statement();
            const int answer = problem.answer();
            QVERIFY2(answer >= 0 && answer <= 999, qPrintable(text));
            if (const auto m = product.match(text); m.hasMatch()) {
                // For 20 × 1.5 + 7 the value is 30, and 30 + 1 × 7 = 37.
                const double value = m.captured(1).toInt() * m.captured(2).toDouble();
                QCOMPARE(answer, int(value) + (m.captured(3) == u"+"_s ? 1 : -1) * m.captured(4).toInt());
                ++kinds[0];
            } else if (const auto m = travel.match(text); m.hasMatch()) {
                // These numbers are read by the default locale, whose separators the text uses.
                // Comparing as double keeps a quotient that is not whole from passing.
                QCOMPARE(double(answer), QLocale().toDouble(m.captured(1)) / QLocale().toDouble(m.captured(2)));
                ++kinds[1];
            } else if (const auto m = percent.match(text); m.hasMatch()) {
                QCOMPARE(answer, m.captured(1).toInt() * m.captured(2).toInt() / 100);
                ++kinds[2];
            } else if (const auto m = distance.match(text); m.hasMatch()) {
                QCOMPARE(answer, m.captured(1).toInt() * m.captured(2).toInt());
                ++kinds[3];
            } else {
                QFAIL(qPrintable(text));
            }
        }
        for (const int count : kinds)
            QVERIFY(count > 0);
    }
};

QTEST_MAIN(CalculationQuestionTest)
#include "calculation_question_test.moc"
