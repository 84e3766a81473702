/*
 * Answers the model importer's C-style stream calls on a QIODevice: element counts become byte
 * counts on the way in and whole elements on the way out. The position is kept by the device
 * alone. The stream never opens the device, so the mode lookup is static and comes before a stream
 * is made.
 */
#include "misc/assimp_io_stream.h"

#include <array>
#include <limits>
#include <utility>

#include <QDebug>
#include <QFileDevice>

namespace Misc {

namespace {

// The byte count of count elements of size, cut to what one call of the device can move.
qint64 byteCount(size_t size, size_t count)
{
    // Divides before multiplying, so that size * count cannot overflow, and cuts to whole
    // elements: with a 64-bit size_t, size 8 and a huge count give 2^63 - 8. A size of 0 would
    // divide by zero; Read() and Write() return before that.
    constexpr size_t most = size_t(std::numeric_limits<qint64>::max());
    return qint64(count > most / size ? most / size * size : size * count);
}

} // namespace

AssimpIOStream::AssimpIOStream(std::unique_ptr<QIODevice> device, std::function<void(AssimpIOStream *)> destroyed)
    : m_device(std::move(device))
    , m_destroyed(std::move(destroyed))
{ }

AssimpIOStream::~AssimpIOStream()
{
    // Runs before the members are destroyed, so the device still exists during the callback.
    if (m_destroyed)
        m_destroyed(this);
}

std::optional<QIODevice::OpenMode> AssimpIOStream::openModeOf(const QByteArray &mode)
{
    static const std::array<std::pair<QByteArrayView, QIODevice::OpenMode>, 10> modes = { {
        { "r", QIODevice::ReadOnly },
        { "r+", QIODevice::ReadWrite },
        { "w", QIODevice::WriteOnly | QIODevice::Truncate },
        { "w+", QIODevice::ReadWrite | QIODevice::Truncate },
        { "a", QIODevice::WriteOnly | QIODevice::Append },
        { "a+", QIODevice::ReadWrite | QIODevice::Append },
        { "wb", QIODevice::WriteOnly },
        { "wt", QIODevice::WriteOnly | QIODevice::Text },
        { "rb", QIODevice::ReadOnly },
        { "rt", QIODevice::ReadOnly | QIODevice::Text },
    } };
    // What follows the second character is ignored: "r+b" is cut to "r+" and gives ReadWrite.
    const QByteArrayView head = QByteArrayView(mode).first(qMin(mode.size(), qsizetype(2)));
    for (const auto &[entry, openMode] : modes) {
        if (head == entry)
            return openMode;
    }
    return std::nullopt;
}

size_t AssimpIOStream::Read(void *buffer, size_t size, size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    const qint64 read = m_device->read(static_cast<char *>(buffer), byteCount(size, count));
    if (read < 0) {
        qWarning() << Q_FUNC_INFO << " Reading failed";
        return 0;
    }
    // A trailing part of an element is not counted, though the device has moved past it: 10 bytes
    // read in elements of 4 give 2.
    return size_t(read) / size;
}

size_t AssimpIOStream::Write(const void *buffer, size_t size, size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    const qint64 written = m_device->write(static_cast<const char *>(buffer), byteCount(size, count));
    if (written < 0) {
        qWarning() << Q_FUNC_INFO << " Writing failed";
        return 0;
    }
    return size_t(written) / size;
}

aiReturn AssimpIOStream::Seek(size_t offset, aiOrigin origin)
{
    // Unsigned addition wraps, which makes negative offsets work: -4 from position 10 gives 6.
    // From position 2 it gives -2 once cast to qint64, and the check below refuses it.
    size_t target = offset;
    if (origin == aiOrigin_CUR)
        target += size_t(m_device->pos());
    else if (origin == aiOrigin_END)
        target += size_t(m_device->size());
    // Before the start: the device would only warn of it in its own words.
    const bool known = origin == aiOrigin_SET || origin == aiOrigin_CUR || origin == aiOrigin_END;
    if (known && qint64(target) >= 0 && m_device->seek(qint64(target)))
        return aiReturn_SUCCESS;
    qWarning() << Q_FUNC_INFO << " Seeking failed";
    return aiReturn_FAILURE;
}

size_t AssimpIOStream::Tell() const
{
    return size_t(m_device->pos());
}

size_t AssimpIOStream::FileSize() const
{
    return size_t(m_device->size());
}

void AssimpIOStream::Flush()
{
    // The cast gives null for a device that is not a file, and the call then does nothing.
    if (auto *const file = qobject_cast<QFileDevice *>(m_device.get()))
        file->flush();
}

} // namespace Misc
