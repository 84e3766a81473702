#pragma once

#include <QString>
#include <assimp/Importer.hpp>

struct aiScene;

namespace Misc {

// Imports an OBJ model, with the material files that it names beside it, in a process of its own: the
// importer crashes on some hostile files and may hang or leak on others, which then end only that process,
// never the program. The files are read here first, through the program's file access (on disk or among the
// registered resources, ":/…"), so that the importing process needs nothing of Qt; the scene comes back serialized and
// is read again here, where its bounding boxes, which the serialization leaves out, are computed again.
class ModelImporter final
{
public:
    ModelImporter() = default;
    ~ModelImporter() = default;
    Q_DISABLE_COPY_MOVE(ModelImporter)

    // The scene of the model at path after the post-processing of flags (such as modelImportFlags), or null
    // with a warning. It lives until the next read or the importer's end.
    const aiScene *readFile(const QString &path, unsigned int flags);

private:
    Assimp::Importer m_importer;
};

} // namespace Misc
