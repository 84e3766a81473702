#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "misc/loggable.h"

class QJsonDocument;

namespace Misc {

// One service's offline copy of server data, kept in the settings store under a one-letter key as a secure
// record: a random prefix, the creation time in milliseconds (little-endian, also the salt), then the
// AES-256-CBC ciphertext of the content. The key derives from the prefix, the account's auth token id and
// the device id, so that a copy cannot be read by another account or on another device; the record is
// written again whenever one of the two identifiers changes, so that the next start can still read it.
class SecureStore final : public Loggable<SecureStore>
{
    Q_GADGET
    Q_DISABLE_COPY_MOVE(SecureStore)

public:
    // One of the two identifiers that key the records: its current value (hexadecimal text), and how to be
    // told that it changed. The owner outlives the store or takes the connection with it.
    struct Identifier
    {
        std::function<QString()> value;
        std::function<QMetaObject::Connection(std::function<void()> onChange)> watch;

        // Identifier::of(sessionHandler, &SessionHandler::authTokenId, &SessionHandler::authTokenIdChanged)
        template <typename Owner, typename Getter, typename ChangeSignal>
        static Identifier of(const Owner *owner, Getter getter, ChangeSignal changed)
        {
            return { [owner, getter] { return QString(std::invoke(getter, owner)); },
                [owner, changed](std::function<void()> onChange) {
                    return QObject::connect(owner, changed, owner, std::move(onChange));
                } };
        }
    };

    // Reads and decrypts the record stored under the key with the identifiers' current values.
    SecureStore(Identifier deviceId, Identifier authTokenId, QChar key);
    ~SecureStore();

    // Encrypts the content into a new record and writes it; true when written.
    bool save();
    // Stores and saves the document when it differs from the current content.
    void setDocument(const QJsonDocument &document);
    // A null document when the content is empty or holds no JSON.
    QJsonDocument document() const;
    // The prefix, then the auth token id and the device id decoded from hexadecimal text.
    QByteArray passphrase(QByteArrayView prefix) const;

    // Reads the stored record again, as another process may have written it; the content stays what it
    // was when the record cannot be read. The attempts below log nothing when they fail.
    void reload();
    // A record is stored that the current identifiers cannot decrypt.
    bool isUnread() const;
    // The record as stored, encrypted.
    QByteArray storedRecord() const;
    // The document of a record of this store's format (one kept elsewhere), when the current identifiers
    // decrypt it; with `authTokenId`, when that one and the current device id do.
    std::optional<QJsonDocument> documentOf(
        const QByteArray &record, const std::optional<QString> &authTokenId = std::nullopt) const;

private:
    enum class Failure { Logged, Silent };

    void load(Failure failure = Failure::Logged);
    // The compressed content of a record, when the current identifiers (or the device id and the given auth
    // token id) decrypt it.
    std::optional<QByteArray> plainOf(
        QByteArrayView record, const std::optional<QString> &authTokenId, Failure failure) const;
    QByteArray passphrase(QByteArrayView prefix, const QString &authTokenId) const;
    void onIdentifierChanged();

    QByteArray m_plain;
    Identifier m_deviceId;
    Identifier m_authTokenId;
    std::array<QMetaObject::Connection, 2> m_connections;
    QString m_key;
    // A record is stored that the current identifiers could not decrypt.
    bool m_unread = false;
    // The last content given could not be written.
    bool m_unsaved = false;
};

} // namespace Misc
