#include "misc/resource_pack.h"

#include <openssl/crypto.h>

#include <utility>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QResource>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "misc/crypto.h"
#include "misc/pack_passphrase.h"
#include "misc/resource_image.h"

namespace Misc {

namespace {

constexpr qint64 SaltSize = 8;

const uchar *imageBytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

// Qt refuses to unregister an image that an open QFile or a QResource still reads, yet it goes on reading it:
// such an image must outlive its pack.
void keepForever(QByteArray image)
{
    static QMutex mutex;
    static QList<QByteArray> images;
    const QMutexLocker locker(&mutex);
    images.append(std::move(image));
}

} // namespace

ResourcePack::ResourcePack(const QString &path)
    : m_path(path)
{ }

ResourcePack::~ResourcePack()
{
    m_loadFuture.waitForFinished();
    unregister();
}

void ResourcePack::load()
{
    // The task writes the pack's data: never two at once.
    m_loadFuture.waitForFinished();
    m_loadFuture = QtConcurrent::run(QThreadPool::globalInstance(), [this] { run(); });
}

QFuture<void> ResourcePack::loadFuture() const
{
    return m_loadFuture;
}

bool ResourcePack::isRegistered() const
{
    return m_registered;
}

void ResourcePack::run()
{
    QElapsedTimer elapsed;
    elapsed.start();
    std::optional<QByteArray> image = readImage();
    // The pool thread may live on idle until exit: free OpenSSL's state of this thread (its error queue)
    // now rather than never.
    OPENSSL_thread_stop();
    if (image) {
        // The format has no integrity check: a damaged pack can decrypt with a valid padding.
        const QString defect = resourceImageDefect(*image);
        if (!defect.isEmpty()) {
            qWarning() << "The resource image of" << m_path << "is malformed:" << defect;
            image.reset();
        }
    }
    if (image) {
        unregister();
        m_data = std::move(*image);
        m_registered = QResource::registerResource(imageBytes(m_data));
    }
    if (image && m_registered) {
        qInfo() << "Successfully loaded the resource pack" << m_path << "within" << elapsed.elapsed() << "ms in"
                << QThread::currentThread();
    } else {
        qWarning() << "Failed to load the resource pack" << m_path << "in" << QThread::currentThread();
    }
}

std::optional<QByteArray> ResourcePack::readImage() const
{
    const Crypto::CipherContext context = Crypto::newCipherContext();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Could not open" << m_path << "because:" << file.errorString();
        return std::nullopt;
    }
    const QByteArray salt = file.read(SaltSize);
    if (salt.size() < SaltSize) {
        qWarning() << "File read error:" << file.fileName();
        return std::nullopt;
    }
    // Decrypted straight from the page cache when the file can be mapped: one pass, one buffer.
    const qint64 size = file.size() - SaltSize;
    const uchar *mapped = size > 0 ? file.map(SaltSize, size) : nullptr;
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView ciphertext = mapped ? QByteArrayView(mapped, size) : QByteArrayView(read);
    if (ciphertext.isEmpty()) {
        qWarning() << "The file" << file.fileName() << "is empty";
        return std::nullopt;
    }
    return Crypto::decrypt(context.get(), ciphertext, packPassphrase(), salt, Crypto::Sha256, 1);
}

void ResourcePack::unregister()
{
    if (m_registered) {
        m_registered = !QResource::unregisterResource(imageBytes(m_data));
        if (m_registered)
            keepForever(std::exchange(m_data, {}));
    }
    m_data.clear();
}

} // namespace Misc
