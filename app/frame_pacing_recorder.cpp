/*
 * Feeds a FramePacing from the signals of a window and a benchmark and prints its figures when the
 * benchmark finishes. Recording runs while m_pacing holds a value, and the handlers do nothing
 * without it, so the window has to be set before the benchmark for the question then current to
 * get its part. Swap times wait in m_swaps, shared with the swapping thread under m_swapsMutex,
 * and reach m_pacing only in report().
 */
#include "app/frame_pacing_recorder.h"

#include <cstdio>

#include <QDebug>
#include <QScreen>

#include "app/console_capture.h"
#include "core/benchmark_instance.h"
#include "core/questions/composite_question.h"

using namespace Qt::StringLiterals;

namespace Benchmark {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A screen that does not say how often it refreshes is taken for the common one.
constexpr double fallbackRefreshRate = 60;
// A minute at a thousand frames a second; a longer run grows the storage, rarely.
constexpr std::size_t reservedSwaps = 60'000;

FramePacing::Duration refreshPeriod(const QQuickWindow *window)
{
    const double rate = window->screen() ? window->screen()->refreshRate() : 0;
    const std::chrono::duration<double> period(1 / (rate > 0 ? rate : fallbackRefreshRate));
    return std::chrono::duration_cast<FramePacing::Duration>(period);
}

} // namespace

const QString FramePacingRecorder::scenePart = u"benchmark scene"_s;

FramePacingRecorder::FramePacingRecorder(QObject *parent)
    : QObject(parent)
{ }

FramePacingRecorder::~FramePacingRecorder()
{
    // QObject's own destructor would cut the connections only after m_swaps and its mutex are
    // gone.
    stopRecording();
}

QQuickWindow *FramePacingRecorder::window() const
{
    return m_window;
}

void FramePacingRecorder::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_pacing) {
        qCWarning(lc()) << "Already recording" << m_window.get() << "; not" << window;
        return;
    }
    m_window = window;
    emit windowChanged();
    if (m_window)
        startRecording();
}

Core::Instance *FramePacingRecorder::benchmark() const
{
    return m_benchmark;
}

void FramePacingRecorder::setBenchmark(Core::Instance *benchmark)
{
    if (benchmark == m_benchmark)
        return;
    if (m_benchmark) {
        qCWarning(lc()) << "Already recording" << m_benchmark.get() << "; not" << benchmark;
        return;
    }
    m_benchmark = benchmark;
    emit benchmarkChanged();
    if (!m_benchmark)
        return;
    connect(m_benchmark->innerCompositeQuestion(), &Core::Questions::CompositeQuestion::currentQuestionChanged, this,
        &FramePacingRecorder::onQuestionChanged);
    connect(m_benchmark, &Core::Instance::finished, this, &FramePacingRecorder::report);
    // The current question may have been set before the connection was made, with no signal to
    // come for it.
    onQuestionChanged();
}

void FramePacingRecorder::timedStatementChanged(
    const Core::Statements::TimedStatement * /*statement*/, Change /*change*/, Misc::Clock::TimePoint at)
{
    if (m_pacing)
        m_pacing->addChange(at);
}

void FramePacingRecorder::startRecording()
{
    m_pacing.emplace(refreshPeriod(m_window));
    m_pacing->startPart(scenePart, SteadyClock::now());
    m_swaps.reserve(reservedSwaps);
    m_swapTimes = connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            // Taken before the lock, so that waiting for it does not shift the time.
            const FramePacing::TimePoint swapped = SteadyClock::now();
            const std::lock_guard lock(m_swapsMutex);
            m_swaps.push_back(swapped);
        },
        Qt::DirectConnection);
    // Queued, so that it runs on this object's thread, where m_pacing is used; the update() below
    // starts the chain of frames that onFrameShown() keeps going.
    m_nextFrames = connect(
        m_window, &QQuickWindow::frameSwapped, this, &FramePacingRecorder::onFrameShown, Qt::QueuedConnection);
    install(this);
    m_window->update();
}

void FramePacingRecorder::stopRecording()
{
    disconnect(m_swapTimes);
    disconnect(m_nextFrames);
    // Another observer may have been installed since, and has to stay.
    if (installed() == this)
        install(nullptr);
}

void FramePacingRecorder::onQuestionChanged()
{
    const Core::Questions::CompositeQuestion *questions = m_benchmark->innerCompositeQuestion();
    const std::size_t index = questions->currentIndex();
    // The index stays put while the questions ahead are made; past the last one nothing is shown.
    if (!m_pacing || index == m_question || index >= questions->childQuestions().size())
        return;
    m_question = index;
    const auto *benchmark = qobject_cast<const Core::BenchmarkInstance *>(m_benchmark);
    const QString part
        = u"%1. %2"_s.arg(QString::number(index + 1), benchmark ? benchmark->currentTestTitle() : QString());
    if (m_framesShown)
        m_pacing->startPart(part, SteadyClock::now());
    else
        m_waitingPart = part;
}

void FramePacingRecorder::onFrameShown()
{
    // A call queued before the disconnection can still arrive after report() has emptied m_pacing.
    if (!m_pacing)
        return;
    m_framesShown = true;
    if (m_waitingPart) {
        // This call comes after the swap was stamped, so the part starts later than that first
        // frame, which therefore stays in the scene's part.
        m_pacing->startPart(*m_waitingPart, SteadyClock::now());
        m_waitingPart.reset();
    }
    if (m_window)
        m_window->update();
}

void FramePacingRecorder::report()
{
    if (!m_pacing)
        return;
    stopRecording();
    // A run that showed no frame still names its question.
    if (m_waitingPart)
        m_pacing->startPart(*m_waitingPart, SteadyClock::now());
    {
        // A handler that was running when the connection was cut may still be appending.
        const std::lock_guard lock(m_swapsMutex);
        for (const FramePacing::TimePoint swapped : m_swaps)
            m_pacing->addFrame(swapped);
        m_swaps.clear();
    }
    const std::vector<FramePacing::Row> rows = m_pacing->rows();
    for (const FramePacing::Row &row : rows)
        qCInfo(lc()).noquote() << FramePacing::describe(row);
    // Past the console capture, which would turn the table into log lines.
    const QByteArray table = m_pacing->table(rows).toUtf8();
    Misc::ConsoleCapture::pause();
    std::fwrite(table.constData(), 1, static_cast<std::size_t>(table.size()), stdout);
    // The text must leave the C library's buffer before the capture takes the descriptor back, or
    // it would end up in the pipe.
    std::fflush(stdout);
    Misc::ConsoleCapture::resume();
    m_pacing.reset();
}

} // namespace Benchmark
