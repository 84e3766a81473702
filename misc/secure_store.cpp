#include "misc/secure_store.h"

#include <optional>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtEndian>

#include <openssl/crypto.h>
#include <zlib.h>

#include "misc/crypto.h"
#include "misc/settings.h"

namespace Misc {

namespace {

constexpr qsizetype PrefixSize = 15;
constexpr qsizetype TimeSize = 8;
constexpr qsizetype HeaderSize = PrefixSize + TimeSize;
constexpr int Iterations = 3;

void cleanse(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

// The content of qCompress's format (the length, 4 bytes big-endian, then a zlib stream), or nothing when the
// bytes are not in it. Unlike qUncompress it says nothing about such bytes: they are expected, from a key
// that is not the record's but passed the padding check.
std::optional<QByteArray> uncompressed(QByteArrayView compressed)
{
    constexpr quint32 MaxContentSize = 256 * 1024 * 1024;
    if (compressed.size() < qsizetype(sizeof(quint32)))
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(compressed.data());
    if (size == 0)
        return QByteArray();
    if (size > MaxContentSize)
        return std::nullopt;
    QByteArray content(qsizetype(size), Qt::Uninitialized);
    uLongf written = size;
    const QByteArrayView stream = compressed.sliced(sizeof(quint32));
    if (::uncompress(reinterpret_cast<Bytef *>(content.data()), &written,
            reinterpret_cast<const Bytef *>(stream.data()), uLong(stream.size()))
            != Z_OK
        || written != size)
        return std::nullopt;
    return content;
}

QByteArray fromHex(const QString &text)
{
    // fromHex skips what is not a hexadecimal digit: a non-Latin-1 character becomes '?' and is skipped too.
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

SecureStore::SecureStore(Identifier deviceId, Identifier authTokenId, QChar key)
    : m_deviceId(std::move(deviceId))
    , m_authTokenId(std::move(authTokenId))
    , m_key(key)
{
    load();
    const auto onChange = [this] { onIdentifierChanged(); };
    m_connections = { m_deviceId.watch(onChange), m_authTokenId.watch(onChange) };
}

SecureStore::~SecureStore()
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
    cleanse(m_plain);
}

bool SecureStore::save()
{
    const std::optional<QByteArray> prefix = Crypto::randomBytes(PrefixSize);
    if (!prefix)
        return false;
    QByteArray salt(TimeSize, Qt::Uninitialized);
    qToLittleEndian(QDateTime::currentMSecsSinceEpoch(), salt.data());

    QByteArray passphrase = this->passphrase(*prefix);
    const auto wipe = qScopeGuard([&passphrase] { cleanse(passphrase); });
    const Crypto::CipherContext context = Crypto::newCipherContext();
    if (!context) {
        qWarning() << "EF";
        return false;
    }
    // Logs "KIVDF" or "EF" itself.
    const std::optional<QByteArray> ciphertext
        = Crypto::encrypt(context.get(), m_plain, passphrase, salt, Crypto::Sha1, Iterations);
    if (!ciphertext)
        return false;

    Settings settings;
    settings.setValue(m_key, QByteArray(*prefix + salt + *ciphertext));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lc()) << "The record" << m_key << "could not be written to" << settings.fileName();
        return false;
    }
    m_unread = false;
    m_unsaved = false;
    return true;
}

void SecureStore::setDocument(const QJsonDocument &document)
{
    QByteArray plain = qCompress(document.toJson(QJsonDocument::Compact));
    // The same content is written again while the record does not hold it yet (a save that failed).
    if (plain == m_plain && !m_unsaved)
        return;
    cleanse(m_plain);
    m_plain = std::move(plain);
    // The new content replaces whatever the stored record held, read or not.
    m_unread = false;
    m_unsaved = !save();
}

QJsonDocument SecureStore::document() const
{
    if (m_plain.isEmpty())
        return {};
    // Content that is not JSON gives the null document.
    return QJsonDocument::fromJson(uncompressed(m_plain).value_or(QByteArray()));
}

QByteArray SecureStore::passphrase(QByteArrayView prefix) const
{
    return passphrase(prefix, m_authTokenId.value());
}

QByteArray SecureStore::passphrase(QByteArrayView prefix, const QString &authTokenIdText) const
{
    QByteArray authTokenId = fromHex(authTokenIdText);
    QByteArray deviceId = fromHex(m_deviceId.value());
    QByteArray passphrase = prefix.toByteArray() + authTokenId + deviceId;
    cleanse(authTokenId);
    cleanse(deviceId);
    return passphrase;
}

void SecureStore::reload()
{
    // Another process's write is seen only once the settings are read from the file again.
    Settings().sync();
    load(Failure::Silent);
}

bool SecureStore::isUnread() const
{
    return m_unread;
}

QByteArray SecureStore::storedRecord() const
{
    return Settings().value(m_key).toByteArray();
}

std::optional<QJsonDocument> SecureStore::documentOf(
    const QByteArray &record, const std::optional<QString> &authTokenId) const
{
    std::optional<QByteArray> plain = plainOf(record, authTokenId, Failure::Silent);
    if (!plain)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(uncompressed(*plain).value_or(QByteArray()));
    cleanse(*plain);
    return document;
}

void SecureStore::load(Failure failure)
{
    const QByteArray record = storedRecord();
    m_unread = false;
    if (record.size() <= HeaderSize)
        return;
    if (std::optional<QByteArray> plain = plainOf(record, std::nullopt, failure)) {
        cleanse(m_plain);
        m_plain = std::move(*plain);
    } else {
        m_unread = true;
    }
}

std::optional<QByteArray> SecureStore::plainOf(
    QByteArrayView record, const std::optional<QString> &authTokenId, Failure failure) const
{
    if (record.size() <= HeaderSize)
        return std::nullopt;
    const QByteArrayView prefix = record.first(PrefixSize);
    const QByteArrayView salt = record.sliced(PrefixSize, TimeSize);

    // A clock set back (or a record from a machine whose clock runs ahead) must not cost the content: for
    // "i" it holds the results still to be sent.
    const qint64 createdAt = qFromLittleEndian<qint64>(salt.data());
    if (QDateTime::currentMSecsSinceEpoch() < createdAt) {
        qCWarning(lc()) << "The record" << m_key << "was made at"
                        << QDateTime::fromMSecsSinceEpoch(createdAt, Qt::UTC).toString(Qt::ISODateWithMs)
                        << "later than the clock's time; it is read all the same";
    }

    QByteArray passphrase = this->passphrase(prefix, authTokenId.value_or(m_authTokenId.value()));
    const auto wipe = qScopeGuard([&passphrase] { cleanse(passphrase); });
    std::optional<QByteArray> plain;
    if (const Crypto::CipherContext context = Crypto::newCipherContext()) {
        // Logs "KIVDF" or "DF" itself.
        const auto decrypt = failure == Failure::Logged ? &Crypto::decrypt : &Crypto::tryDecrypt;
        plain = decrypt(context.get(), record.sliced(HeaderSize), passphrase, salt, Crypto::Sha1, Iterations);
    } else {
        qWarning() << "DF";
    }
    // A wrong key passes the padding check about once in 256 tries and gives garbage: such content is not
    // the record's, which is kept to be tried again rather than replaced by it at the next save.
    if (plain && (plain->isEmpty() || uncompressed(*plain)))
        return plain;
    if (plain) {
        cleanse(*plain);
        // Told as a failed decryption, which it is.
        if (failure == Failure::Logged)
            qWarning() << "DF";
    }
    return std::nullopt;
}

void SecureStore::onIdentifierChanged()
{
    // The identifiers known at start may not be those the record was made with (one may arrive later): a
    // record they could not read is tried again with the new ones, and is never replaced by empty content.
    if (m_unread) {
        load();
        if (m_unread)
            return;
    }
    save();
}

} // namespace Misc
