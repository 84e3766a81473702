#include "app/console_capture.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QScopedValueRollback>

namespace Misc::ConsoleCapture {

namespace {

Q_LOGGING_CATEGORY(lcStd, "Std")

constexpr int maxTries = 100;
constexpr auto retryDelay = std::chrono::milliseconds(10);
constexpr qsizetype chunkSize = 4096;
// More than a pipe holds by default, so that one turn empties a pipe whose writers have stopped, while a
// writer that never stops cannot keep the reader inside the mutex.
constexpr int chunksPerTurn = 32;

struct Captured
{
    bool isEmpty() const { return standardOutput.isEmpty() && standardError.isEmpty(); }

    QByteArray standardOutput;
    QByteArray standardError;
};

struct Stream
{
    explicit Stream(int fd)
        : target(fd)
    { }

    const int target;
    int readEnd = -1;
    int writeEnd = -1;
    int saved = -1;
    // The target still refers to the pipe although the capture is off: the read end then stays open and
    // drained, or a write to the target would block for good or kill the process with SIGPIPE.
    bool stuck = false;
    QByteArray captured;
};

struct State
{
    std::mutex mutex;
    Stream output { STDOUT_FILENO };
    Stream error { STDERR_FILENO };
    bool wanted = false;
    int pauses = 0;
    bool redirected = false;
    bool givenUp = false;
    // Changes whenever the pipes are opened or closed: the reader polls without the mutex and must not
    // read a descriptor number that has meanwhile been closed and reused.
    quint64 generation = 0;
    int wakeRead = -1;
    int wakeWrite = -1;
    bool quitting = false;
    std::thread reader;
    bool relogPosted = false;
    // Taken by a message handler while no application existed; the reader logs it.
    Captured unlogged;
    QCoreApplication *application = nullptr;
    // The application whose destruction has begun; it still answers QCoreApplication::instance().
    QCoreApplication *closingApplication = nullptr;

    State() = default;
    Q_DISABLE_COPY_MOVE(State)
    ~State();
};

// Set while captured text is being logged: those messages do not take the captured text.
thread_local bool relogging = false;

State &state()
{
    // Made first so that it is destroyed after the state, whose reader may still be logging at exit.
    lcStd();
    static State instance;
    return instance;
}

// Repeats a descriptor call that fails with EINTR or EBUSY, a bounded number of times.
template <typename Call> int retried(Call call)
{
    for (int attempt = 1;; ++attempt) {
        const int result = call();
        if (result >= 0 || (errno != EINTR && errno != EBUSY) || attempt == maxTries)
            return result;
        std::this_thread::sleep_for(retryDelay);
    }
}

// Linux releases the descriptor even when close() reports EINTR; calling it again could close a
// descriptor that another thread has just been given.
void closeDescriptor(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void wake(State &s)
{
    if (s.wakeWrite >= 0) {
        const char byte = 0;
        // A full wake pipe already has the reader on its way.
        [[maybe_unused]] const ssize_t written = ::write(s.wakeWrite, &byte, 1);
    }
}

// Appends what the pipe holds; false when it cannot be read.
bool readAvailable(Stream &stream)
{
    if (stream.readEnd < 0)
        return true;
    std::array<char, chunkSize> chunk;
    for (int chunks = 0, interruptions = 0; chunks < chunksPerTurn;) {
        const ssize_t count = ::read(stream.readEnd, chunk.data(), chunk.size());
        if (count > 0) {
            stream.captured.append(chunk.data(), count);
            ++chunks;
        } else if (count < 0 && errno == EINTR && ++interruptions < maxTries) {
            continue;
        } else {
            // The process holds the write ends, so end of file means the pipe is broken too.
            return count < 0 && errno == EAGAIN;
        }
    }
    return true;
}

// Points the target at the console again, or at /dev/null when that fails, so that it never stays on a
// pipe that nobody reads.
void restore(Stream &stream)
{
    if (retried([&] { return ::dup2(stream.saved, stream.target); }) < 0) {
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        stream.stuck = null < 0 || retried([&] { return ::dup2(null, stream.target); }) < 0;
        closeDescriptor(null);
    }
    closeDescriptor(stream.saved);
}

void closePipes(State &s)
{
    for (Stream *stream : { &s.output, &s.error }) {
        if (!stream->stuck)
            closeDescriptor(stream->readEnd);
        closeDescriptor(stream->writeEnd);
    }
    ++s.generation;
    wake(s);
}

void giveUp(State &s)
{
    if (s.redirected) {
        restore(s.output);
        restore(s.error);
        s.redirected = false;
    }
    readAvailable(s.output);
    readAvailable(s.error);
    closeDescriptor(s.output.saved);
    closeDescriptor(s.error.saved);
    closePipes(s);
    s.givenUp = true;
}

void forgetApplication()
{
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    s.closingApplication = s.application;
    s.application = nullptr;
    // A re-logging posted to it is deleted with it.
    s.relogPosted = false;
}

// The application to post re-loggings to, or null. Posting to an application that is being destroyed
// would outlive it, so an application is only used until the start of its destructor.
QCoreApplication *application(State &s)
{
    QCoreApplication *const current = QCoreApplication::instance();
    if (!current) {
        s.closingApplication = nullptr;
        return nullptr;
    }
    if (current != s.application && current != s.closingApplication) {
        s.application = current;
        qAddPostRoutine(&forgetApplication);
    }
    return s.application;
}

void logLines(const QByteArray &bytes, QtMsgType type)
{
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty() || line.startsWith("[Std."))
            continue;
        if (type == QtInfoMsg)
            qCInfo(lcStd, "%s", line.constData());
        else
            qCWarning(lcStd, "%s", line.constData());
    }
}

void logCaptured(const Captured &captured)
{
    const QScopedValueRollback guard(relogging, true);
    logLines(captured.standardOutput, QtInfoMsg);
    logLines(captured.standardError, QtWarningMsg);
}

QByteArray takeCompleteLines(QByteArray &bytes)
{
    const qsizetype end = bytes.lastIndexOf('\n') + 1;
    QByteArray lines = bytes.left(end);
    bytes.remove(0, end);
    return lines;
}

// Runs on the GUI thread for lines that arrived while no message was logged.
void relogCompleteLines()
{
    State &s = state();
    Captured captured;
    {
        const std::scoped_lock lock(s.mutex);
        s.relogPosted = false;
        captured = { takeCompleteLines(s.output.captured), takeCompleteLines(s.error.captured) };
    }
    logCaptured(captured);
}

void readLoop(State &s)
{
    for (;;) {
        std::array<pollfd, 3> fds {};
        nfds_t count = 0;
        quint64 generation = 0;
        {
            const std::scoped_lock lock(s.mutex);
            if (s.quitting)
                return;
            fds[count++] = { s.wakeRead, POLLIN, 0 };
            for (const Stream *stream : { &s.output, &s.error })
                if (stream->readEnd >= 0)
                    fds[count++] = { stream->readEnd, POLLIN, 0 };
            generation = s.generation;
        }
        if (::poll(fds.data(), count, -1) < 0 && errno != EINTR)
            std::this_thread::sleep_for(retryDelay);
        std::array<char, 64> discarded;
        while (::read(s.wakeRead, discarded.data(), discarded.size()) > 0) { }

        Captured toLog;
        {
            const std::scoped_lock lock(s.mutex);
            if (generation == s.generation && (!readAvailable(s.output) || !readAvailable(s.error)))
                giveUp(s);
            toLog = std::exchange(s.unlogged, {});
            const bool complete = s.output.captured.contains('\n') || s.error.captured.contains('\n');
            QCoreApplication *const app = complete ? application(s) : nullptr;
            if (app && !s.relogPosted) {
                s.relogPosted = true;
                QMetaObject::invokeMethod(app, &relogCompleteLines, Qt::QueuedConnection);
            } else if (complete && !app) {
                toLog.standardOutput += takeCompleteLines(s.output.captured);
                toLog.standardError += takeCompleteLines(s.error.captured);
            }
        }
        // Outside the mutex, which the handler takes.
        if (!toLog.isEmpty())
            logCaptured(toLog);
    }
}

// The pipes live as long as the capture: closing a read end while another thread is in the middle of a
// write to it would kill the process with SIGPIPE.
bool openPipes(State &s)
{
    if (s.output.writeEnd >= 0)
        return true;
    for (Stream *stream : { &s.output, &s.error }) {
        std::array<int, 2> ends {};
        if (::pipe2(ends.data(), O_CLOEXEC) != 0)
            return false;
        stream->readEnd = ends[0];
        stream->writeEnd = ends[1];
        // Only the read end: writers to descriptors 1 and 2 keep their ordinary blocking writes.
        if (::fcntl(stream->readEnd, F_SETFL, O_NONBLOCK) != 0)
            return false;
    }
    ++s.generation;
    if (s.wakeRead >= 0) {
        wake(s);
        return true;
    }
    std::array<int, 2> ends {};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    s.wakeRead = ends[0];
    s.wakeWrite = ends[1];
    try {
        s.reader = std::thread(&readLoop, std::ref(s));
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void activate(State &s)
{
    // The duplicates first: were descriptor 1 or 2 closed, a pipe would otherwise take its number.
    s.output.saved = retried([] { return ::dup(STDOUT_FILENO); });
    if (s.output.saved >= 0)
        s.error.saved = retried([] { return ::dup(STDERR_FILENO); });
    if (s.error.saved < 0 || !openPipes(s)) {
        giveUp(s);
        return;
    }
    s.redirected = true;
    for (Stream *stream : { &s.output, &s.error }) {
        if (retried([&] { return ::dup2(stream->writeEnd, stream->target); }) < 0) {
            giveUp(s);
            return;
        }
    }
}

void deactivate(State &s)
{
    restore(s.output);
    restore(s.error);
    s.redirected = false;
    // Complete writes are in the pipes now, and no writer reaches them any more.
    const bool read = readAvailable(s.output) && readAvailable(s.error);
    if (s.output.stuck || s.error.stuck || !read)
        giveUp(s);
}

void apply(State &s)
{
    const bool capture = s.wanted && s.pauses == 0 && !s.givenUp;
    if (capture && !s.redirected)
        activate(s);
    else if (!capture && s.redirected)
        deactivate(s);
}

void writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype offset = 0; offset < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.constData() + offset, bytes.size() - offset);
        if (count > 0)
            offset += count;
        else if (count == 0 || errno != EINTR)
            return;
    }
}

State::~State()
{
    {
        const std::scoped_lock lock(mutex);
        wanted = false;
        pauses = 0;
        apply(*this);
        closePipes(*this);
        quitting = true;
        wake(*this);
    }
    if (reader.joinable())
        reader.join();
    closeDescriptor(wakeRead);
    closeDescriptor(wakeWrite);
    // Printed after the last message: without a logger left to take it, it would vanish with the process.
    writeAll(STDOUT_FILENO, unlogged.standardOutput + output.captured);
    writeAll(STDERR_FILENO, unlogged.standardError + error.captured);
}

} // namespace

void start()
{
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    s.wanted = true;
    apply(s);
}

void stop()
{
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    s.wanted = false;
    apply(s);
}

std::mutex &mutex()
{
    return state().mutex;
}

void pause()
{
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    ++s.pauses;
    apply(s);
}

void resume()
{
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    --s.pauses;
    apply(s);
}

void relogCaptured()
{
    if (relogging)
        return;
    State &s = state();
    const std::scoped_lock lock(s.mutex);
    Captured captured { std::exchange(s.output.captured, {}), std::exchange(s.error.captured, {}) };
    if (captured.isEmpty())
        return;
    if (QCoreApplication *const app = application(s)) {
        QMetaObject::invokeMethod(
            app, [captured = std::move(captured)] { logCaptured(captured); }, Qt::QueuedConnection);
    } else {
        s.unlogged.standardOutput += captured.standardOutput;
        s.unlogged.standardError += captured.standardError;
        wake(s);
    }
}

} // namespace Misc::ConsoleCapture
