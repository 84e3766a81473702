/*
 * Moves one token between memory, the settings value and the platform's credential store, which is
 * reached through asynchronous QtKeychain jobs. The settings value is empty, a marker, a sealed
 * record or a plain token, and load chooses its path by that form. store writes the sealed form at
 * once and puts the marker in its place only after the write job has succeeded. m_token remembers
 * the last token for both, and m_generation ties each job's answer to the store call that began
 * it.
 */
#include "services/auth_token_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>
#include <qt6keychain/keychain.h>

#include "misc/crypto.h"
#include "misc/settings.h"

using namespace Qt::StringLiterals;

namespace Services {

namespace {

constexpr auto settingsKey = "a"_L1;
constexpr auto inCredentialStore = "keychain:"_L1;
constexpr auto sealedPrefix = "sealed:"_L1;
// Both sizes fix the layout of the sealed record: the prefix fills bytes 0 to 14, the time bytes
// 15 to 22, and the ciphertext starts at byte 23. Changing them, or the iterations, makes records
// already written unreadable.
constexpr qsizetype randomPrefixSize = 15;
constexpr qsizetype timeSize = 8;
constexpr int iterations = 3;
constexpr int credentialStoreTimeoutMs = 5000;

// seal and unseal must get the same bytes here for the same prefix, so the parts and their order
// are as fixed as the record's layout.
QByteArray passphrase(QByteArrayView randomPrefix)
{
    return randomPrefix.toByteArray() + QByteArray::fromHex(QSysInfo::machineUniqueId())
        + QByteArrayLiteral("Trivola auth token");
}

// The random prefix, the creation time (also the salt), then the ciphertext.
QString seal(const QString &token)
{
    const std::optional<QByteArray> prefix = Misc::Crypto::randomBytes(randomPrefixSize);
    if (!prefix)
        return {};
    QByteArray salt(timeSize, Qt::Uninitialized);
    // Fills all eight bytes, so the uninitialized array is never read as it was. The fixed byte
    // order keeps the record independent of the processor.
    qToLittleEndian(QDateTime::currentMSecsSinceEpoch(), salt.data());
    const Misc::Crypto::CipherContext context = Misc::Crypto::newCipherContext();
    const std::optional<QByteArray> ciphertext = Misc::Crypto::encrypt(
        context.get(), token.toUtf8(), passphrase(*prefix), salt, Misc::Crypto::Sha1, iterations);
    if (!ciphertext)
        return {};
    return sealedPrefix + QString::fromLatin1((*prefix + salt + *ciphertext).toBase64());
}

QString unseal(QStringView sealed)
{
    const QByteArray record = QByteArray::fromBase64(sealed.toLatin1());
    // With 23 bytes or fewer no ciphertext is left, and the slices below would reach past the end
    // of a shorter record.
    if (record.size() <= randomPrefixSize + timeSize)
        return {};
    const QByteArrayView bytes(record);
    const Misc::Crypto::CipherContext context = Misc::Crypto::newCipherContext();
    const std::optional<QByteArray> plain = Misc::Crypto::decrypt(context.get(),
        bytes.sliced(randomPrefixSize + timeSize), passphrase(bytes.first(randomPrefixSize)),
        bytes.sliced(randomPrefixSize, timeSize), Misc::Crypto::Sha1, iterations);
    return plain ? QString::fromUtf8(*plain) : QString();
}

void writeSetting(const QString &value)
{
    Misc::Settings().setValue(settingsKey, value);
}

} // namespace

AuthTokenStore::AuthTokenStore(QObject *parent)
    : QObject(parent)
{ }

AuthTokenStore::~AuthTokenStore() = default;

QString AuthTokenStore::entryKey() const
{
    // The settings file names the installation's store: two stores never share an entry.
    return "auth token of "_L1 + Misc::Settings().fileName();
}

QString AuthTokenStore::load()
{
    const QString value = Misc::Settings().value(settingsKey).toString();
    // Cleared first, so that a failed read returns empty instead of an earlier token, and so that
    // store at the end does not take a plain value for one already stored.
    m_token.clear();
    if (value.isEmpty())
        return {};

    if (value.startsWith(sealedPrefix)) {
        m_token = unseal(QStringView(value).sliced(sealedPrefix.size()));
        if (m_token.isEmpty())
            qCWarning(lc()) << "The stored auth token could not be decrypted";
        return m_token;
    }

    if (value == inCredentialStore) {
        // Jobs delete themselves when they end: one that outlives the wait is left to finish alone.
        auto *job = new QKeychain::ReadPasswordJob(QCoreApplication::applicationName());
        job->setKey(entryKey());
        QEventLoop loop;
        // The answer may come after load has returned, when the captured locals are gone. This
        // pointer is captured by value and turns null with the loop, so the lambda checks it
        // before touching them.
        QPointer<QEventLoop> waiting(&loop);
        bool answered = false;
        connect(job, &QKeychain::Job::finished, this, [&, waiting](QKeychain::Job *) {
            if (!waiting)
                return;
            answered = true;
            if (job->error() == QKeychain::NoError)
                m_token = job->textData();
            else
                qCWarning(lc()) << "The auth token could not be read from the credential store:" << job->errorString();
            waiting->quit();
        });
        QTimer::singleShot(credentialStoreTimeoutMs, &loop, &QEventLoop::quit);
        job->start();
        // Key and mouse events wait, but timers and other events are still handled, so other code
        // can run before load returns.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!answered) {
            job->disconnect(this);
            qCWarning(lc()) << "The credential store did not answer";
        }
        return m_token;
    }

    // A token kept in plain by an earlier version.
    store(value);
    return value;
}

void AuthTokenStore::store(const QString &token)
{
    if (token == m_token)
        return;
    m_token = token;
    // If A is stored as generation 1 and B as 2, A's late answer carries 1, no longer matches and
    // is dropped.
    const quint64 generation = ++m_generation;
    if (token.isEmpty()) {
        // The setting is emptied before the entry is deleted: load then finds no token, however
        // the delete job ends.
        writeSetting(QString());
        removeFromCredentialStore(generation);
        return;
    }
    // Sealed first: should the credential store never answer, the token is still kept.
    const QString sealed = seal(token);
    writeSetting(sealed);
    if (sealed.isEmpty())
        qCWarning(lc()) << "The auth token could not be encrypted: it is not kept";
    storeInCredentialStore(token, generation);
}

void AuthTokenStore::storeInCredentialStore(const QString &token, quint64 generation)
{
    auto *job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    job->setKey(entryKey());
    job->setTextData(token);
    connect(job, &QKeychain::Job::finished, this, [this, job, generation] {
        if (generation != m_generation)
            return;
        // The marker must wait for success, because load would otherwise look for an entry that
        // was not written. On failure the sealed text from store stays, and stored is emitted in
        // both cases.
        if (job->error() == QKeychain::NoError)
            writeSetting(inCredentialStore);
        else
            qCInfo(lc()) << "No credential store, the auth token is kept encrypted:" << job->errorString();
        emit stored();
    });
    job->start();
}

void AuthTokenStore::removeFromCredentialStore(quint64 generation)
{
    auto *job = new QKeychain::DeletePasswordJob(QCoreApplication::applicationName());
    job->setKey(entryKey());
    connect(job, &QKeychain::Job::finished, this, [this, generation] {
        if (generation == m_generation)
            emit stored();
    });
    job->start();
}

} // namespace Services
