/*
 * Combines up to four sub-tasks into one continuously scored question. Starting, pausing and
 * resuming are passed to each present sub-task before the question's own two timers. One timer
 * drives sampleScores, which reads the sub-scores, adds their weighted sample to the running total
 * and appends it to the graph; the other merely emits scoresChanged so that displayed scores are
 * read again. The final score is that total scaled down and capped.
 */
#include "tests/multitasking/four_task_psychometric/question.h"

#include <algorithm>
#include <cmath>

#include "tests/multitasking/four_task_psychometric/aiming_question.h"
#include "tests/multitasking/four_task_psychometric/calculation_question.h"
#include "tests/multitasking/four_task_psychometric/gauges_question.h"
#include "tests/multitasking/four_task_psychometric/letters_question.h"
#include "tests/multitasking/four_task_psychometric/score_graph_statement.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

// Weights such as thirds sum a perfect play to a hair below 100; no real sum is that close to a whole
// number otherwise, the scores being whole and the weights few.
constexpr double roundingSlack = 1e-9;

} // namespace

Question::Question(qint64 duration, const Weights &weights, AimingQuestion *aiming, CalculationQuestion *calculation,
    GaugesQuestion *gauges, LettersQuestion *letters)
    : Core::Questions::Question(0)
    , m_duration(duration)
    , m_weights(weights)
    , m_samplingTimer(100, true)
    , m_refreshTimer(16, true)
    , m_aiming(aiming)
    , m_calculation(calculation)
    , m_gauges(gauges)
    , m_letters(letters)
    , m_scoreGraph(new ScoreGraphStatement)
{
    // The graph finds its width through its parent, so it must be a child of this question.
    m_scoreGraph->setParent(this);
    // Parenting hands ownership of the sub-tasks to this question, which deletes them with itself.
    for (Core::Questions::Question *subTask : subTasks())
        subTask->setParent(this);
    connect(&m_samplingTimer, &Misc::Timer::timeout, this, &Question::sampleScores);
    connect(&m_refreshTimer, &Misc::Timer::timeout, this, &Question::scoresChanged);
    // Sampling repaints just once in ten samples, so up to nine bars may be undrawn when the
    // question completes; this draws them.
    connect(this, &Question::completedChanged, this, [this] { m_scoreGraph->updateVisualItem(); });
}

Question::~Question() = default;

qint64 Question::allottedTime() const
{
    return m_duration;
}

// Ten perfect samples a second add 1000, and dividing by 10 makes that 100. Over 60 s, 601 perfect
// samples would give 6010, which the cap brings to 6000.
int Question::score() const
{
    // A sample at the start and one every 100 ms: however the last sample and the end of the time fall,
    // perfect play earns the maximum, and never more.
    return std::min(m_accumulatedScore / 10, int(maxScore()));
}

unsigned int Question::maxScore() const
{
    // The division comes first and drops any part of a second: 61500 ms gives 61 seconds and a
    // maximum of 6100.
    return unsigned(m_duration / 1000 * 100);
}

void Question::start()
{
    for (Core::Questions::Question *subTask : subTasks())
        subTask->start();
    // The first sample is taken by hand, after the sub-tasks have started, because the timer
    // brings its own only an interval later.
    sampleScores();
    m_samplingTimer.start();
    m_refreshTimer.start();
}

void Question::pause()
{
    for (Core::Questions::Question *subTask : subTasks())
        subTask->pause();
    m_samplingTimer.pause();
    m_refreshTimer.pause();
}

void Question::resume()
{
    for (Core::Questions::Question *subTask : subTasks())
        subTask->resume();
    m_samplingTimer.resume();
    m_refreshTimer.resume();
}

const Weights &Question::weights() const
{
    return m_weights;
}

int Question::accumulatedScore() const
{
    return m_accumulatedScore;
}

// An absent sub-task scores 0. Its weight must then be negligible: otherwise weightedSample would
// find it below the threshold and return 0 at every sample.
int Question::aimingScore() const
{
    return m_aiming ? m_aiming->score() : 0;
}

int Question::calculationScore() const
{
    return m_calculation ? m_calculation->score() : 0;
}

int Question::gaugesScore() const
{
    return m_gauges ? m_gauges->score() : 0;
}

int Question::lettersScore() const
{
    return m_letters ? m_letters->score() : 0;
}

int Question::totalScore() const
{
    return weightedSample(m_weights, subScores());
}

double Question::aimingScoreMultiplier() const
{
    return m_weights.values[Weights::Aiming];
}

double Question::calculationScoreMultiplier() const
{
    return m_weights.values[Weights::Calculation];
}

double Question::gaugesScoreMultiplier() const
{
    return m_weights.values[Weights::Gauges];
}

double Question::lettersScoreMultiplier() const
{
    return m_weights.values[Weights::Letters];
}

// Null when the sub-task is absent, as for the three accessors that follow.
AimingQuestion *Question::aimingQuestion() const
{
    return m_aiming;
}

CalculationQuestion *Question::calculationQuestion() const
{
    return m_calculation;
}

GaugesQuestion *Question::gaugesQuestion() const
{
    return m_gauges;
}

LettersQuestion *Question::lettersQuestion() const
{
    return m_letters;
}

Core::Statements::Statement *Question::scoreGraph() const
{
    return m_scoreGraph;
}

ScoreGraphStatement *Question::scoreGraphStatement() const
{
    return m_scoreGraph;
}

int Question::emergencyThreshold() const
{
    return emergencyLevel;
}

int Question::weightedSample(const Weights &weights, const std::array<int, 4> &scores)
{
    double sum = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Skipped before the threshold test, or the 0 of an absent sub-task would void the whole
        // sample.
        if (Weights::negligible(weights.values[i]))
            continue;
        // One neglected sub-task voids the sample whatever the others earn: with weights of 0.25,
        // scores of 100, 100, 100 and 9 give 0, while 100, 100, 100 and 10 give 77.5, kept as 77.
        if (scores[i] < emergencyLevel)
            return 0;
        sum += weights.values[i] * scores[i];
    }
    return int(std::floor(sum + roundingSlack));
}

void Question::sampleScores()
{
    // The scores are read once, so the bars in the graph and the sample added to the total come
    // from the same values.
    const std::array<int, 4> scores = subScores();
    const int sample = weightedSample(m_weights, scores);
    m_accumulatedScore += sample;
    m_scoreGraph->addSample({ scores[0], scores[1], scores[2], scores[3], sample });
    // The graph grows as the candidate plays, a second at a time: a repaint of the whole history at every
    // sample costs frames in a long question.
    if (m_scoreGraph->samples().size() % 10 == 1)
        m_scoreGraph->updateVisualItem();
}

std::vector<Core::Questions::Question *> Question::subTasks() const
{
    std::vector<Core::Questions::Question *> present;
    for (Core::Questions::Question *subTask :
        std::initializer_list<Core::Questions::Question *> { m_aiming, m_calculation, m_gauges, m_letters }) {
        if (subTask)
            present.push_back(subTask);
    }
    return present;
}

std::array<int, 4> Question::subScores() const
{
    // The order must match the indices of Weights::values, since weightedSample pairs the two
    // arrays by position.
    return { aimingScore(), calculationScore(), gaugesScore(), lettersScore() };
}

} // namespace Tests::Multitasking::FourTaskPsychometric
