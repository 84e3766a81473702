#include "core/answers/timed_answer.h"

#include <QSignalSpy>
#include <QTest>

#include "core/answers/checkable_answer.h"
#include "core/answers/textual_answer.h"
#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using Core::Answers::Answer;
using Core::Answers::CheckableAnswer;
using Core::Answers::TextualAnswer;
using Core::Answers::TimedAnswer;

class TimedAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // The wrapper judges with its child but is never the one answered: the scene shows the child.
    void forwardsTheChild()
    {
        auto *box = new CheckableAnswer(new TextualAnswer(u"A"_s, true));
        TimedAnswer timed(box, 3000);
        QCOMPARE(box->parent(), &timed);
        QCOMPARE(timed.childAnswer(), box);
        QVERIFY(timed.isTimed());
        QCOMPARE(timed.allottedTime(), 3000);
        QCOMPARE(timed.property("allottedTime").toLongLong(), 3000);

        QVERIFY(!timed.verified());
        box->toggle();
        QVERIFY(box->answered());
        QVERIFY(!timed.answered());
        QVERIFY(timed.verified());
        QVERIFY(!timed.hasCorrection());

        QSignalSpy completedSpy(&timed, &Answer::completedChanged);
        timed.complete();
        QCOMPARE(completedSpy.size(), 1);
        QCOMPARE(completedSpy.at(0).at(0).toBool(), true);
        QVERIFY(box->completed());
        QVERIFY(timed.completed());
    }

    // start, pause and resume reach the countdown and the child; the child's signals are the
    // wrapper's, once each.
    void runsTheCountdownAndTheChild()
    {
        auto *option = new TextualAnswer(u"A"_s, true);
        TimedAnswer timed(option, 60000);
        QSignalSpy childStarted(option, &Answer::started);
        QSignalSpy started(&timed, &Answer::started);
        QSignalSpy paused(&timed, &Answer::paused);
        QSignalSpy resumed(&timed, &Answer::resumed);

        timed.start();
        QCOMPARE(childStarted.size(), 1);
        QCOMPARE(started.size(), 1);
        QTRY_VERIFY(timed.remainingTime() < 60000);
        QVERIFY(timed.remainingTime() > 0);

        timed.pause();
        QCOMPARE(paused.size(), 1);
        const qint64 remaining = timed.remainingTime();
        QTest::qWait(30);
        QCOMPARE(timed.remainingTime(), remaining);
        QCOMPARE(timed.elapsedTime(), 60000 - remaining);

        timed.resume();
        QCOMPARE(resumed.size(), 1);
        QTRY_VERIFY(timed.remainingTime() < remaining);
    }

    // The countdown ends the child as if it had timed out by itself, and with it the wrapper, once.
    void timesOutThroughTheChild()
    {
        auto *option = new TextualAnswer(u"A"_s, true);
        TimedAnswer timed(option, 20);
        QSignalSpy childTimeout(option, &Answer::timeout);
        QSignalSpy timeout(&timed, &Answer::timeout);

        timed.start();
        QVERIFY(timeout.wait(5000));
        QTest::qWait(50);
        QCOMPARE(childTimeout.size(), 1);
        QCOMPARE(timeout.size(), 1);
    }

    // Without a child the wrapper still runs out and completes, and nothing in it is right.
    void withoutChild()
    {
        TimedAnswer timed(nullptr, 20);
        QVERIFY(!timed.verified());
        QCOMPARE(timed.createVisualItem(nullptr), nullptr);
        QSignalSpy timeout(&timed, &Answer::timeout);
        timed.start();
        QVERIFY(timeout.wait(5000));
        QSignalSpy completedSpy(&timed, &Answer::completedChanged);
        timed.complete();
        QCOMPARE(completedSpy.size(), 1);
        QVERIFY(timed.completed());
    }
};

QTEST_GUILESS_MAIN(TimedAnswerTest)
#include "timed_answer_test.moc"
