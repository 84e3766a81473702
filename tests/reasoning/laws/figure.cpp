/*
 * Draws random line figures whose pairs can be told apart by eye, and holds the angle tests and
 * pens that go with them. Figure::random() proposes lines one at a time and keeps those that
 * conflict() accepts against each line already kept. The bands of conflict() end where
 * areParallel() and arePerpendicular() begin, so in a kept figure a pair passes one of these tests
 * or is more than 15 degrees, or just that, away from both directions.
 */
#include "tests/reasoning/laws/figure.h"

#include <cmath>

#include <QPainter>

#include "core/design_feed.h"
#include "core/tests/random_source.h"

namespace Tests::Reasoning::Laws {

namespace {

constexpr double shortestLine = 35;
// Within this of parallel or perpendicular a pair reads as exactly so; beyond it, up to the wide
// margin, as a drawing error.
constexpr double exactMargin = 0.5;
constexpr double wideMargin = 15;

// More than closePairs of the 400 sample pairs nearer than closeDistance (Manhattan): the lines would
// read as one thick stroke.
constexpr int samplesPerLine = 20;
constexpr int closePairs = 20;
constexpr double closeDistance = 5;

bool inOpenClosed(double value, double low, double high)
{
    return value > low && value <= high;
}

bool inClosedOpen(double value, double low, double high)
{
    return value >= low && value < high;
}

bool runClose(const QLineF &a, const QLineF &b)
{
    // Samples lie at 0, 0.05 and so on up to 0.95 of each line. Two level lines of length 40, one
    // right above the other, have samples 2 apart: with a gap of 2 there are 58 close pairs and
    // they conflict, with a gap of 4 only 20 and they pass.
    int close = 0;
    for (int i = 0; i < samplesPerLine; ++i) {
        const QPointF p = a.pointAt(i / double(samplesPerLine));
        for (int j = 0; j < samplesPerLine; ++j) {
            const QPointF d = p - b.pointAt(j / double(samplesPerLine));
            if (d.manhattanLength() < closeDistance)
                ++close;
        }
    }
    return close > closePairs;
}

bool conflictsWithAny(const std::vector<Figure::Line> &lines, const QLineF &candidate)
{
    for (const Figure::Line &line : lines) {
        if (conflict(line.line, candidate))
            return true;
    }
    return false;
}

} // namespace

std::shared_ptr<Figure> Figure::random(Core::Tests::RandomSource &random, QSize size, QMarginsF margins, int lineCount)
{
    auto figure = std::make_shared<Figure>(Figure { size, margins, {} });
    const double width = size.width() - margins.left() - margins.right();
    const double height = size.height() - margins.top() - margins.bottom();
    // There is no limit on the draws, so the size and the line count must leave room for that many
    // lines of the shortest length.
    while (int(figure->lines.size()) < lineCount) {
        const Qt::PenStyle style = newLineStyle(random);
        // Drawn into named values because the order in which a call's arguments are evaluated is
        // not fixed, and the same seed has to give the same line.
        const double u1 = random.uniformReal();
        const double u2 = random.uniformReal();
        const double u3 = random.uniformReal();
        const double u4 = random.uniformReal();
        const QLineF line(margins.left() + u3 * width, margins.top() + u4 * height, margins.left() + u1 * width,
            margins.top() + u2 * height);
        // The pairs among the lines already kept hold together: only the candidate's can conflict.
        if (line.length() < shortestLine || conflictsWithAny(figure->lines, line))
            continue;
        figure->lines.push_back({ line, int(style) });
    }
    return figure;
}

QImage Figure::render() const
{
    QImage picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : lines) {
        painter.setPen(strokePen(Qt::PenStyle(line.style)));
        painter.drawLines(&line.line, 1);
    }
    return picture;
}

double foldedAngle(const QLineF &a, const QLineF &b)
{
    // Opposite directions count as the same: 270 becomes 90. A pair just short of a full turn, say
    // 359.8, becomes 179.8, which is why parallel is tested at both ends of the range.
    return std::fmod(std::abs(a.angleTo(b)), 180);
}

bool areParallel(const QLineF &a, const QLineF &b)
{
    const double angle = foldedAngle(a, b);
    return angle <= exactMargin || (angle >= 180 - exactMargin && angle <= 180 + exactMargin);
}

bool arePerpendicular(const QLineF &a, const QLineF &b)
{
    const double angle = foldedAngle(a, b);
    return angle >= 90 - exactMargin && angle <= 90 + exactMargin;
}

bool conflict(const QLineF &a, const QLineF &b)
{
    const double angle = foldedAngle(a, b);
    // The ends are open where the exact tests are closed: 0.5 degrees is parallel and passes here,
    // 0.6 is refused, and so is 15.
    if (inOpenClosed(angle, exactMargin, wideMargin) || inClosedOpen(angle, 180 - wideMargin, 180 - exactMargin)
        || inClosedOpen(angle, 90 - wideMargin, 90 - exactMargin)
        || inOpenClosed(angle, 90 + exactMargin, 90 + wideMargin))
        return true;
    return runClose(a, b);
}

QImage blankPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QPen strokePen(Qt::PenStyle style)
{
    // A square cap reaches half the pen's width, 1 pixel, past the end of the line; margins have
    // to allow for it.
    return QPen(QBrush(Core::DesignFeed::foregroundColor()), 2, style, Qt::SquareCap, Qt::BevelJoin);
}

const std::vector<Qt::PenStyle> &lineStyles()
{
    // The repeated entry is the weighting: an even draw over five entries gives dashes 2 times in
    // 5.
    static const std::vector<Qt::PenStyle> styles { Qt::DotLine, Qt::SolidLine, Qt::DashLine, Qt::DashLine,
        Qt::DashDotDotLine };
    return styles;
}

Qt::PenStyle newLineStyle(Core::Tests::RandomSource &random)
{
    return lineStyles()[random.uniformInt<std::size_t>(0, lineStyles().size() - 1)];
}

} // namespace Tests::Reasoning::Laws
