/*
 * Opens files for the model importer and remembers each stream until it is deleted. Close() and
 * the destructor only delete; the callback given to the stream in Open() removes it from the list,
 * which also covers a stream deleted elsewhere.
 */
#include "misc/assimp_io_system.h"

#include <QFile>
#include <QFileInfo>

#include "misc/assimp_io_stream.h"

namespace Misc {

AssimpIOSystem::~AssimpIOSystem()
{
    // Each stream takes itself off the list as it goes.
    while (!m_open.empty())
        delete m_open.back();
}

bool AssimpIOSystem::Exists(const char *path) const
{
    return QFileInfo::exists(QString::fromUtf8(path));
}

char AssimpIOSystem::getOsSeparator() const
{
    return '/';
}

Assimp::IOStream *AssimpIOSystem::Open(const char *path, const char *mode)
{
    const std::optional<QIODevice::OpenMode> openMode = AssimpIOStream::openModeOf(QByteArray(mode).trimmed());
    if (!openMode)
        return nullptr;
    auto file = std::make_unique<QFile>(QString::fromUtf8(path));
    if (!file->open(*openMode))
        return nullptr;
    // The callback captures this, so no stream may outlive the system.
    auto *stream = new AssimpIOStream(std::move(file), [this](AssimpIOStream *gone) { std::erase(m_open, gone); });
    m_open.push_back(stream);
    return stream;
}

void AssimpIOSystem::Close(Assimp::IOStream *stream)
{
    delete stream;
}

} // namespace Misc
