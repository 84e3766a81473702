/*
 * Puts a message handler in front of the installed one, which records each text and passes the
 * message on. The record is static because a Qt handler is a plain function without an object.
 */
#include "support/message_capture.h"

#include <algorithm>

#include <QMutex>

namespace TestSupport {

namespace {

// Threads of the code under test log too.
QMutex capturedMutex;
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // Released before the previous handler runs, so other threads can log meanwhile.
        const QMutexLocker locker(&capturedMutex);
        captured.append(message);
    }
    previous(type, context, message);
}

} // namespace

MessageCapture::MessageCapture()
{
    {
        const QMutexLocker locker(&capturedMutex);
        captured.clear();
    }
    previous = qInstallMessageHandler(&capture);
}

MessageCapture::~MessageCapture()
{
    // Puts back the handler found at construction, so captures must not overlap.
    qInstallMessageHandler(previous);
}

QStringList MessageCapture::messages() const
{
    const QMutexLocker locker(&capturedMutex);
    return captured;
}

bool MessageCapture::hasMessageStartingWith(const QString &prefix) const
{
    const QStringList messages = this->messages();
    return std::ranges::any_of(messages, [&prefix](const QString &message) { return message.startsWith(prefix); });
}

} // namespace TestSupport
