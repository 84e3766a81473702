/*
 * Checks the turn counting kind without showing anything, under a main that needs no GUI. Seeded
 * runners feed line counts and durations to the kind, and PathReading takes the path, the asked
 * letter and the right count back out of the question, so that the test can recount the turns from
 * the geometry alone. The pace, the score and the refusal of unusable parameters are checked
 * apart. Unexpected warnings fail a test, so a refusal has to announce its warning before it asks
 * for the question.
 */
#include "tests/space/turn_counting/test.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "models/test_variant.h"
#include "support/candidate.h"
#include "support/kind_runner.h"
#include "support/unexpected_warnings.h"
#include "tests/space/turn_counting/path_reading.h"

using namespace Qt::StringLiterals;
using Tests::Space::TurnCounting::Test;
using TestSupport::KindRunner;

namespace {

QVariantMap parameters(const QVariant &lines, const QString &durations = u"3000;6000"_s)
{
    // The keys are the ones the kind reads; a test that is not about durations leaves them at a
    // valid default, so only the line count varies.
    return { { u"line_count"_s, lines }, { u"animation_duration_ms"_s, durations } };
}

} // namespace

class TurnCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Every end lies in the middle of the square, every vertex turns by 30 to 150 degrees either way,
    // and exactly the count of the vertices turning the asked way is right.
    void countsTheTurnsTheLetterAsks_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("2 lines") << 2;
        QTest::newRow("6 lines") << 6;
        QTest::newRow("14 lines") << 14;
    }

    void countsTheTurnsTheLetterAsks()
    {
        QFETCH(int, lines);
        Test kind;
        QSet<bool> letters;
        // One question is taken per seed: sixty separate runs vary the path and give both letters
        // a chance to come up.
        for (quint64 seed = 1; seed <= 60; ++seed) {
            KindRunner runner(kind, seed, parameters(lines), 5);
            Core::Questions::Question *question = runner.next();
            const auto &segments = PathReading::path(question)->segments();
            QCOMPARE(segments.size(), qsizetype(lines));
            int left = 0;
            for (qsizetype k = 0; k < segments.size(); ++k) {
                const QLineF &segment = segments[k];
                // Lengths are recomputed from floating-point ends, so the limits get a tiny
                // tolerance.
                QVERIFY(segment.length() >= 0.1 - 1e-9 && segment.length() < 0.5 + 1e-9);
                QVERIFY(segment.p2().x() >= 0.075 && segment.p2().x() <= 0.925);
                QVERIFY(segment.p2().y() >= 0.075 && segment.p2().y() <= 0.925);
                // The first segment has no vertex before it; a path of 14 lines has 13 turns to
                // check.
                if (k == 0)
                    continue;
                QCOMPARE(segment.p1(), segments[k - 1].p2());
                // angleTo gives the counter-clockwise angle from this segment back to the previous
                // one, from 0 up to 360. A left turn of 90 degrees therefore reads 270 and a right
                // turn of 90 reads 90, which is why values above 180 count as left, and why 30 to
                // 150 degrees of left turn appear as 330 down to 210.
                const double back = segment.angleTo(segments[k - 1]);
                QVERIFY2((back >= 30 - 1e-9 && back <= 150 + 1e-9) || (back >= 210 - 1e-9 && back <= 330 + 1e-9),
                    qPrintable(QString::number(back)));
                left += back > 180;
            }
            const bool asksLeft = PathReading::asksLeft(question);
            letters.insert(asksLeft);
            // Vertices that do not turn left turn right: with 6 lines there are 5 vertices, so 2
            // left turns leave 3 as the count for the other letter. Comparing whole lists also
            // requires that a single count be right.
            QCOMPARE(
                PathReading::rightCounts(question), QList<int> { asksLeft ? left : int(segments.size()) - 1 - left });
        }
        // Both letters must have come up, or one branch of the count above would have gone
        // unchecked.
        QCOMPARE(letters.size(), 2);
    }

    void speedsUpOverTheInstance_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<qint64>>("durations");
        // The time falls in even steps from the longest to the shortest: (6000 - 2000) / (5 - 1) =
        // 1000 ms a question. A lone question has no step to take and gets the longest.
        QTest::newRow("five") << 5 << QList<qint64> { 6000, 5000, 4000, 3000, 2000 };
        QTest::newRow("one") << 1 << QList<qint64> { 6000 };
    }

    void speedsUpOverTheInstance()
    {
        QFETCH(int, questions);
        QFETCH(QList<qint64>, durations);
        QList<qint64> given;
        for (int i = 0; i < questions; ++i)
            given.append(Test::durationMs(2000, 6000, quint32(questions), std::size_t(i)));
        QCOMPARE(given, durations);
    }

    void scoresTheRightCount()
    {
        Test kind;
        KindRunner runner(kind, 4, parameters(6), 2);
        // Both questions come from one run, so the right and the wrong answer are scored under the
        // same parameters.
        const auto questions = runner.next(2);
        QVERIFY(TestSupport::Candidate::answerRightly(questions[0]));
        QCOMPARE(TestSupport::Candidate::complete(questions[0]).score, 1);
        QVERIFY(TestSupport::Candidate::answerWrongly(questions[1]));
        QCOMPARE(TestSupport::Candidate::complete(questions[1]).score, 0);
    }

    void refusesWhatCannotBeAsked_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no line") << parameters(0) << 5 << u"path of 0 lines"_s;
        QTest::newRow("one line, no vertex") << parameters(1) << 5 << u"path of 1 lines"_s;
        QTest::newRow("negative") << parameters(-3) << 5 << u"path of -3 lines"_s;
        QTest::newRow("beyond the counts") << parameters(21) << 5 << u"path of 21 lines"_s;
        // The largest 32-bit int: it must be turned down before any path of that length is
        // attempted, which the time limit of the test checks.
        QTest::newRow("huge") << parameters(2147483647) << 5 << u"path of 2147483647 lines"_s;
        QTest::newRow("negative duration") << parameters(6, u"-1;6000"_s) << 5 << u"durations -1;6000"_s;
        QTest::newRow("negative last duration") << parameters(6, u"2000;-1"_s) << 5 << u"durations 2000;-1"_s;
        QTest::newRow("no question") << parameters(6) << 0 << u"No question to spread"_s;
    }

    void refusesWhatCannotBeAsked()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, questions);
        QFETCH(QString, reason);
        Test kind;
        KindRunner runner(kind, 3, parameters, quint32(questions));
        // The expression is not anchored, so the reason may stand anywhere in the warning;
        // escaping makes its characters match literally.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        QElapsedTimer timer;
        timer.start();
        // generate is called directly with the runner's variant and random source, so the timer
        // covers the refusal and not the setup.
        QCOMPARE(kind.generate(runner.variant(), runner.random(), {}), nullptr);
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(TurnCountingTest)
#include "test_test.moc"
