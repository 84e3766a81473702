#pragma once

#include "core/questions/question.h"
#include "core/statements/statement.h"
#include "misc/timer.h"
#include "tests/multitasking/four_task_psychometric/aiming_question.h"
#include "tests/multitasking/four_task_psychometric/calculation_question.h"
#include "tests/multitasking/four_task_psychometric/gauges_question.h"
#include "tests/multitasking/four_task_psychometric/letters_question.h"
#include "tests/multitasking/four_task_psychometric/weights.h"

namespace Tests::Multitasking::FourTaskPsychometric {

class ScoreGraphStatement;

// Up to four sub-tasks side by side for the question's time, scored continuously: every 100 ms the weighted
// sum of their scores, 0 as soon as one present sub-task is below the emergency threshold, is added to the
// total, which ten samples of 100 a second bring to the maximum. The live scores notify every 16 ms.
class Question final : public Core::Questions::Question
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)
    Q_PROPERTY(int aimingScore READ aimingScore NOTIFY scoresChanged)
    Q_PROPERTY(int calculationScore READ calculationScore NOTIFY scoresChanged)
    Q_PROPERTY(int gaugesScore READ gaugesScore NOTIFY scoresChanged)
    Q_PROPERTY(int lettersScore READ lettersScore NOTIFY scoresChanged)
    Q_PROPERTY(int totalScore READ totalScore NOTIFY scoresChanged)
    Q_PROPERTY(double aimingScoreMultiplier READ aimingScoreMultiplier CONSTANT)
    Q_PROPERTY(double calculationScoreMultiplier READ calculationScoreMultiplier CONSTANT)
    Q_PROPERTY(double gaugesScoreMultiplier READ gaugesScoreMultiplier CONSTANT)
    Q_PROPERTY(double lettersScoreMultiplier READ lettersScoreMultiplier CONSTANT)
    Q_PROPERTY(Tests::Multitasking::FourTaskPsychometric::AimingQuestion *aimingQuestion READ aimingQuestion CONSTANT)
    Q_PROPERTY(Tests::Multitasking::FourTaskPsychometric::CalculationQuestion *calculationQuestion READ
            calculationQuestion CONSTANT)
    Q_PROPERTY(Tests::Multitasking::FourTaskPsychometric::GaugesQuestion *gaugesQuestion READ gaugesQuestion CONSTANT)
    Q_PROPERTY(
        Tests::Multitasking::FourTaskPsychometric::LettersQuestion *lettersQuestion READ lettersQuestion CONSTANT)
    Q_PROPERTY(Core::Statements::Statement *scoreGraph READ scoreGraph CONSTANT)
    Q_PROPERTY(int emergencyThreshold READ emergencyThreshold CONSTANT)

public:
    static constexpr int emergencyLevel = 10;

    // Takes the sub-tasks, any of which may be null; each present one has a weight that is not negligible.
    Question(qint64 duration, const Weights &weights, AimingQuestion *aiming, CalculationQuestion *calculation,
        GaugesQuestion *gauges, LettersQuestion *letters);
    ~Question() override;

    qint64 allottedTime() const override;
    int score() const override;
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    const Weights &weights() const;
    int accumulatedScore() const;
    int aimingScore() const;
    int calculationScore() const;
    int gaugesScore() const;
    int lettersScore() const;
    // The sample as it would be taken now.
    int totalScore() const;
    double aimingScoreMultiplier() const;
    double calculationScoreMultiplier() const;
    double gaugesScoreMultiplier() const;
    double lettersScoreMultiplier() const;
    AimingQuestion *aimingQuestion() const;
    CalculationQuestion *calculationQuestion() const;
    GaugesQuestion *gaugesQuestion() const;
    LettersQuestion *lettersQuestion() const;
    Core::Statements::Statement *scoreGraph() const;
    ScoreGraphStatement *scoreGraphStatement() const;
    int emergencyThreshold() const;

    // The weighted sample of these sub-scores, in the order of the weights: 0 when a present one is below
    // the threshold, else the weighted sum rounded down, where a sum that rounding left a hair below a
    // whole number counts as that number.
    static int weightedSample(const Weights &weights, const std::array<int, 4> &scores);

signals:
    void scoresChanged();

public slots:
    void sampleScores();

private:
    // The sub-tasks present, in the order aiming, calculation, gauges, letters.
    std::vector<Core::Questions::Question *> subTasks() const;
    std::array<int, 4> subScores() const;

    const qint64 m_duration;
    const Weights m_weights;
    int m_accumulatedScore = 0;
    Misc::Timer m_samplingTimer;
    Misc::Timer m_refreshTimer;
    AimingQuestion *const m_aiming;
    CalculationQuestion *const m_calculation;
    GaugesQuestion *const m_gauges;
    LettersQuestion *const m_letters;
    ScoreGraphStatement *const m_scoreGraph;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
