/*
 * Keeps the score samples in order of arrival and paints them as five stacked bar charts, one
 * column per sample. The size comes from the parent's allotted time rather than from the samples,
 * so it stays the same while the history grows. Adding a sample does not repaint; the caller asks
 * for that.
 */
#include "tests/multitasking/four_task_psychometric/score_graph_statement.h"

#include <array>

#include <QPainter>

#include "core/base/timeable_visualizable.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

// A score of 0 to 100 spans 101 pixel rows, so a full bar stops just short of the baseline of the
// band above.
constexpr int bandHeight = 101;

} // namespace

ScoreGraphStatement::ScoreGraphStatement() = default;

ScoreGraphStatement::~ScoreGraphStatement() = default;

QSizeF ScoreGraphStatement::implicitSize() const
{
    const auto *question = qobject_cast<const Core::Base::TimeableVisualizable *>(parent());
    const double milliseconds = question ? double(question->allottedTime()) : 0;
    // Ten samples a second at one pixel each: 60 s gives 600 + 12 = 612 wide. The extra row in the
    // height holds the lowest baseline, at y = 505.
    return { milliseconds / 1000 * 10 + leftMargin, 5.0 * bandHeight + 1 };
}

void ScoreGraphStatement::paint(QPainter *painter) const
{
    static const std::array<QColor, 5> colors { QColor(0xff0091d9), QColor::fromRgba(0xeee400ab), QColor(0xffffbf13),
        QColor(u"limegreen"), QColor(0xffff3500) };
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        const ScoreSample &sample = m_samples[i];
        // Same order as the colours, which are matched by index.
        const std::array values { sample.aiming, sample.calculation, sample.gauges, sample.letters, sample.total };
        const int x = int(double(i) + leftMargin);
        for (int k = 0; k < 5; ++k) {
            painter->setPen(QPen(colors[std::size_t(k)], 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            const int bottom = (k + 1) * bandHeight;
            painter->drawLine(QPoint(x, bottom), QPoint(x, bottom - values[std::size_t(k)]));
        }
    }
}

const std::vector<ScoreSample> &ScoreGraphStatement::samples() const
{
    return m_samples;
}

void ScoreGraphStatement::addSample(const ScoreSample &sample)
{
    m_samples.push_back(sample);
}

} // namespace Tests::Multitasking::FourTaskPsychometric
