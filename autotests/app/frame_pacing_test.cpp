#include "app/frame_pacing.h"

#include <QStringList>
#include <QTest>

#include "support/unexpected_warnings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Benchmark::FramePacing;
using Duration = FramePacing::Duration;
using Durations = std::vector<Duration>;

namespace {

const FramePacing::TimePoint origin {};
constexpr Duration refresh = 10ms;

// Parts named and started at their times from the origin, and frames swapped at theirs.
FramePacing pacingOf(std::initializer_list<std::pair<QString, Duration>> parts, std::initializer_list<Duration> frames,
    Duration period = refresh)
{
    FramePacing pacing(period);
    for (const auto &[name, start] : parts)
        pacing.startPart(name, origin + start);
    for (const Duration swapped : frames)
        pacing.addFrame(origin + swapped);
    return pacing;
}

// One part from the origin, with a first frame there and then one frame after each interval.
std::vector<FramePacing::Row> framesAfter(const Durations &intervals)
{
    FramePacing pacing = pacingOf({ { u"part"_s, 0ms } }, {});
    FramePacing::TimePoint swapped = origin;
    pacing.addFrame(swapped);
    for (const Duration interval : intervals)
        pacing.addFrame(swapped += interval);
    return pacing.rows();
}

Durations repeated(std::size_t count, Duration interval)
{
    return Durations(count, interval);
}

} // namespace

Q_DECLARE_METATYPE(Duration)
Q_DECLARE_METATYPE(Durations)

class FramePacingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    void countsTheRefreshPeriodsAnIntervalMissed_data()
    {
        QTest::addColumn<Duration>("interval");
        QTest::addColumn<std::size_t>("dropped");
        QTest::newRow("faster than the refresh") << Duration(3ms) << std::size_t(0);
        QTest::newRow("one period") << Duration(refresh) << std::size_t(0);
        QTest::newRow("within the jitter of one period") << Duration(11250us) << std::size_t(0);
        QTest::newRow("past the jitter of one period") << Duration(11250us + 1ns) << std::size_t(1);
        QTest::newRow("one and a half") << Duration(15ms) << std::size_t(1);
        QTest::newRow("two periods") << Duration(20ms) << std::size_t(1);
        QTest::newRow("within the jitter of two periods") << Duration(21250us) << std::size_t(1);
        QTest::newRow("past the jitter of two periods") << Duration(21250us + 1ns) << std::size_t(2);
        QTest::newRow("a stall of ten periods") << Duration(100ms) << std::size_t(9);
    }

    void countsTheRefreshPeriodsAnIntervalMissed()
    {
        QFETCH(Duration, interval);
        QFETCH(std::size_t, dropped);
        const std::vector<FramePacing::Row> rows = framesAfter({ interval, refresh, interval });
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].frames, std::size_t(4));
        QCOMPARE(rows[0].dropped, 2 * dropped);
    }

    void takesTheNinetyNinthPercentileByNearestRank_data()
    {
        QTest::addColumn<Durations>("intervals");
        QTest::addColumn<Duration>("p99");
        QTest::newRow("one interval") << Durations { 7ms } << Duration(7ms);
        Durations ramp;
        for (int ms = 100; ms >= 1; --ms)
            ramp.push_back(Duration(std::chrono::milliseconds(ms)));
        QTest::newRow("1 to 100 ms, in any order") << ramp << Duration(99ms);
        Durations oneSlow = repeated(99, 10ms);
        oneSlow.insert(oneSlow.begin() + 40, 80ms);
        QTest::newRow("one slow frame in a hundred") << oneSlow << Duration(10ms);
        Durations twoSlow = repeated(98, 10ms);
        twoSlow.insert(twoSlow.begin() + 10, { 80ms, 90ms });
        QTest::newRow("two slow frames in a hundred") << twoSlow << Duration(80ms);
    }

    void takesTheNinetyNinthPercentileByNearestRank()
    {
        QFETCH(Durations, intervals);
        QFETCH(Duration, p99);
        const std::vector<FramePacing::Row> rows = framesAfter(intervals);
        QCOMPARE(rows[0].frames, intervals.size() + 1);
        QCOMPARE(rows[0].p99FrameTime, std::optional(p99));
    }

    // A part's first frame is timed from the previous part's last one: a slow switch to a question is that
    // question's. What comes before the first part is counted nowhere; the very first frame is timed from the
    // first part's start, when the window started to ask for frames.
    void countsEachFrameInThePartItWasSwappedIn()
    {
        const std::vector<FramePacing::Row> rows
            = pacingOf({ { u"scene"_s, 0ms }, { u"empty"_s, 25ms }, { u"question"_s, 26ms } },
                { -5ms, 0ms, 10ms, 20ms, 60ms, 70ms })
                  .rows();
        QCOMPARE(rows.size(), std::size_t(3));

        QCOMPARE(rows[0].part, u"scene"_s);
        QCOMPARE(rows[0].frames, std::size_t(3));
        QCOMPARE(rows[0].dropped, std::size_t(0));
        QCOMPARE(rows[0].p99FrameTime, std::optional(Duration(10ms)));

        QCOMPARE(rows[1].frames, std::size_t(0));
        QCOMPARE(rows[1].p99FrameTime, std::nullopt);

        QCOMPARE(rows[2].frames, std::size_t(2));
        QCOMPARE(rows[2].dropped, std::size_t(3));
        // The slow frame was the question's first: its own frames dropped none.
        QCOMPARE(rows[2].droppedAfterFirst, std::size_t(0));
        QCOMPARE(rows[2].p99FrameTime, std::optional(Duration(40ms)));
    }

    // Late by the time to the first frame swapped after the change, in the part the change came in.
    void measuresHowLateTheChangesWereShown()
    {
        FramePacing pacing = pacingOf(
            { { u"first"_s, 0ms }, { u"second"_s, 30ms }, { u"third"_s, 100ms } }, { 0ms, 10ms, 20ms, 40ms, 50ms });
        // Before the first part: counted nowhere. Then late by 5, by 10 (a frame swapped at the same time came
        // before it), by 8, and by 12 across parts; the last one was followed by no frame.
        for (const Duration changed : { -1ms, 5ms, 10ms, 12ms, 28ms, 45ms, 55ms })
            pacing.addChange(origin + changed);
        const std::vector<FramePacing::Row> rows = pacing.rows();

        QCOMPARE(rows[0].changes, std::size_t(4));
        QCOMPARE(rows[0].medianLateness, Duration(8ms));
        QCOMPARE(rows[0].maxLateness, Duration(12ms));
        QCOMPARE(rows[1].changes, std::size_t(1));
        QCOMPARE(rows[1].medianLateness, Duration(5ms));
        QCOMPARE(rows[1].maxLateness, Duration(5ms));
        QCOMPARE(rows[2].changes, std::size_t(0));
    }

    // One line for each part, and a dash where nothing was there to measure.
    void tablesEveryPart()
    {
        FramePacing pacing = pacingOf(
            { { u"benchmark scene"_s, 0ms }, { u"1. Left | right"_s, 50ms } }, { 0ms, 20ms, 40ms, 60ms, 100ms }, 20ms);
        pacing.addChange(origin + 70ms);
        const std::vector<FramePacing::Row> rows = pacing.rows();
        const QStringList lines = pacing.table(rows).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], u"Frame pacing against a refresh of 50.00 Hz (20.00 ms a frame)"_s);
        QCOMPARE(lines[3], u"| benchmark scene | 3 | 0 | 0 | 20.00 | 0 | - | - |"_s);
        QCOMPARE(lines[4], u"| 1. Left / right | 2 | 1 | 1 | 40.00 | 1 | 30.00 | 30.00 |"_s);
        QCOMPARE(FramePacing::describe(rows[1]),
            u"1. Left | right: 2 frames, 1 dropped (1 after the first), p99 frame time 40.00 ms, 1 timed changes late "
            "by 30.00 ms median, 30.00 ms at most"_s);

        const FramePacing slowStart
            = pacingOf({ { u"benchmark scene"_s, 0ms }, { u"1. Idle"_s, 60ms } }, { 50ms }, 20ms);
        const QStringList slowLines = slowStart.table(slowStart.rows()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(slowLines.mid(3),
            QStringList({ u"| benchmark scene | 1 | 2 | 0 | 50.00 | 0 | - | - |"_s,
                u"| 1. Idle | 0 | 0 | 0 | - | 0 | - | - |"_s }));
    }
};

QTEST_GUILESS_MAIN(FramePacingTest)
#include "frame_pacing_test.moc"
