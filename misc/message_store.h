#pragma once

#include <map>

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Misc {

// The numbered log messages of this run that wait for their upload. Filled by whichever thread logs:
// implementations guard it with their own lock, and each call takes that lock only for its duration.
class MessageStore
{
    Q_DISABLE_COPY_MOVE(MessageStore)

public:
    struct Entry
    {
        QString category;
        // "debug", "info", "warning", "critical", "fatal", or empty for another type.
        QString type;
        QString message;
    };

    virtual ~MessageStore() = default;

    // A copy of the stored messages by sequence number.
    virtual std::map<quint64, Entry> messages() const = 0;
    // Erases the given messages (uploaded ones); numbers no longer stored are skipped.
    virtual void eraseMessages(const QList<quint64> &numbers) = 0;

protected:
    MessageStore() = default;
};

} // namespace Misc
