#pragma once

#include <vector>

#include <QtGlobal>
#include <assimp/IOSystem.hpp>

namespace Misc {

// The files of the model importer, read through Qt's file classes, so that models and the material
// files beside them are found among the registered resources (":/…") as well as on disk. One per
// importer, which owns it. Streams left open when it goes are deleted with it.
class AssimpIOSystem final : public Assimp::IOSystem
{
public:
    AssimpIOSystem() = default;
    ~AssimpIOSystem() override;
    Q_DISABLE_COPY_MOVE(AssimpIOSystem)

    bool Exists(const char *path) const override;
    // Resource paths take '/', which the importer then puts between a model's folder and its
    // material file.
    char getOsSeparator() const override;
    // A stream over the file opened with the C mode string (trimmed; see openModeOf()), or null when
    // the mode is unknown or the file cannot be opened.
    Assimp::IOStream *Open(const char *path, const char *mode = "rb") override;
    void Close(Assimp::IOStream *stream) override;

private:
    // The streams opened here and not deleted yet: on some of its error paths the importer drops a
    // stream without closing it.
    std::vector<Assimp::IOStream *> m_open;
};

} // namespace Misc
