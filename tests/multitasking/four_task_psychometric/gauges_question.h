#pragma once

#include <array>
#include <vector>

#include <QPointer>

#include "core/questions/question.h"
#include "misc/loggable.h"
#include "misc/timer.h"

class QQuickItem;

namespace Core::Tests {
class RandomSource;
}

namespace Tests::Multitasking::FourTaskPsychometric {

class GaugeItem;
class HandStick;

// Monitoring: four gauges, two horizontal and two vertical, should stay at the centre of their tracks.
// At random moments one drifts toward an end; the candidate selects it, takes it, steers it back with
// the left-hand stick or the keys, and lets it go. The score follows the gauge furthest from its centre.
class GaugesQuestion final : public Core::Questions::Question, public Misc::Loggable<GaugesQuestion>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GaugesQuestion)

public:
    using Misc::Loggable<GaugesQuestion>::lc;

    enum Kind { Horizontal = 0, Vertical = 1 };
    struct Gauge
    {
        double value = 0.5; // 0 to 1, the centre 0.5
        int kind = Horizontal;
        bool selected = false;
        bool active = false;
    };
    struct Drift
    {
        int gauge;
        double rate; // value change a 30 ms tick, before the vertical factor
    };
    static constexpr int gaugeCount = 4;

    GaugesQuestion(Core::Tests::RandomSource &random, bool gaugesOnly, int keypressFailureRate);
    ~GaugesQuestion() override;

    // The gauges, drifts, correction and the time left to the next drift of the previous question's gauges.
    void continueFrom(const GaugesQuestion &previous);

    int score() const override;
    // By the gauge furthest from its centre in pixels of its view, the first of equals.
    static int scoreOf(const std::array<Gauge, gaugeCount> &gauges);
    unsigned int maxScore() const override;
    void start() override;
    void pause() override;
    void resume() override;

    const Gauge &gauge(int index) const;
    const std::vector<Drift> &drifts() const;
    double correction() const;
    qint64 nextDriftInterval() const;
    // The time left to the next drift while the scheduler runs, or at its last pause.
    qint64 timeToNextDrift() const;

    // The painted gauge of that index, 0 to 3, or null for another index.
    Q_INVOKABLE QQuickItem *createGaugeViewItem(QQuickItem *parent, uint index);
    // The value of a gauge, for those who check the candidate's play; -1 for another index.
    Q_INVOKABLE double gaugeValue(int index) const;
    Q_INVOKABLE bool gaugeActive(int index) const;
    Q_INVOKABLE bool gaugeSelected(int index) const;

    void selectGauge(int index);
    void selectPreviousGauge();
    void selectNextGauge();
    void toggleGauge();
    void onHorizontalAxis(short value);
    void onVerticalAxis(short value);
    void onPreviousButton(bool pressed);
    void onToggleButton(bool pressed);
    void onNextButton(bool pressed);

public slots:
    void scheduleDrift();
    void applyDrift();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int selectedIndex() const;
    int activeIndex() const;
    void setValue(int index, double value);
    void repaint(int index);
    void connectStick();

    Core::Tests::RandomSource &m_random;
    std::array<Gauge, gaugeCount> m_gauges;
    std::array<QPointer<GaugeItem>, gaugeCount> m_items;
    Misc::Timer m_driftScheduler;
    Misc::Timer m_driftTimer;
    std::vector<Drift> m_drifts;
    double m_correction = 0;
    const int m_keypressFailureRate;
    const bool m_gaugesOnly;
    HandStick *m_stick;
    std::vector<QMetaObject::Connection> m_stickConnections;
};

} // namespace Tests::Multitasking::FourTaskPsychometric
