#include "misc/resource_pack.h"

#include <openssl/crypto.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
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

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

constexpr qint64 SaltSize = 8;
constexpr qint64 BlockSize = 16;
// Qt addresses a registered image with 32-bit signed offsets, so an image is at most 2 GiB - 1 bytes, and its
// ciphertext at most 2 GiB once padded to whole blocks.
constexpr qint64 MaximumCiphertextSize = (qint64(INT_MAX) / BlockSize + 1) * BlockSize;

// Why a file of `size` bytes cannot be a pack, or an empty text. Known before a byte is read or decrypted, so
// that a huge file is refused without touching its content.
QString sizeDefect(qint64 size)
{
    if (size == 0)
        return u"the file is empty"_s;
    if (size < SaltSize + BlockSize) {
        return u"the file is too short for a pack: %1 bytes, fewer than the %2 of a salt and one cipher block"_s
            .arg(size)
            .arg(SaltSize + BlockSize);
    }
    if (size > SaltSize + MaximumCiphertextSize) {
        return u"the file is too large for a pack: %1 bytes, more than the %2 that an image of at most 2 GiB makes"_s
            .arg(size)
            .arg(SaltSize + MaximumCiphertextSize);
    }
    if ((size - SaltSize) % BlockSize != 0) {
        return u"the file is not a pack: the %1 bytes after its salt are no whole number of %2-byte cipher blocks"_s
            .arg(size - SaltSize)
            .arg(BlockSize);
    }
    return {};
}

// A file that shrank since it was measured ends early: that is a failure, not a shorter pack.
bool readFully(int descriptor, qint64 offset, qsizetype count, char *to)
{
    while (count > 0) {
        const ssize_t got = ::pread(descriptor, to, size_t(count), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        offset += got;
        count -= got;
    }
    return true;
}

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

QString ResourcePack::path() const
{
    return m_path;
}

QString ResourcePack::failureCause() const
{
    return m_failureCause;
}

void ResourcePack::run()
{
    QElapsedTimer elapsed;
    elapsed.start();
    m_failureCause.clear();
    std::optional<QByteArray> image = readImage();
    // The pool thread may live on idle until exit: free OpenSSL's state of this thread (its error queue)
    // now rather than never.
    OPENSSL_thread_stop();
    if (image) {
        // The format has no integrity check: a damaged pack can decrypt with a valid padding.
        if (const QString defect = resourceImageDefect(*image); !defect.isEmpty())
            image = refuse(u"the file decrypts to no resource image: %1"_s.arg(defect));
    }
    if (image) {
        unregister();
        m_data = std::move(*image);
        m_registered = QResource::registerResource(imageBytes(m_data));
        if (!m_registered)
            refuse(u"the resource system refused the file's image"_s);
    }
    if (m_registered) {
        qInfo() << "Successfully loaded the resource pack" << m_path << "within" << elapsed.elapsed() << "ms in"
                << QThread::currentThread();
    } else {
        qWarning() << "Failed to load the resource pack" << m_path << "in" << QThread::currentThread()
                   << "because:" << m_failureCause;
    }
}

std::optional<QByteArray> ResourcePack::readImage()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(u"the file cannot be opened: %1"_s.arg(file.errorString()));
    // A pipe tells its size only once read to its end, and is held whole; a file is measured before anything is
    // read, then read in chunks by the decryption, each straight into its place in the image: besides the page
    // cache, the image is the only copy.
    const QByteArray piped = file.isSequential() ? file.readAll() : QByteArray();
    const qint64 size = file.isSequential() ? piped.size() : file.size();
    if (const QString defect = sizeDefect(size); !defect.isEmpty())
        return refuse(defect);
    const int descriptor = file.isSequential() ? -1 : file.handle();
    std::atomic<bool> shortRead = false;
    const auto readAt = [&](qint64 offset, qsizetype count, char *to) {
        if (descriptor < 0)
            std::memcpy(to, piped.constData() + offset, size_t(count));
        else if (!readFully(descriptor, offset, count, to))
            shortRead = true;
        return !shortRead;
    };
    QByteArray salt(SaltSize, Qt::Uninitialized);
    std::optional<QByteArray> image;
    if (readAt(0, SaltSize, salt.data())) {
        image = Crypto::decryptInChunks(
            size - SaltSize,
            [&readAt](qsizetype offset, qsizetype count, char *to) { return readAt(SaltSize + offset, count, to); },
            packPassphrase(), salt, Crypto::Sha256, 1);
    }
    if (shortRead)
        return refuse(u"the file changed while it was read"_s);
    if (!image)
        return refuse(u"the file does not decrypt with the program's key: it is damaged or not a pack"_s);
    return image;
}

// Keeps the cause for the failure line and for whoever shows it; returns no image, for the caller to return.
std::optional<QByteArray> ResourcePack::refuse(const QString &cause)
{
    m_failureCause = cause;
    return std::nullopt;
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
