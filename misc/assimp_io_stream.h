#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QIODevice>
#include <assimp/IOStream.hpp>

namespace Misc {

// A stream of the model importer over an open file, which it owns and closes.
class AssimpIOStream final : public Assimp::IOStream
{
public:
    // destroyed, when given, is called from the destructor.
    explicit AssimpIOStream(std::unique_ptr<QIODevice> device, std::function<void(AssimpIOStream *)> destroyed = {});
    ~AssimpIOStream() override;
    Q_DISABLE_COPY_MOVE(AssimpIOStream)

    // The open mode of a C mode string: the first entry of "r", "r+", "w", "w+", "a", "a+", "wb", "wt",
    // "rb", "rt" that the mode's first two characters equal (a one-letter entry the whole mode); none
    // for another mode.
    static std::optional<QIODevice::OpenMode> openModeOf(const QByteArray &mode);

    // Whole elements read or written; 0 for elements of size 0 and after a failure, which is logged.
    size_t Read(void *buffer, size_t size, size_t count) override;
    size_t Write(const void *buffer, size_t size, size_t count) override;
    // The offset from the start, the current position or the end; a negative offset comes wrapped
    // through the unsigned parameter and moves backwards.
    aiReturn Seek(size_t offset, aiOrigin origin) override;
    size_t Tell() const override;
    size_t FileSize() const override;
    void Flush() override;

private:
    std::unique_ptr<QIODevice> m_device;
    const std::function<void(AssimpIOStream *)> m_destroyed;
};

} // namespace Misc
