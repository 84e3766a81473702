/*
 * Collects time stamps while a run goes on and works out the figures afterwards. startPart(),
 * addFrame() and addChange() only append; rows() then assigns frames and changes to the part that
 * was showing and reduces their intervals and delays to one row per part. It finds parts and
 * frames by binary search, so both have to be added in ascending time order, while changes may
 * come in any order. table() and describe() word finished rows through the same cells().
 */
#include "app/frame_pacing.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Benchmark {

namespace {

using Duration = FramePacing::Duration;

// By nearest rank: a time that one frame really took. The values, at least one, are reordered.
Duration quantile(std::vector<Duration> &values, double q)
{
    // Rounding up gives a rank counted from one: of 150 values, q 0.99 gives 148.5 and so rank
    // 149, the second greatest; of 4 values, q 0.5 gives rank 2, the lower of the middle two.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

QString milliseconds(Duration duration)
{
    return QString::number(std::chrono::duration<double, std::milli>(duration).count(), 'f', 2);
}

// A dash where there is nothing to measure, so that a zero is never mistaken for a perfect figure.
QString millisecondsOf(const std::optional<Duration> &duration)
{
    return duration ? milliseconds(*duration) : u"-"_s;
}

// Part, frames, dropped, dropped after the first frame, p99 frame time, changes, median and maximum lateness.
QStringList cells(const FramePacing::Row &row)
{
    const bool late = row.changes > 0;
    return { row.part, QString::number(row.frames), QString::number(row.dropped),
        QString::number(row.droppedAfterFirst), millisecondsOf(row.p99FrameTime), QString::number(row.changes),
        millisecondsOf(late ? std::optional(row.medianLateness) : std::nullopt),
        millisecondsOf(late ? std::optional(row.maxLateness) : std::nullopt) };
}

} // namespace

FramePacing::FramePacing(Duration refreshPeriod)
    : m_refreshPeriod(refreshPeriod)
{ }

FramePacing::Duration FramePacing::refreshPeriod() const
{
    return m_refreshPeriod;
}

void FramePacing::startPart(const QString &name, TimePoint start)
{
    m_parts.push_back({ name, start });
}

void FramePacing::addFrame(TimePoint swapped)
{
    m_frames.push_back(swapped);
}

void FramePacing::addChange(TimePoint at)
{
    m_changes.push_back(at);
}

std::size_t FramePacing::droppedFrames(Duration interval) const
{
    // No refresh can be missed without a period, and the division below needs one above zero.
    if (m_refreshPeriod <= Duration::zero())
        return 0;
    // With a period of 10 ms, an interval of 25 ms leaves 13.75 ms here, which rounds up to two
    // dropped frames.
    const Duration late = interval - m_refreshPeriod - m_refreshPeriod / 8;
    if (late <= Duration::zero())
        return 0;
    // Rounded up: a frame a little into a period missed that period's refresh.
    return static_cast<std::size_t>((late + m_refreshPeriod - Duration(1)) / m_refreshPeriod);
}

std::size_t FramePacing::partAt(TimePoint at) const
{
    // Finds the first part that starts after the time; the one before it was showing. A time equal
    // to a start already belongs to that part.
    const auto after = std::ranges::upper_bound(m_parts, at, {}, &Part::start);
    return after == m_parts.begin() ? m_parts.size() : static_cast<std::size_t>(after - m_parts.begin() - 1);
}

std::vector<FramePacing::Row> FramePacing::rows() const
{
    std::vector<Row> rows(m_parts.size());
    std::vector<std::vector<Duration>> frameTimes(m_parts.size());
    std::vector<std::vector<Duration>> lateness(m_parts.size());
    for (std::size_t index = 0; index < m_parts.size(); ++index)
        rows[index].part = m_parts[index].name;

    for (std::size_t frame = 0; frame < m_frames.size(); ++frame) {
        const std::size_t part = partAt(m_frames[frame]);
        if (part == m_parts.size())
            continue;
        const bool first = rows[part].frames++ == 0;
        // The frame before may lie in an earlier part. With parts from 0 and 100 ms, a 10 ms
        // period and frames at 95 and 130 ms, the second part gets an interval of 35 ms and three
        // dropped frames, none of them counted as after its first.
        const TimePoint previous = frame == 0 ? m_parts.front().start : m_frames[frame - 1];
        const Duration interval = m_frames[frame] - previous;
        const std::size_t dropped = droppedFrames(interval);
        rows[part].dropped += dropped;
        if (!first)
            rows[part].droppedAfterFirst += dropped;
        frameTimes[part].push_back(interval);
    }
    for (const TimePoint change : m_changes) {
        const std::size_t part = partAt(change);
        // Strictly later than the change: a frame swapped at the same instant does not count as
        // showing it. The delay goes to the part in which the change happened, even when the frame
        // falls into the next.
        const auto shown = std::ranges::upper_bound(m_frames, change);
        if (part == m_parts.size() || shown == m_frames.end())
            continue;
        lateness[part].push_back(*shown - change);
    }

    for (std::size_t part = 0; part < rows.size(); ++part) {
        Row &row = rows[part];
        if (!frameTimes[part].empty())
            row.p99FrameTime = quantile(frameTimes[part], 0.99);
        row.changes = lateness[part].size();
        if (row.changes == 0)
            continue;
        row.maxLateness = *std::ranges::max_element(lateness[part]);
        row.medianLateness = quantile(lateness[part], 0.5);
    }
    return rows;
}

QString FramePacing::table(const std::vector<Row> &rows) const
{
    const double hertz
        = m_refreshPeriod > Duration::zero() ? 1.0 / std::chrono::duration<double>(m_refreshPeriod).count() : 0.0;
    QStringList lines { u"Frame pacing against a refresh of %1 Hz (%2 ms a frame)"_s.arg(
                            QString::number(hertz, 'f', 2), milliseconds(m_refreshPeriod)),
        QString(),
        u"| part | frames | dropped | dropped after the first | p99 frame time (ms) | timed changes | median lateness "
        u"(ms) "
        "| max lateness (ms) |"_s,
        u"|---|---:|---:|---:|---:|---:|---:|---:|"_s };
    for (const Row &row : rows) {
        QStringList line = cells(row);
        // A bar in a title would open a column of its own.
        line.first().replace(u'|', u'/');
        lines.append(u"| "_s + line.join(u" | "_s) + u" |"_s);
    }
    return lines.join(u'\n') + u'\n';
}

QString FramePacing::describe(const Row &row)
{
    // One call with all the arguments replaces the markers in a single pass, so a percent sign and
    // digit in a part's name stay as they are.
    const QStringList line = cells(row);
    return u"%1: %2 frames, %3 dropped (%4 after the first), p99 frame time %5 ms, %6 timed changes late by %7 ms "
           "median, %8 ms at most"_s.arg(line[0], line[1], line[2], line[3], line[4], line[5], line[6], line[7]);
}

} // namespace Benchmark
