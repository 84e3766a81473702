/*
 * Checks the countdown wrapper around another question, and its rated variant, which turns the
 * time left into a score. The rating is tested as a static function over data rows, then through
 * live questions whose countdown supplies the remaining time. The other tests follow control
 * through the wrapper: calls go to the countdown and the inner question, and the inner question's
 * timing signals come back out as the wrapper's own. Real timers run here, so the tests wait on
 * signals with an upper limit and derive the paused score from the time that happens to remain.
 */
#include "core/questions/timed_question.h"

#include <limits>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "autotests/core/questions/question_fixtures.h"
#include "core/questions/rated_timed_question.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Questions::Question;
using Core::Questions::RatedTimedQuestion;
using Core::Questions::TimedQuestion;
using Fixtures::FakeQuestion;
using Fixtures::waitTimeout;

class TimedQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void ratesTheTimeLeft_data()
    {
        // The expected scores follow one pattern: the rated time is allotted minus minimum, the
        // bonus is the remaining time capped at the rated time, and the score is (rated + bonus) /
        // 2 times inner score / inner maximum. With 30000 allotted and 12000 left that is (30000 +
        // 12000) / 2 = 21000.
        QTest::addColumn<qint64>("allotted");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<int>("innerScore");
        QTest::addColumn<uint>("innerMaxScore");
        QTest::addColumn<int>("score");
        constexpr int intMax = std::numeric_limits<int>::max();
        QTest::newRow("answered with time left") << 30000LL << 0LL << 12000LL << false << 1 << 1u << 21000;
        // Expiry cancels the bonus even though 12000 is passed as remaining, which leaves half the
        // rated time: 30000 / 2 = 15000.
        QTest::newRow("after the timeout") << 30000LL << 0LL << 12000LL << true << 1 << 1u << 15000;
        QTest::newRow("wrong answer") << 30000LL << 0LL << 12000LL << false << 0 << 1u << 0;
        // The 18000 ms left exceed the rated 15000, so the bonus stops there and the score is
        // (15000 + 15000) / 2 = 15000.
        QTest::newRow("bonus capped at the maximum") << 20000LL << 5000LL << 18000LL << false << 1 << 1u << 15000;
        QTest::newRow("bonus below the maximum") << 20000LL << 5000LL << 4000LL << false << 1 << 1u << 9500;
        // (10000 + 3000) / 2 = 6500, and the inner question earned 1 of 2, so the score is 3250.
        QTest::newRow("partial inner score") << 10000LL << 0LL << 3000LL << false << 1 << 2u << 3250;
        QTest::newRow("negative inner score") << 10000LL << 0LL << 10000LL << false << -1 << 1u << -10000;
        // An inner maximum of zero must give 0, not a division by zero.
        QTest::newRow("inner maximum 0") << 30000LL << 0LL << 12000LL << false << 1 << 0u << 0;
        // The rated time is held at 0 here; 5000 - 8000 would otherwise make it negative.
        QTest::newRow("minimum above the allotted time") << 5000LL << 8000LL << 5000LL << false << 1 << 1u << 0;
        QTest::newRow("no stored remaining time") << 0LL << 0LL << -1LL << false << 1 << 1u << 0;
        // Rated time and inner score are both at the int maximum, so their product is near 2^62.
        // The result has to be clamped to the int range, not cut to its low 32 bits; the next row
        // checks the same at the lower end.
        QTest::newRow("beyond 32 bits") << qint64(intMax) << 0LL << qint64(intMax) << false << intMax << 1u << intMax;
        QTest::newRow("below 32 bits") << qint64(intMax) << 0LL << qint64(intMax) << false << -intMax << 1u
                                       << std::numeric_limits<int>::min();
    }

    void ratesTheTimeLeft()
    {
        QFETCH(qint64, allotted);
        QFETCH(qint64, minimum);
        QFETCH(qint64, remaining);
        QFETCH(bool, expired);
        QFETCH(int, innerScore);
        QFETCH(uint, innerMaxScore);
        QFETCH(int, score);
        QCOMPARE(RatedTimedQuestion::rate(allotted, minimum, remaining, expired, innerScore, innerMaxScore), score);
    }

    void ratedMaximumIsTheRatedTime_data()
    {
        QTest::addColumn<qint64>("allotted");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<uint>("maxScore");
        QTest::newRow("no minimum") << 60000LL << 0LL << 60000u;
        QTest::newRow("minimum") << 20000LL << 5000LL << 15000u;
        QTest::newRow("minimum above the allotted time") << 5000LL << 8000LL << 0u;
        // The maximum minus the minimum does not fit in qint64, so a plain subtraction would
        // overflow; the expected score limit is the largest int.
        QTest::newRow("allotted time beyond a timer's range")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min()
            << uint(std::numeric_limits<int>::max());
    }

    void ratedMaximumIsTheRatedTime()
    {
        QFETCH(qint64, allotted);
        QFETCH(qint64, minimum);
        QFETCH(uint, maxScore);
        // The oversized time draws a warning. It has to be announced beforehand, since init makes
        // unexpected warnings fail the test, and the test also fails if the announced message
        // never comes.
        if (allotted > std::numeric_limits<int>::max())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"out of range"_s));
        RatedTimedQuestion question(new FakeQuestion(1, 1), allotted, minimum);
        QCOMPARE(question.maxScore(), maxScore);
    }

    // The live countdown feeds the rating: full bonus before the start, none after the timeout, and a
    // score that stays fixed once the question is paused.
    void ratesTheCountdown()
    {
        // Not started, so all 20000 ms remain, and the bonus is capped at 20000 - 5000 = 15000.
        RatedTimedQuestion fresh(new FakeQuestion(1, 1), 20000, 5000);
        QCOMPARE(fresh.score(), 15000);

        RatedTimedQuestion expiring(new FakeQuestion(1, 1), 20, 0);
        QSignalSpy timeouts(&expiring, &Question::timeout);
        expiring.start();
        QVERIFY(timeouts.wait(waitTimeout));
        QCOMPARE(expiring.score(), 10);

        RatedTimedQuestion paused(new FakeQuestion(1, 1), 60000, 0);
        paused.start();
        // At least one millisecond has to pass before the pause, or the score would still be 60000
        // and miss the upper bound below.
        QTRY_VERIFY_WITH_TIMEOUT(paused.remainingTime() < 60000, waitTimeout);
        paused.pause();
        const int score = paused.score();
        QVERIFY(score >= 30000 && score < 60000);
        QCOMPARE(score, static_cast<int>((60000 + paused.remainingTime()) / 2));
        // Real time goes on during the pause; a countdown still running would lower the score by
        // about 20 here.
        QTest::qWait(40);
        QCOMPARE(paused.score(), score);
    }

    void forwardsToTheInnerQuestion()
    {
        auto *inner = new FakeQuestion(3, 4);
        TimedQuestion timed(inner, 1000);
        QCOMPARE(inner->parent(), &timed);
        QCOMPARE(timed.innerQuestion(), inner);
        QCOMPARE(inner->innerQuestion(), inner);
        QVERIFY(timed.isTimed());
        QCOMPARE(timed.allottedTime(), 1000);
        QCOMPARE(timed.remainingTime(), 1000);
        QCOMPARE(timed.score(), 3);
        QCOMPARE(timed.maxScore(), 4u);

        timed.setSizingPolicy(Question::Fit);
        QCOMPARE(inner->sizingPolicy(), Question::Fit);
        QCOMPARE(timed.sizingPolicy(), Question::Fit);

        QSignalSpy completed(&timed, &Question::completedChanged);
        // Leaving completes the inner question and the wrapper reports it once; the later complete
        // call adds no signal.
        timed.leave();
        QVERIFY(inner->completed());
        QVERIFY(timed.completed());
        QCOMPARE(completed.count(), 1);
        timed.complete();
        QCOMPARE(completed.count(), 1);
    }

    // A plain wrapper keeps the grants of its own; a rated one follows its inner question's.
    void grantsNavigation()
    {
        auto *plainInner = new FakeQuestion;
        TimedQuestion plain(plainInner, 1000);
        QSignalSpy plainNext(&plain, &Question::userCanGoToNextChanged);
        plainInner->allowGoingToNext();
        plainInner->allowGoingToPrevious();
        QVERIFY(!plain.userCanGoToNext());
        QVERIFY(!plain.userCanGoToPrevious());
        QCOMPARE(plainNext.count(), 0);
        plain.allowGoingToNext();
        QVERIFY(plain.userCanGoToNext());
        QCOMPARE(plainNext.count(), 1);

        auto *ratedInner = new FakeQuestion;
        RatedTimedQuestion rated(ratedInner, 1000, 0);
        QSignalSpy ratedNext(&rated, &Question::userCanGoToNextChanged);
        QSignalSpy ratedPrevious(&rated, &Question::userCanGoToPreviousChanged);
        QVERIFY(!rated.userCanGoToNext());
        ratedInner->allowGoingToNext();
        ratedInner->allowGoingToPrevious();
        QVERIFY(rated.userCanGoToNext());
        QVERIFY(rated.userCanGoToPrevious());
        QCOMPARE(ratedNext.count(), 1);
        QCOMPARE(ratedPrevious.count(), 1);
    }

    // A fresh countdown holds its whole allotted time, so start resumes it; the wrapper's started
    // comes from its inner question only.
    void startsTheCountdownThenTheInnerQuestion()
    {
        auto *inner = new FakeQuestion;
        Fixtures::TimingLog log;
        // Watched before it is wrapped, so that the log shows the order of emission.
        log.watch(inner, u"inner"_s);
        TimedQuestion timed(inner, 60000);
        log.watch(&timed, u"timed"_s);
        QSignalSpy timerStarted(&timed.timer, &Misc::Timer::started);
        QSignalSpy timerResumed(&timed.timer, &Misc::Timer::resumed);
        QSignalSpy timerPaused(&timed.timer, &Misc::Timer::paused);

        // The countdown is not running yet, so its timer has nothing to pause, but the call still
        // reaches the inner question, whose signal comes back through the wrapper.
        timed.pause();
        QCOMPARE(timerPaused.count(), 0);
        QCOMPARE(log.take(), QStringList({ u"inner.paused"_s, u"timed.paused"_s }));

        timed.start();
        QCOMPARE(timerStarted.count(), 0);
        QCOMPARE(timerResumed.count(), 1);
        QCOMPARE(log.take(), QStringList({ u"inner.started"_s, u"timed.started"_s }));

        timed.pause();
        timed.resume();
        QCOMPARE(timerPaused.count(), 1);
        QCOMPARE(timerResumed.count(), 2);
        QCOMPARE(
            log.take(), QStringList({ u"inner.paused"_s, u"timed.paused"_s, u"inner.resumed"_s, u"timed.resumed"_s }));
    }

    void countdownEndsWithTheInnerTimeout_data()
    {
        QTest::addColumn<qint64>("allotted");
        QTest::newRow("short") << 20LL;
        // A zero time must run out through the event loop, not inside start: the wait below needs
        // a signal that arrives after it begins.
        QTest::newRow("zero") << 0LL;
    }

    void countdownEndsWithTheInnerTimeout()
    {
        QFETCH(qint64, allotted);
        auto *inner = new FakeQuestion;
        Fixtures::TimingLog log;
        log.watch(inner, u"inner"_s);
        TimedQuestion timed(inner, allotted);
        log.watch(&timed, u"timed"_s);
        QSignalSpy timeouts(&timed, &Question::timeout);
        timed.start();
        QVERIFY(timeouts.wait(waitTimeout));
        // The event loop runs a little longer, so that a second timeout would show up in the log.
        QTest::qWait(30);
        QCOMPARE(log.take(),
            QStringList({ u"inner.started"_s, u"timed.started"_s, u"inner.timeout"_s, u"timed.timeout"_s }));
        QVERIFY(timed.timer.hasExpired());
    }

    void withoutInnerQuestion()
    {
        // With no inner question to forward to, the wrapper itself has to keep the sizing policy,
        // emit the timeout and record completion.
        TimedQuestion timed(nullptr, 20);
        QCOMPARE(timed.innerQuestion(), nullptr);
        QCOMPARE(timed.score(), 0);
        QCOMPARE(timed.maxScore(), 0u);
        QCOMPARE(timed.createVisualItem(nullptr), nullptr);
        timed.setSizingPolicy(Question::Fit);
        QCOMPARE(timed.sizingPolicy(), Question::Fit);
        QSignalSpy timeouts(&timed, &Question::timeout);
        timed.start();
        QVERIFY(timeouts.wait(waitTimeout));
        QCOMPARE(timeouts.count(), 1);
        QSignalSpy completed(&timed, &Question::completedChanged);
        timed.complete();
        QVERIFY(timed.completed());
        QCOMPARE(completed.count(), 1);

        RatedTimedQuestion rated(nullptr, 1000, 0);
        QCOMPARE(rated.score(), 0);
        // The maximum depends on the rated time alone, 1000 - 0, while the score needs an inner
        // question to earn anything.
        QCOMPARE(rated.maxScore(), 1000u);
        QVERIFY(!rated.userCanGoToNext());
        QVERIFY(!rated.userCanGoToPrevious());
    }
};

QTEST_GUILESS_MAIN(TimedQuestionTest)

#include "timed_question_test.moc"
