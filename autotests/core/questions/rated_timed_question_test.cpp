/*
 * Runs a rated timed question against a hand-driven clock and checks the score and the number of
 * timeouts at chosen moments. Each data row gives the time run before a pause, the length of the
 * pause and the time run after it; a row with no pause skips the pause and resume calls. The
 * question is started before the clock moves, so these three steps are the whole of its elapsed
 * time.
 */
#include "core/questions/rated_timed_question.h"

#include <chrono>

#include <QSignalSpy>
#include <QTest>

#include "autotests/core/questions/question_fixtures.h"
#include "support/manual_clock.h"
#include "support/unexpected_warnings.h"

using Core::Questions::Question;
using Core::Questions::RatedTimedQuestion;
using Fixtures::FakeQuestion;
using TestSupport::ManualClock;

class RatedTimedQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The live countdown feeds the score: 20 s allotted, of which the first 5 s earn the full speed
    // bonus, so the score falls from 15000 to 7500 over the last 15 s and stays there once the time
    // is up. A pause holds the score where it was.
    void scoreFollowsTheTimeLeft_data()
    {
        QTest::addColumn<qint64>("runBefore");
        QTest::addColumn<qint64>("pausedFor");
        QTest::addColumn<qint64>("runAfter");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<int>("score");
        QTest::newRow("answered at once") << 0LL << 0LL << 0LL << false << 15000;
        QTest::newRow("at the end of the minimum time") << 5000LL << 0LL << 0LL << false << 15000;
        // 14999 ms are left of the 15000 that count, so the score is (15000 + 14999) / 2 =
        // 14999.5, cut to 14999.
        QTest::newRow("a millisecond past the minimum time") << 5001LL << 0LL << 0LL << false << 14999;
        QTest::newRow("halfway through the rated time") << 12500LL << 0LL << 0LL << false << 11250;
        QTest::newRow("two milliseconds before the timeout") << 19998LL << 0LL << 0LL << false << 7501;
        QTest::newRow("a millisecond before the timeout") << 19999LL << 0LL << 0LL << false << 7500;
        QTest::newRow("at the timeout") << 20000LL << 0LL << 0LL << true << 7500;
        QTest::newRow("long after the timeout") << 60000LL << 0LL << 0LL << true << 7500;
        // The 60 s pause is longer than the allotted 20 s, so it would cause a timeout if it
        // counted. Only the 8 s run do: 12 s remain and the score is (15000 + 12000) / 2 = 13500.
        QTest::newRow("paused") << 8000LL << 60000LL << 0LL << false << 13500;
        QTest::newRow("answered after a pause") << 8000LL << 60000LL << 4000LL << false << 11500;
        QTest::newRow("timed out after a pause") << 8000LL << 60000LL << 12000LL << true << 7500;
    }

    void scoreFollowsTheTimeLeft()
    {
        QFETCH(qint64, runBefore);
        QFETCH(qint64, pausedFor);
        QFETCH(qint64, runAfter);
        QFETCH(bool, timedOut);
        QFETCH(int, score);
        ManualClock clock;
        RatedTimedQuestion question(new FakeQuestion(1, 1), 20000, 5000);
        QSignalSpy timeouts(&question, &Question::timeout);

        question.start();
        clock.advance(std::chrono::milliseconds(runBefore));
        if (pausedFor > 0) {
            question.pause();
            const int held = question.score();
            clock.advance(std::chrono::milliseconds(pausedFor));
            QCOMPARE(question.score(), held);
            question.resume();
        }
        clock.advance(std::chrono::milliseconds(runAfter));
        // The count is read with no wait, so the timeout has to arrive while the clock is being
        // advanced, and only once even 40 s past the end.
        QCOMPARE(timeouts.count(), timedOut ? 1 : 0);
        QCOMPARE(question.score(), score);
    }
};

QTEST_GUILESS_MAIN(RatedTimedQuestionTest)

#include "rated_timed_question_test.moc"
