#include "app/logger.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "app/console_capture.h"

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

Q_LOGGING_CATEGORY(lcLogger, "Logger")

std::atomic<Logger *> s_designated = nullptr;
// The handler calls under way on any thread. A call counts itself before it reads the designated logger, so
// that a logger that is no longer designated can wait for every call that may still use it.
std::atomic<int> s_handling = 0;

QString typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return u"debug"_s;
    case QtWarningMsg:
        return u"warning"_s;
    case QtCriticalMsg:
        return u"critical"_s;
    case QtFatalMsg:
        return u"fatal"_s;
    case QtInfoMsg:
        return u"info"_s;
    }
    return {};
}

} // namespace

Logger::Logger()
    : m_directory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
{
    const QString stem = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).replace(u':', u'-');

    Logger *expected = nullptr;
    if (!s_designated.compare_exchange_strong(expected, this))
        qCWarning(lcLogger) << "The Logger is already created";

    // The handler is process-wide and installed once: installed again by a later logger, it would find
    // itself as the handler to forward to and recurse without end.
    static const QtMessageHandler previousHandler = [] {
        const QtMessageHandler replaced = qInstallMessageHandler(&Logger::handleMessage);
        qSetMessagePattern(u"[%{category}.%{type}] %{message}"_s);
        return replaced;
    }();
    m_previousHandler = previousHandler;

    if (!QDir().mkpath(m_directory.absolutePath()))
        qCWarning(lcLogger) << "Error when creating the log directory" << m_directory.absolutePath();
    openFile(stem);
}

Logger::~Logger()
{
    Logger *designated = this;
    if (s_designated.compare_exchange_strong(designated, nullptr)) {
        // The console capture's reader logs on a thread of its own, at any time: it may be inside the
        // handler with this logger still.
        for (int handling = s_handling.load(); handling != 0; handling = s_handling.load())
            s_handling.wait(handling);
    }
    const std::scoped_lock lock(m_lock);
    m_messages.clear();
    m_file.close();
}

Logger *Logger::instance()
{
    return s_designated.load();
}

QString Logger::fileName() const
{
    const std::scoped_lock lock(m_lock);
    return m_file.fileName();
}

void Logger::setEchoesToConsole(bool echoes)
{
    m_echoesToConsole = echoes;
}

std::map<quint64, Logger::Entry> Logger::messages() const
{
    const std::scoped_lock lock(m_lock);
    return m_messages;
}

void Logger::eraseMessages(const QList<quint64> &numbers)
{
    const std::scoped_lock lock(m_lock);
    for (const quint64 number : numbers)
        m_messages.erase(number);
}

void Logger::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_handling.fetch_add(1);
    if (Logger *const logger = s_designated.load())
        logger->handle(type, context, message);
    if (s_handling.fetch_sub(1) == 1)
        s_handling.notify_all();
}

void Logger::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // Numbered under the lock, so that the store receives its numbers in increasing order: a reader
        // never sees a number whose predecessor is still to come.
        const std::scoped_lock lock(m_lock);
        m_messages.emplace(
            m_nextNumber.fetch_add(1), Entry { QString::fromUtf8(context.category), typeName(type), message });
    }

    ConsoleCapture::pause();
    if (m_previousHandler && m_echoesToConsole)
        m_previousHandler(type, context, message);
    const QByteArray line = qFormatLogMessage(type, context, message).toUtf8() + '\n';
    {
        const std::scoped_lock lock(m_lock);
        if (m_file.isOpen())
            m_file.write(line);
    }
    ConsoleCapture::resume();
    ConsoleCapture::relogCaptured();
}

void Logger::openFile(const QString &stem)
{
    QString failure;
    {
        const std::scoped_lock lock(m_lock);
        // Two runs started within the same second must not share, let alone truncate, one file.
        for (int suffix = 0;; ++suffix) {
            const QString name = suffix == 0 ? stem + u".log"_s : u"%1-%2.log"_s.arg(stem).arg(suffix);
            m_file.setFileName(m_directory.filePath(name));
            if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text | QIODevice::Unbuffered))
                return;
            if (!m_file.exists())
                break;
        }
        failure = u"Error when opening the log file \"%1\": %2"_s.arg(m_file.fileName(), m_file.errorString());
    }
    qCWarning(lcLogger).noquote() << failure;
}

} // namespace Misc
