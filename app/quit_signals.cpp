#include "app/quit_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

constexpr int handledSignals[] = { SIGTERM, SIGINT };

std::atomic<int> s_writeEnd = -1;

void setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The other threads' calls go on undisturbed rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : handledSignals)
        sigaction(number, &action, nullptr);
}

// Only async-signal-safe calls: one byte to the event loop, and the default actions back for whatever
// signal comes next.
void onSignal(int number)
{
    const int savedErrno = errno;
    setAction(SIG_DFL);
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(s_writeEnd.load(), &byte, 1);
    errno = savedErrno;
}

const char *nameOf(int number)
{
    return number == SIGTERM ? "SIGTERM" : "SIGINT";
}

} // namespace

QuitSignals::QuitSignals()
{
    int ends[2] = { -1, -1 };
    // Non-blocking, so that the handler never waits on the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qCWarning(lc()) << "Error when creating the socket pair for signals:" << qt_error_string(errno);
        return;
    }
    m_readEnd = ends[0];
    s_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onSignalled);
    setAction(&onSignal);
}

QuitSignals::~QuitSignals()
{
    if (m_readEnd < 0)
        return;
    setAction(SIG_DFL);
    ::close(s_writeEnd.exchange(-1));
    ::close(m_readEnd);
}

void QuitSignals::onSignalled()
{
    char byte = 0;
    if (::read(m_readEnd, &byte, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    qCInfo(lc()) << "Quitting on" << nameOf(byte);
    QCoreApplication::quit();
}
