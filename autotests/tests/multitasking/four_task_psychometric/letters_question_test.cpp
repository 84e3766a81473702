/*
 * Checks the row of nine letters: how it is drawn from the reference letters, how marks and time
 * change its score, and which keys reach it. Most tests ask rowWith for a row with a given number
 * of reference letters, then mark letters by index or by function key. The manual clock is set up
 * before the row is started, and time passes only when a test advances it. A started row takes
 * keys until it is paused.
 */
#include "tests/multitasking/four_task_psychometric/letters_question.h"

#include <set>

#include <QTest>

#include "core/tests/random_source.h"
#include "exercise.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Tests::Multitasking::FourTaskPsychometric::LettersQuestion;

namespace {

// The first row, from seed 1 up, that holds that many reference letters.
struct Row
{
    // The question is created from this generator. On the heap it keeps its address when the Row
    // is moved, and being declared first it is destroyed after the question.
    std::unique_ptr<Core::Tests::RandomSource> random;
    std::unique_ptr<LettersQuestion> question;
    // Positions in the row from 0 to 8, not letters; every position is in exactly one of the two
    // lists.
    std::vector<int> right;
    std::vector<int> wrong;
};

// Seeds are tried in order, so the same number gives the same row on every run. There is no upper
// limit: a count that no row can hold, such as 10, would loop for ever.
Row rowWith(int targets)
{
    for (quint64 seed = 1;; ++seed) {
        Row row { std::make_unique<Core::Tests::RandomSource>(seed), nullptr, {}, {} };
        row.question.reset(
            LettersQuestion::create(*row.random, 60000, 0, LettersQuestion::drawReferenceLetters(*row.random), 0));
        if (row.question->targetCount() != targets)
            continue;
        for (int i = 0; i < LettersQuestion::rowLength; ++i)
            (row.question->letters()[std::size_t(i)]->right() ? row.right : row.wrong).push_back(i);
        return row;
    }
}

} // namespace

class LettersQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Over many seeds: three distinct reference letters, and a row of nine whose right letters are
    // exactly the reference letters in it.
    void rowsHoldWhatTheySay()
    {
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Core::Tests::RandomSource random(seed);
            const std::vector<QChar> reference = LettersQuestion::drawReferenceLetters(random);
            // A set drops duplicates, so a size of three proves that the letters differ.
            QCOMPARE(std::set<QChar>(reference.begin(), reference.end()).size(), std::size_t(3));
            std::unique_ptr<LettersQuestion> letters(LettersQuestion::create(random, 60000, 0, reference, 0));
            QCOMPARE(letters->letters().size(), std::size_t(9));
            int right = 0;
            for (const auto *letter : letters->letters()) {
                QCOMPARE(letter->right(), std::ranges::find(reference, letter->letter()) != reference.end());
                right += letter->right();
            }
            QCOMPARE(letters->targetCount(), right);
        }
    }

    // Time matters while targets are still wanted: none of three found is down to 0 after 10 s,
    // but three of five found still gives 100 after 20 s, and a row without targets does after 30
    // s. In such a row one error costs nothing and the second drops the score to 33.
    void score_data()
    {
        QTest::addColumn<int>("targets");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("score");
        QTest::newRow("nothing yet") << 3 << 0 << 0 << 0 << 100;
        QTest::newRow("two errors at 3 s") << 3 << 0 << 2 << 3000 << 3;
        QTest::newRow("one found and two errors") << 3 << 1 << 2 << 0 << 66;
        QTest::newRow("three of five") << 5 << 3 << 1 << 20000 << 100;
        QTest::newRow("two of five at 6 s") << 5 << 2 << 0 << 6000 << 100;
        QTest::newRow("no targets, one error") << 0 << 0 << 1 << 30000 << 100;
        QTest::newRow("no targets, two errors") << 0 << 0 << 2 << 0 << 33;
        QTest::newRow("decayed") << 3 << 0 << 0 << 10000 << 0;
    }

    void score()
    {
        QFETCH(int, targets);
        QFETCH(int, found);
        QFETCH(int, errors);
        QFETCH(int, ms);
        QFETCH(int, score);
        TestSupport::ManualClock clock;
        Row row = rowWith(targets);
        row.question->start();
        // All marks are made at time zero and the clock moves afterwards, so ms is the time since
        // the last mark as well as since the start.
        for (int i = 0; i < found; ++i)
            row.question->activateLetter(row.right[std::size_t(i)]);
        for (int i = 0; i < errors; ++i)
            row.question->activateLetter(row.wrong[std::size_t(i)]);
        clock.advance(std::chrono::milliseconds(ms));
        QCOMPARE(row.question->score(), score);
        row.question->pause();
    }

    void aLetterCountsOnce()
    {
        TestSupport::ManualClock clock;
        Row row = rowWith(2);
        row.question->start();
        QVERIFY(Exercise::key(Qt::Key_F1 + row.wrong[0]));
        // The second press is still taken but adds no error.
        QVERIFY(Exercise::key(Qt::Key_F1 + row.wrong[0]));
        QCOMPARE(row.question->errorCount(), 1);
        QVERIFY(row.question->letters()[std::size_t(row.wrong[0])]->activated());
        row.question->pause();
        // A letter not yet marked is used here, so the unchanged count comes from the pause and
        // not from the rule that a letter counts once.
        QVERIFY(!Exercise::key(Qt::Key_F1 + row.wrong[1]));
        QCOMPARE(row.question->errorCount(), 1);
    }

    // Without a stick in the left hand only F1 to F9 mark; the letter keys and arrows belong to others.
    void withoutSticksOnlyTheFunctionKeys()
    {
        TestSupport::ManualClock clock;
        Row row = rowWith(2);
        row.question->start();
        QVERIFY(!Exercise::key(Qt::Key_A));
        QVERIFY(!Exercise::key(Qt::Key_Right));
        // F10 would be position 9, one past the end of the row.
        QVERIFY(!Exercise::key(Qt::Key_F10));
        QCOMPARE(row.question->selectedLetterIndex(), 0);
        QCOMPARE(row.question->errorCount() + row.question->foundCount(), 0);
        row.question->pause();
    }

    void theCursorStaysInTheRow()
    {
        TestSupport::ManualClock clock;
        Row row = rowWith(2);
        // Positions 9 and -1 lie just outside the row on either side; 8 is the last one it
        // accepts.
        row.question->setSelectedLetterIndex(9);
        row.question->setSelectedLetterIndex(-1);
        QCOMPARE(row.question->selectedLetterIndex(), 0);
        row.question->setSelectedLetterIndex(8);
        QCOMPARE(row.question->selectedLetterIndex(), 8);
    }

    // Each row breaks one demand on the reference letters: there must be some, they must leave
    // other capitals for the wrong places, they must differ, and they must be capitals.
    void referenceLettersThatLeaveNoOtherAreRefused_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::newRow("none") << QString();
        QTest::newRow("the whole alphabet") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
        QTest::newRow("twice the same") << u"AAB"_s;
        QTest::newRow("not a capital") << u"Ab1"_s;
    }

    void referenceLettersThatLeaveNoOtherAreRefused()
    {
        QFETCH(QString, reference);
        Core::Tests::RandomSource random(1);
        // Announced before the call, since init makes unexpected warnings fail the test. It works
        // the other way too: if the warning does not come, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No row of letters"_s));
        QVERIFY(!LettersQuestion::create(random, 60000, 0, std::vector<QChar>(reference.begin(), reference.end()), 0));
    }
};

QTEST_MAIN(LettersQuestionTest)
#include "letters_question_test.moc"
