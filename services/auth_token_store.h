#pragma once

#include <QObject>
#include <QString>

#include "misc/loggable.h"

namespace Services {

// Keeps the sign-in token protected at rest under the settings key "a". The platform's credential
// store holds it when one runs ("a" then only says so); elsewhere (no session bus, a locked keyring, a
// server) "a" holds it sealed: AES-256-CBC under a key derived from a random prefix and this machine's
// id, which keeps it out of the settings file in plain and useless on another machine. A token found
// in plain under "a" (written by an earlier version) is read and written back protected.
class AuthTokenStore final : public QObject, public Misc::Loggable<AuthTokenStore>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthTokenStore)

public:
    explicit AuthTokenStore(QObject *parent = nullptr);
    ~AuthTokenStore() override;

    // The stored token, empty when there is none or it cannot be read. Waits a few seconds at most
    // for the credential store.
    QString load();
    // Stores the token; an empty one is removed everywhere. Nothing is written when the token is the
    // one already stored.
    void store(const QString &token);

signals:
    // The token given last is where it will stay: the credential store answered.
    void stored();

private:
    void storeInCredentialStore(const QString &token, quint64 generation);
    void removeFromCredentialStore(quint64 generation);
    QString entryKey() const;

    QString m_token;
    // Counts the calls to store, so that a late answer of the credential store for an older token
    // changes nothing.
    quint64 m_generation = 0;
};

} // namespace Services
