// The model files of the 3D tests: the input, up to its first NUL byte, is written as model.obj and the rest
// as model.mtl beside it, and the program's model importer reads the model with its material, with the
// post-processing of the point-of-view models and of the rotation models. Whatever the library does on an
// input (it crashes on some), the importer must come back, with a whole scene or none.

#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "fuzz/support/fuzz_environment.h"
#include "misc/model_import_flags.h"
#include "misc/model_importer.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::setUpEnvironment();
    Fuzz::startApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const qsizetype end = input.indexOf('\0');
    const QString path = Fuzz::writeScratchFile(u"model.obj"_s, end < 0 ? input : input.first(end));
    Fuzz::writeScratchFile(u"model.mtl"_s, end < 0 ? QByteArrayView() : input.sliced(end + 1));
    for (const unsigned int flags : { Misc::modelImportFlags, Misc::modelImportFlags | aiProcess_FlipUVs }) {
        Misc::ModelImporter importer;
        // The validation of the post-processing refuses a scene that is not whole: one that passes must be.
        if (const aiScene *scene = importer.readFile(path, flags)) {
            for (unsigned int mesh = 0; mesh < scene->mNumMeshes; ++mesh) {
                if (scene->mMeshes[mesh]->mMaterialIndex >= scene->mNumMaterials)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
