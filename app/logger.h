#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include "misc/message_store.h"

namespace Misc {

// Owner of the process's message handler: every message is numbered and kept for the log upload, handed
// to the handler that was installed before (the console) and appended to this run's log file. The first
// logger is the one the handler feeds; once it is destroyed the handler drops every message. Its destructor
// waits for the messages that other threads are handling with it, the console capture's reader among them.
class Logger final : public MessageStore
{
    Q_DISABLE_COPY_MOVE(Logger)

public:
    Logger();
    ~Logger() override;

    // The logger the handler feeds, or null.
    static Logger *instance();

    QString fileName() const;
    // Whether messages also go to the handler installed before (the console); they do unless a run that
    // only prints a text, the help or the version, keeps the console for that text.
    void setEchoesToConsole(bool echoes);

    // A copy of the stored messages by sequence number, taken under the logger lock.
    std::map<quint64, Entry> messages() const override;
    // Erases the given messages (uploaded ones) under the logger lock; numbers no longer stored are skipped.
    void eraseMessages(const QList<quint64> &numbers) override;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void openFile(const QString &stem);

    QDir m_directory;
    QFile m_file;
    QtMessageHandler m_previousHandler = nullptr;
    std::atomic<bool> m_echoesToConsole = true;
    std::map<quint64, Entry> m_messages;
    std::atomic<quint64> m_nextNumber = 0;
    // Guards the message store and the log file; never held together with the console capture's mutex.
    mutable std::mutex m_lock;
};

} // namespace Misc
