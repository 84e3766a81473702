/*
 * Runs the state of four gauges with two timers: one ticks every 30 ms and moves the values, the
 * other starts or reverses a drift at random intervals. Stick signals and filtered key presses end
 * in the same selection, toggle and correction state, which the next tick applies. One gauge is
 * selected from construction on, and only the selected one can be taken, so at most one is active
 * and it never drifts. continueFrom() must come before start(), which uses the interval it carries
 * over.
 */
#include "tests/multitasking/four_task_psychometric/gauges_question.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>

#include "core/tests/random_source.h"
#include "services/device_handler.h"
#include "services/joysticks/joystick_device.h"
#include "tests/multitasking/four_task_psychometric/gauge_item.h"
#include "tests/multitasking/four_task_psychometric/hand_stick.h"
#include "tests/multitasking/four_task_psychometric/percent.h"
#include "tests/multitasking/four_task_psychometric/key_press.h"

namespace Tests::Multitasking::FourTaskPsychometric {

namespace {

// Per tick of 30 ms: a horizontal gauge left alone at 0.5 reaches an end after about 333 ticks,
// some 10 seconds.
constexpr double driftRate = 0.0015;
// Corrections up to this size are ignored, so a stick resting slightly off its centre moves
// nothing.
constexpr double deadZone = 0.1;
// What a key stands for, as a fraction of full stick deflection; it must exceed the dead zone to
// have an effect.
constexpr double keyCorrection = 0.5;

// Applies to drifts and corrections alike: a drift of 0.0015 moves a vertical gauge by 0.00225 a
// tick.
double kindFactor(int kind)
{
    return kind == GaugesQuestion::Vertical ? 1.5 : 1;
}

// The keys' roles by layout: toggle, left, right, up, down.
struct KeyRoles
{
    int left;
    int right;
    int up;
    int down;
};

// Gives the same physical keys on both layouts; any other value gives no roles, and the filter
// then lets all keys through.
std::optional<KeyRoles> keyRoles(Services::DeviceHandler::KeyboardLayout layout)
{
    switch (layout) {
    case Services::DeviceHandler::AzertyLayout:
        return KeyRoles { Qt::Key_Q, Qt::Key_D, Qt::Key_Z, Qt::Key_S };
    case Services::DeviceHandler::QwertyLayout:
        return KeyRoles { Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S };
    }
    return std::nullopt;
}

} // namespace

GaugesQuestion::GaugesQuestion(Core::Tests::RandomSource &random, bool gaugesOnly, int keypressFailureRate)
    : Core::Questions::Question(0)
    , m_random(random)
    , m_driftScheduler(0, false)
    , m_driftTimer(30, true)
    , m_keypressFailureRate(keypressFailureRate)
    , m_gaugesOnly(gaugesOnly)
    , m_stick(new HandStick(HandStick::Left, this))
{
    const std::array kinds { Horizontal, Vertical, Vertical, Horizontal };
    for (int i = 0; i < gaugeCount; ++i)
        m_gauges[i].kind = kinds[i];
    // Establishes the selection that toggleGauge() relies on when it indexes with selectedIndex().
    selectGauge(0);
    connect(&m_driftTimer, &Misc::Timer::timeout, this, &GaugesQuestion::applyDrift);
    connect(&m_driftScheduler, &Misc::Timer::timeout, this, &GaugesQuestion::scheduleDrift);
    connect(m_stick, &HandStick::deviceChanged, this, &GaugesQuestion::connectStick);
    // A stick that is already there sends no change signal, so it is connected now.
    connectStick();
}

GaugesQuestion::~GaugesQuestion()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void GaugesQuestion::continueFrom(const GaugesQuestion &previous)
{
    for (int j = 0; j < gaugeCount; ++j)
        m_gauges[j] = previous.m_gauges[j];
    // Appends to the list, so this question must have no drifts yet; a gauge with two would move
    // twice a tick. Copied gauges keep their selected and active flags, so a gauge held in the
    // previous question is still held.
    for (int j = 0; j < gaugeCount; ++j) {
        for (const Drift &drift : previous.m_drifts) {
            if (drift.gauge == j)
                m_drifts.push_back(drift);
        }
    }
    m_correction = previous.m_correction;
    // A negative remaining time leaves the interval as it was.
    if (const qint64 remaining = previous.m_driftScheduler.remainingTime(); remaining >= 0)
        m_driftScheduler.setInterval(remaining);
}

int GaugesQuestion::score() const
{
    return scoreOf(m_gauges);
}

int GaugesQuestion::scoreOf(const std::array<Gauge, gaugeCount> &gauges)
{
    double worst = -1;
    int worstKind = Horizontal;
    for (const Gauge &gauge : gauges) {
        // Measured in pixels with the needle formulas of GaugeItem::paint(), so equal values weigh
        // differently by kind: 0.75 is 66 from the centre on a horizontal gauge and 33.5 on a
        // vertical one.
        const double deviation = gauge.kind == Vertical ? std::abs(85 - (18 + 134 * gauge.value))
                                                        : std::abs(150 - (18 + 264 * gauge.value));
        // Starting at -1 makes the first gauge count even when it is exactly centred, and the
        // strict comparison keeps the first of equals.
        if (deviation > worst) {
            worst = deviation;
            worstKind = gauge.kind;
        }
    }
    const double full = worstKind == Vertical ? 4.25 : 7.5;
    const double zero = worstKind == Vertical ? 51 : 90;
    if (worst <= full)
        return 100;
    // Falls linearly between the two limits of the worst gauge's kind. A horizontal gauge at 0.75
    // gives 1 - (66 - 7.5) / 82.5, about 0.29.
    if (worst <= zero)
        return truncatedPercent(1 - (worst - full) / (zero - full));
    return 0;
}

unsigned int GaugesQuestion::maxScore() const
{
    return 100;
}

void GaugesQuestion::start()
{
    m_driftTimer.start();
    m_driftScheduler.start();
    QCoreApplication::instance()->installEventFilter(this);
}

void GaugesQuestion::pause()
{
    m_driftTimer.pause();
    m_driftScheduler.pause();
    QCoreApplication::instance()->removeEventFilter(this);
}

void GaugesQuestion::resume()
{
    m_driftTimer.resume();
    m_driftScheduler.resume();
    QCoreApplication::instance()->installEventFilter(this);
}

const GaugesQuestion::Gauge &GaugesQuestion::gauge(int index) const
{
    // Throws for an index out of range, unlike the accessors for QML, which answer -1 or false.
    return m_gauges.at(std::size_t(index));
}

const std::vector<GaugesQuestion::Drift> &GaugesQuestion::drifts() const
{
    return m_drifts;
}

double GaugesQuestion::correction() const
{
    return m_correction;
}

qint64 GaugesQuestion::nextDriftInterval() const
{
    return m_driftScheduler.interval();
}

qint64 GaugesQuestion::timeToNextDrift() const
{
    return m_driftScheduler.remainingTime();
}

QQuickItem *GaugesQuestion::createGaugeViewItem(QQuickItem *parent, uint index)
{
    if (index >= uint(gaugeCount))
        return nullptr;
    auto *item = new GaugeItem(parent, this, int(index));
    // An item returned to QML without a QObject parent could be garbage collected; explicit C++
    // ownership rules that out in every case.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // Only the latest item made for an index is repainted; the guarded pointer becomes null when
    // the item is destroyed.
    m_items[index] = item;
    return item;
}

double GaugesQuestion::gaugeValue(int index) const
{
    return index >= 0 && index < gaugeCount ? m_gauges[std::size_t(index)].value : -1;
}

bool GaugesQuestion::gaugeActive(int index) const
{
    return index >= 0 && index < gaugeCount && m_gauges[std::size_t(index)].active;
}

bool GaugesQuestion::gaugeSelected(int index) const
{
    return index >= 0 && index < gaugeCount && m_gauges[std::size_t(index)].selected;
}

void GaugesQuestion::selectGauge(int index)
{
    // A taken gauge must be released before another can be selected, which keeps the active gauge
    // and the selected one the same.
    if (activeIndex() >= 0 || index < 0 || index >= gaugeCount)
        return;
    if (const int selected = selectedIndex(); selected >= 0) {
        m_gauges[selected].selected = false;
        repaint(selected);
    }
    m_gauges[index].selected = true;
    repaint(index);
}

void GaugesQuestion::selectPreviousGauge()
{
    // Stick signals still arrive during a pause, so the running timer is checked. It comes first
    // so that an ignored press uses no random draw.
    if (!m_driftTimer.isRunning() || keypressLost(m_random, m_keypressFailureRate))
        return;
    const int i = selectedIndex();
    // Wraps around: 0 goes to 3, and selectNextGauge() takes 3 to 0.
    selectGauge(i == 0 ? gaugeCount - 1 : i - 1);
}

void GaugesQuestion::selectNextGauge()
{
    if (!m_driftTimer.isRunning() || keypressLost(m_random, m_keypressFailureRate))
        return;
    const int i = selectedIndex();
    selectGauge(i == gaugeCount - 1 ? 0 : i + 1);
}

void GaugesQuestion::toggleGauge()
{
    const int s = selectedIndex();
    Gauge &selected = m_gauges[s];
    if (selected.active) {
        // Otherwise the next gauge taken would start moving with the old correction.
        m_correction = 0;
        selected.active = false;
    } else {
        // Taking a gauge stops its drift, so that from then on it moves only by the correction.
        std::erase_if(m_drifts, [s](const Drift &drift) { return drift.gauge == s; });
        selected.active = true;
    }
    repaint(s);
}

void GaugesQuestion::onHorizontalAxis(short value)
{
    // The axis counts only while a gauge of its own direction is taken. The value, about -1 to 1,
    // holds until the next axis signal or the release.
    if (const int active = activeIndex(); active >= 0 && m_gauges[active].kind == Horizontal)
        m_correction = value / 32767.0;
}

void GaugesQuestion::onVerticalAxis(short value)
{
    if (const int active = activeIndex(); active >= 0 && m_gauges[active].kind == Vertical)
        m_correction = value / 32767.0;
}

void GaugesQuestion::onPreviousButton(bool pressed)
{
    if (pressed)
        selectPreviousGauge();
}

void GaugesQuestion::onToggleButton(bool pressed)
{
    if (pressed && m_driftTimer.isRunning() && !keypressLost(m_random, m_keypressFailureRate))
        toggleGauge();
}

void GaugesQuestion::onNextButton(bool pressed)
{
    if (pressed)
        selectNextGauge();
}

// Picks a gauge that is not drifting while there is one, and otherwise reverses an existing drift,
// so a gauge has at most one drift.
void GaugesQuestion::scheduleDrift()
{
    std::vector<int> candidates;
    std::vector<int> free;
    for (int i = 0; i < gaugeCount; ++i) {
        if (m_gauges[i].active)
            continue;
        candidates.push_back(i);
        if (std::ranges::none_of(m_drifts, [i](const Drift &drift) { return drift.gauge == i; }))
            free.push_back(i);
    }
    if (free.empty()) {
        // At most one gauge is active, so at least three candidates exist and the size minus one
        // cannot wrap. Each of them has a drift in this branch, so the search below succeeds.
        const int g = candidates[m_random.uniformInt<std::size_t>(0, candidates.size() - 1)];
        const auto found = std::ranges::find(m_drifts, g, &Drift::gauge);
        // Copied before the erase, which invalidates the iterator.
        const Drift reversed { g, -found->rate };
        m_drifts.erase(found);
        m_drifts.push_back(reversed);
    } else {
        const int g = free[m_random.uniformInt<std::size_t>(0, free.size() - 1)];
        m_drifts.push_back({ g, m_random() % 100 > 49 ? -driftRate : driftRate });
    }
    // The next change comes after 2.5 to 4 seconds when the gauges are the only task, and after 5
    // to 13 seconds otherwise.
    m_driftScheduler.setInterval(
        m_gaugesOnly ? 2500 + m_random.uniformInt<int>(0, 1500) : 5000 + m_random.uniformInt<int>(0, 8000));
    m_driftScheduler.start();
}

void GaugesQuestion::applyDrift()
{
    for (auto drift = m_drifts.begin(); drift != m_drifts.end();) {
        const double moved = m_gauges[drift->gauge].value + drift->rate * kindFactor(m_gauges[drift->gauge].kind);
        // A drift that would leave the track ends, and the gauge stays at its last value;
        // scheduleDrift() may then give it a new one.
        if (moved < 0 || moved > 1) {
            drift = m_drifts.erase(drift);
            continue;
        }
        setValue(drift->gauge, moved);
        ++drift;
    }
    const int active = activeIndex();
    if (active < 0 || std::abs(m_correction) <= deadZone)
        return;
    // Full deflection moves a horizontal gauge by 1/60 a tick, and a key by half of that, about
    // 0.0083, so a key takes it from the centre to an end in about 60 ticks.
    const double moved = m_gauges[active].value + m_correction / 60 * kindFactor(m_gauges[active].kind);
    // At an end the correction is dropped and the value kept, so a new key press or stick movement
    // is needed to go on.
    if (moved < 0 || moved > 1)
        m_correction = 0;
    else
        setValue(active, moved);
}

bool GaugesQuestion::eventFilter(QObject *watched, QEvent *event)
{
    // A stick takes the keys' place entirely: while it is present they pass through untouched.
    if (event->type() != QEvent::KeyPress || m_stick->isPresent())
        return Core::Questions::Question::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const std::optional<KeyRoles> roles = keyRoles(Services::DeviceHandler::storedKeyboardLayout());
    if (keyEvent->isAutoRepeat() || !roles)
        return Core::Questions::Question::eventFilter(watched, event);
    const int key = keyEvent->key();
    const int active = activeIndex();
    const int activeKind = active >= 0 ? m_gauges[active].kind : -1;
    // Goes through the button handler to share its pause check and random loss.
    if (key == Qt::Key_Space) {
        onToggleButton(true);
    } else if (key == roles->left || key == roles->right) {
        // Left and right have two roles: they steer a taken horizontal gauge, or change the
        // selection when none is taken. With a vertical gauge taken they do nothing but are still
        // consumed. A steering press has no random loss, and since key releases are not handled it
        // keeps acting until replaced or cleared.
        const double sign = key == roles->left ? -1 : 1;
        if (activeKind == Horizontal)
            m_correction = sign * keyCorrection;
        else if (active < 0 && sign < 0)
            selectPreviousGauge();
        else if (active < 0)
            selectNextGauge();
    } else if (key == roles->up || key == roles->down) {
        if (activeKind == Vertical)
            m_correction = key == roles->up ? -keyCorrection : keyCorrection;
    } else {
        // Keys without a role here, digits among them, go on to other filters and objects.
        return Core::Questions::Question::eventFilter(watched, event);
    }
    return true;
}

int GaugesQuestion::selectedIndex() const
{
    const auto found = std::ranges::find_if(m_gauges, &Gauge::selected);
    return found == m_gauges.end() ? -1 : int(found - m_gauges.begin());
}

int GaugesQuestion::activeIndex() const
{
    const auto found = std::ranges::find_if(m_gauges, &Gauge::active);
    return found == m_gauges.end() ? -1 : int(found - m_gauges.begin());
}

void GaugesQuestion::setValue(int index, double value)
{
    // Skips the repaint when the value has not really moved.
    if (qFuzzyCompare(m_gauges[index].value, value))
        return;
    m_gauges[index].value = value;
    repaint(index);
}

void GaugesQuestion::repaint(int index)
{
    // Null until a view is created and after it is destroyed; the gauges run without one.
    if (GaugeItem *item = m_items[std::size_t(index)])
        item->update();
}

void GaugesQuestion::connectStick()
{
    // The old stick's connections go first, or it could still steer after losing its place, and
    // the same stick reported again would act twice per signal.
    for (const QMetaObject::Connection &connection : m_stickConnections)
        disconnect(connection);
    m_stickConnections.clear();
    const auto device = m_stick->device();
    if (!device)
        return;
    using Services::Joysticks::Device;
    m_stickConnections = {
        connect(device.get(), &Device::horizontalAxisValueChanged, this, &GaugesQuestion::onHorizontalAxis),
        connect(device.get(), &Device::verticalAxisValueChanged, this, &GaugesQuestion::onVerticalAxis),
        connect(device.get(), &Device::previousGaugeButtonValueChanged, this, &GaugesQuestion::onPreviousButton),
        connect(device.get(), &Device::toggleGaugeButtonValueChanged, this, &GaugesQuestion::onToggleButton),
        connect(device.get(), &Device::nextGaugeButtonValueChanged, this, &GaugesQuestion::onNextButton),
    };
}

} // namespace Tests::Multitasking::FourTaskPsychometric
