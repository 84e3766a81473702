#include "misc/assimp_io_system.h"

#include <QFile>
#include <QFileInfo>

#include "misc/assimp_io_stream.h"

namespace Misc {

AssimpIOSystem::~AssimpIOSystem() = default;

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
    return new AssimpIOStream(std::move(file));
}

void AssimpIOSystem::Close(Assimp::IOStream *stream)
{
    delete stream;
}

} // namespace Misc
