#pragma once

#include <vector>

#include "core/statements/painted_statement.h"

namespace Tests::Multitasking::FourTaskPsychometric {

// One sample of the scores: the four sub-scores (0 for an absent sub-task) and the weighted total.
struct ScoreSample
{
    qint32 aiming = 0;
    qint32 calculation = 0;
    qint32 gauges = 0;
    qint32 letters = 0;
    qint32 total = 0;
};

// The history of a question's samples: five bands of 101 pixels, aiming, calculation, gauges, letters and
// the total from top to bottom, one bar a pixel wide for each sample of 100 ms. Its parent is the question,
// whose time gives the width.
class ScoreGraphStatement final : public Core::Statements::PaintedStatement
{
    Q_DISABLE_COPY_MOVE(ScoreGraphStatement)

public:
    static constexpr double leftMargin = 12;

    ScoreGraphStatement();
    ~ScoreGraphStatement() override;

    QSizeF implicitSize() const override;
    void paint(QPainter *painter) const override;

    const std::vector<ScoreSample> &samples() const;
    void addSample(const ScoreSample &sample);

private:
    std::vector<ScoreSample> m_samples;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
