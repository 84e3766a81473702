#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include <QString>

namespace Benchmark {

// The frame pacing of a run shown in parts, one after another (the benchmark: its scene, then the question
// of each variant), from the times the frames were swapped and the times timed statements changed, all on
// the steady clock. Per part: the frames swapped during it; the frames dropped against the display's
// refresh; the 99th percentile of the frame time (a frame's interval from the frame before it, which for
// a part's first frame is the previous part's last, and for the very first frame the first part's start);
// and how late each change of a timed statement was shown, up to the end of the first frame swapped after
// it. The window is expected to ask for frames from the first part's start on, so that every interval
// longer than a refresh period is a frame that came late.
class FramePacing final
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::nanoseconds;

    struct Row
    {
        QString part;
        std::size_t frames = 0;
        std::size_t dropped = 0;
        // Those of the frames after the part's first: what the part's own frames dropped, its start aside.
        std::size_t droppedAfterFirst = 0;
        // None for a part without a frame interval.
        std::optional<Duration> p99FrameTime;
        // The changes that a frame showed; one that no frame followed (the run ended) is left out.
        std::size_t changes = 0;
        Duration medianLateness {};
        Duration maxLateness {};
    };

    explicit FramePacing(Duration refreshPeriod);

    Duration refreshPeriod() const;

    // Parts are started in time order; what comes before the first part's start is counted in none.
    void startPart(const QString &name, TimePoint start);
    // Frames are added in the order they were swapped.
    void addFrame(TimePoint swapped);
    void addChange(TimePoint at);

    std::vector<Row> rows() const;

    // What a display that waits for its refresh would have shown: a frame that came within one period and
    // the swap's jitter (an eighth of a period) of the one before met its refresh, and each further period
    // it started into is a refresh that showed the old frame again. With 10 ms a period: 11.25 ms drop
    // nothing, 11.26 ms to 21.25 ms one frame.
    std::size_t droppedFrames(Duration interval) const;

    // A Markdown table, one line per row, headed by the refresh it was measured against.
    QString table(const std::vector<Row> &rows) const;
    // The row on one line, for the log.
    static QString describe(const Row &row);

private:
    struct Part
    {
        QString name;
        TimePoint start;
    };

    // The part that was showing at a time, or the number of parts for a time before the first one.
    std::size_t partAt(TimePoint at) const;

    const Duration m_refreshPeriod;
    std::vector<Part> m_parts;
    std::vector<TimePoint> m_frames;
    std::vector<TimePoint> m_changes;
};

} // namespace Benchmark
