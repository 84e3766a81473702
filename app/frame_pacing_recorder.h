#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include "app/frame_pacing.h"
#include "core/instance.h"
#include "core/statements/timed_statement_observer.h"
#include "misc/loggable.h"
#include "misc/registered_in_qml.h"

namespace Benchmark {

// The frame pacing of the benchmark mode, recorded in its scene: from the window's first frames (the part
// of the scene itself) through the question of each variant, whatever its kind, until the benchmark
// finishes; then the table goes to standard output and each part to the log, before the program quits.
// A scene that does not animate asks for no frame and would leave nothing to time: while it records, the
// recorder asks the window for a new frame after every swap, as an animated scene would. The swap times
// are taken on the thread that swaps (the render thread of the threaded render loop), into storage
// reserved beforehand; the parts and the timed statements' changes come on the GUI thread. The scene's part
// holds at least the window's first frame, timed from the start of the recording: a benchmark that is ready
// before it would otherwise leave the scene without a frame and put its start-up on the first question.
class FramePacingRecorder : public QObject,
                            public Core::Statements::TimedStatementObserver,
                            public Misc::RegisteredInQml<FramePacingRecorder, Misc::AsCreatable>,
                            public Misc::Loggable<FramePacingRecorder>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FramePacingRecorder)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(Core::Instance *benchmark READ benchmark WRITE setBenchmark NOTIFY benchmarkChanged)

public:
    using Misc::Loggable<FramePacingRecorder>::lc;

    // The name of the part before the first question.
    static const QString scenePart;

    explicit FramePacingRecorder(QObject *parent = nullptr);
    ~FramePacingRecorder() override;

    QQuickWindow *window() const;
    // Recording starts with the first window; a later one is refused.
    void setWindow(QQuickWindow *window);
    Core::Instance *benchmark() const;
    // Its questions are the parts after the scene's; the table is made when it finishes. A later one is
    // refused.
    void setBenchmark(Core::Instance *benchmark);

    void timedStatementChanged(
        const Core::Statements::TimedStatement *statement, Change change, Misc::Clock::TimePoint at) override;

signals:
    void windowChanged();
    void benchmarkChanged();

private:
    void startRecording();
    void stopRecording();
    void onQuestionChanged();
    void onFrameShown();
    void report();

    QPointer<QQuickWindow> m_window;
    QPointer<Core::Instance> m_benchmark;
    std::optional<FramePacing> m_pacing;
    // The question whose part runs, once there is one.
    std::optional<std::size_t> m_question;
    // A question's part that waits for the window's first frame.
    std::optional<QString> m_waitingPart;
    bool m_framesShown = false;
    // Written on the render thread.
    std::mutex m_swapsMutex;
    std::vector<FramePacing::TimePoint> m_swaps;
    QMetaObject::Connection m_swapTimes;
    QMetaObject::Connection m_nextFrames;
};

} // namespace Benchmark
