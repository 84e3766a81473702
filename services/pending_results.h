#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "misc/loggable.h"
#include "misc/secure_store.h"

class QLockFile;

namespace Services {

// The results still to be sent, shared by every copy of the program that runs for this user of the
// machine. They are kept in the settings store under "i" (a secure record of a JSON array, each element a
// result's record with the keys below added) keyed by the device id, and every change is made under a
// lock file: the record is read again, changed and written back, so that no copy overwrites what another
// one added. A record that cannot be read (one of an earlier version, keyed by an auth token that is not
// known yet, or of a device id since replaced) is never replaced: it is set aside under "i_unread" and
// merged once it can be read.
//
// A result is sent by one copy only: the copy that claimed it, while that copy runs (each copy holds a
// lock file of its own for as long as it runs; a copy that was killed leaves it stale).
class PendingResults final : public QObject, public Misc::Loggable<PendingResults>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PendingResults)

public:
    struct Entry
    {
        // Unique in the queue, whoever added it.
        QString queueId;
        // As Models::Instance writes it.
        QJsonObject record;
        // The id of the account that made it; empty while that is not known.
        QString owner;
        // A send of it may have reached the server, which may hold it already.
        bool maybeApplied = false;
    };

    // The lock files go to `lockDirectory`, which must exist.
    PendingResults(Misc::SecureStore::Identifier deviceId, Misc::SecureStore::Identifier authTokenId,
        const QString &lockDirectory);
    ~PendingResults() override;

    // In the order they were added, as read at the last change or refresh.
    const QList<Entry> &entries() const;
    const Entry *find(const QString &queueId) const;

    // Reads what the other copies changed.
    void refresh();
    // Appends the result, claimed by this copy, and returns its queue id.
    QString add(const QJsonObject &record, const QString &owner);
    void remove(const QString &queueId);
    void setOwner(const QString &queueId, const QString &owner);
    void setMaybeApplied(const QString &queueId, bool maybeApplied);
    // True when this copy may send the result: unclaimed, claimed by this copy, or by a copy that no longer
    // runs; it is then claimed by this copy.
    bool claim(const QString &queueId);

signals:
    // The entries changed, by this copy or, as seen at a refresh, by another.
    void changed();

private:
    using Elements = QList<QJsonObject>;

    // Under the lock: reads the stored queue and what was set aside, lets `change` alter the elements,
    // and writes back what changed.
    void update(const std::function<void(Elements &)> &change);
    // The stored elements, or this copy's own when the stored record cannot be read, with those of the
    // records set aside that can now be read; merged tells whether there were any, and unreadLeft is
    // then what stays set aside, to store once the merged queue is written.
    Elements readElements(bool storeUnread, bool &merged, std::optional<QVariantList> &unreadLeft);
    // The records set aside, in the settings.
    static void keepUnread(const QVariantList &unread);
    void setField(const QString &queueId, const QString &key, const QJsonValue &value);
    void onDeviceIdChanged();
    bool runs(const QString &runId) const;
    QString runLockPath(const QString &runId) const;

    const QString m_lockDirectory;
    const QString m_runId;
    Misc::SecureStore::Identifier m_deviceId;
    Misc::SecureStore::Identifier m_authTokenId;
    // The device id that the stored record was last read or written with.
    QString m_deviceIdValue;
    std::unique_ptr<Misc::SecureStore> m_store;
    // The identifiers that the records set aside were last tried with.
    QString m_unreadTriedWith;
    std::unique_ptr<QLockFile> m_runLock;
    QList<QMetaObject::Connection> m_connections;
    // As last read or written, claims included; the entries are read from them.
    Elements m_elements;
    QList<Entry> m_entries;
};

} // namespace Services
