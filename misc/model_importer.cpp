#include "misc/model_importer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDeadlineTimer>
#include <QDebug>
#include <assimp/Exporter.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "misc/assimp_io_system.h"

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

// Far more than a model of the packs takes to import; a hang ends after it. A process that was made
// while another thread held a lock of the allocator can wait for it for good, rarely: an import that
// hangs is tried again, as many times as allowed, before the model is given up.
constexpr std::chrono::seconds importTimeout(8);
constexpr int importAttempts = 3;
// Far more than a model of the packs holds, read or serialized.
constexpr qint64 sizeLimit = 256 * 1024 * 1024;
// The exit status of an import that the importer refused; its error text is the process's output.
constexpr int refusedStatus = 2;

// Paths as the importer asks for them, and the files' bytes.
using Files = std::map<std::string, std::string>;

// The files read beforehand, for the importing process, which touches nothing of Qt: a lock that another
// thread held when the process was made would stay held there for good.
class ReadFiles final : public Assimp::IOSystem
{
public:
    explicit ReadFiles(const Files &files)
        : m_files(files)
    { }

    bool Exists(const char *path) const override { return m_files.count(path) != 0; }
    char getOsSeparator() const override { return '/'; }

    Assimp::IOStream *Open(const char *path, const char *mode) override
    {
        const auto file = m_files.find(path);
        if (file == m_files.end() || mode[0] != 'r')
            return nullptr;
        return new Assimp::MemoryIOStream(reinterpret_cast<const uint8_t *>(file->second.data()), file->second.size());
    }

    void Close(Assimp::IOStream *stream) override { delete stream; }

private:
    const Files &m_files;
};

// Through the program's own file access, on disk or among the registered resources.
std::optional<std::string> readWhole(AssimpIOSystem &fileAccess, const std::string &path)
{
    Assimp::IOStream *const stream = fileAccess.Open(path.c_str(), "rb");
    if (!stream)
        return std::nullopt;
    std::optional<std::string> bytes;
    if (const std::size_t size = stream->FileSize(); size <= std::size_t(sizeLimit)) {
        bytes.emplace(size, '\0');
        if (size > 0 && stream->Read(bytes->data(), size, 1) != 1)
            bytes.reset();
    }
    fileAccess.Close(stream);
    return bytes;
}

// The material files that the model's "mtllib" lines name, as the OBJ importer takes them: the rest of the
// line after the spaces, beside the model.
std::vector<std::string> materialLibraries(const std::string &model)
{
    std::vector<std::string> names;
    std::size_t line = 0;
    while (line < model.size()) {
        const std::size_t end = std::min(model.find('\n', line), model.size());
        std::size_t at = model.find_first_not_of(" \t", line);
        if (at < end && model.compare(at, 6, "mtllib") == 0 && at + 6 < end
            && (model[at + 6] == ' ' || model[at + 6] == '\t')) {
            at = model.find_first_not_of(" \t", at + 6);
            const std::size_t nameEnd = std::min(model.find_first_of("\r\f", at), end);
            if (at < nameEnd)
                names.push_back(model.substr(at, nameEnd - at));
        }
        line = end + 1;
    }
    return names;
}

// The model and the material files that the importer may open for it, keyed as it asks for them: those that
// the model names (its folder, "/" and the name), and the one it falls back on when one of them is missing
// (the model's path with "mtl" in place of its last three letters). A material file that cannot be read is
// left out, as the importer leaves out one that it cannot open.
std::optional<Files> modelFiles(const std::string &path)
{
    AssimpIOSystem fileAccess;
    std::optional<std::string> model = readWhole(fileAccess, path);
    if (!model)
        return std::nullopt;
    const std::size_t slash = path.find_last_of("\\/");
    std::string folder = slash != std::string::npos && slash > 0 ? path.substr(0, slash) : std::string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::vector<std::string> materials;
    for (const std::string &name : materialLibraries(*model))
        materials.push_back(folder + name);
    if (path.size() >= 3)
        materials.push_back(path.substr(0, path.size() - 3) + "mtl");
    Files files;
    for (const std::string &material : materials) {
        if (std::optional<std::string> bytes = readWhole(fileAccess, material))
            files.emplace(material, std::move(*bytes));
    }
    files.emplace(path, std::move(*model));
    return files;
}

bool writeAll(int descriptor, const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

// In the importing process: writes the serialized scene, or the importer's error text, and ends with the
// status that says which.
[[noreturn]] void importAndExit(
    const Files &files, const std::string &path, unsigned int flags, int output, pid_t parent)
{
    // The process goes with the thread that waits for it: one that hangs on a lock held at the fork
    // would otherwise outlive a program killed meanwhile, for good.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(EXIT_FAILURE);
    // A crash ends the process by its signal alone, with no handler of the program's (a sanitizer's, a
    // fuzzer's) taking it for the program's own.
    for (const int signal : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT })
        std::signal(signal, SIG_DFL);
    Assimp::Importer importer;
    importer.SetIOHandler(new ReadFiles(files));
    const aiScene *scene = importer.ReadFile(path, flags);
    if (!scene) {
        const std::string error = importer.GetErrorString();
        ::_exit(writeAll(output, error.data(), error.size()) ? refusedStatus : EXIT_FAILURE);
    }
    Assimp::Exporter exporter;
    const aiExportDataBlob *blob = exporter.ExportToBlob(scene, "assbin");
    const bool written = blob && writeAll(output, static_cast<const char *>(blob->data), blob->size);
    ::_exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Everything the process writes until it closes its end; nothing when it takes longer than the deadline or
// writes more than the size limit.
std::optional<QByteArray> readUntilClosed(int descriptor, QDeadlineTimer deadline)
{
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        pollfd readable { descriptor, POLLIN, 0 };
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        if (bytes.size() + got > sizeLimit)
            return std::nullopt;
        bytes.append(buffer, got);
    }
}

int waitForExit(pid_t process)
{
    int status = 0;
    while (::waitpid(process, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

} // namespace

const aiScene *ModelImporter::readFile(const QString &path, unsigned int flags)
{
    m_importer.FreeScene();
    const std::string filePath = path.toStdString();
    const std::optional<Files> files = modelFiles(filePath);
    if (!files) {
        qWarning().noquote() << "The model file" << path << "cannot be read";
        return nullptr;
    }
    std::optional<QByteArray> output;
    int status = 0;
    for (int attempt = 0; attempt < importAttempts && !output; ++attempt) {
        int channel[2];
        if (::pipe2(channel, O_CLOEXEC) != 0) {
            qWarning().noquote() << "No pipe to import the model" << path << ":" << qt_error_string(errno);
            return nullptr;
        }
        const pid_t parent = ::getpid();
        const pid_t importing = ::fork();
        if (importing == 0) {
            ::close(channel[0]);
            importAndExit(*files, filePath, flags, channel[1], parent);
        }
        ::close(channel[1]);
        if (importing < 0) {
            ::close(channel[0]);
            qWarning().noquote() << "No process to import the model" << path << ":" << qt_error_string(errno);
            return nullptr;
        }
        output = readUntilClosed(channel[0], QDeadlineTimer(importTimeout));
        ::close(channel[0]);
        if (!output)
            ::kill(importing, SIGKILL);
        status = waitForExit(importing);
    }
    if (!output) {
        qWarning().noquote() << "The import of the model" << path << "took too long or made too much, "
                             << importAttempts << "times: stopped";
        return nullptr;
    }
    if (WIFSIGNALED(status)) {
        qWarning().noquote() << "The importer crashed on the model" << path << "with the signal" << WTERMSIG(status);
        return nullptr;
    }
    if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        qWarning().noquote() << "The model" << path << "cannot be imported:"
                             << (WEXITSTATUS(status) == refusedStatus ? QString::fromUtf8(*output)
                                                                      : u"no scene came back"_s);
        return nullptr;
    }
    // The serialization reads itself back as written; its bounding boxes are computed again.
    const aiScene *scene = m_importer.ReadFileFromMemory(
        output->constData(), std::size_t(output->size()), flags & aiProcess_GenBoundingBoxes, "assbin");
    if (!scene)
        qWarning().noquote() << "The scene of the model" << path
                             << "cannot be read back:" << m_importer.GetErrorString();
    return scene;
}

} // namespace Misc
