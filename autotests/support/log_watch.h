#pragma once

#include <QString>
#include <QtMessageHandler>

namespace TestSupport {

// Whether a message beginning with the prefix has been logged while it lives; each message still goes to
// the handler before it (Qt Test's, for the expected and unexpected warnings). A refused reply leaves no
// other trace to wait for. One at a time.
class LogWatch
{
public:
    explicit LogWatch(const QString &prefix)
    {
        s_prefix = prefix;
        s_seen = false;
        s_previous = qInstallMessageHandler(&handle);
    }
    ~LogWatch() { qInstallMessageHandler(s_previous); }
    LogWatch(const LogWatch &) = delete;
    LogWatch &operator=(const LogWatch &) = delete;

    bool seen() const { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(s_prefix))
            s_seen = true;
        s_previous(type, context, message);
    }

    static inline QString s_prefix;
    static inline bool s_seen = false;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace TestSupport
