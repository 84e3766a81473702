#include "support/message_capture.h"

#include <algorithm>

namespace TestSupport {

namespace {

QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    captured.append(message);
    previous(type, context, message);
}

} // namespace

MessageCapture::MessageCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(&capture);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(previous);
}

QStringList MessageCapture::messages() const
{
    return captured;
}

bool MessageCapture::hasMessageStartingWith(const QString &prefix) const
{
    return std::ranges::any_of(captured, [&prefix](const QString &message) { return message.startsWith(prefix); });
}

} // namespace TestSupport
