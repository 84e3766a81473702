// The readers of the 3D tests' models: the input, up to its first NUL byte, is written as model.obj and the
// rest as model.mtl beside it. The point-of-view table reads it as one of its solids and the rotations test
// packs its meshes for the shaders; neither may index past the vertices it keeps, whatever the file holds.

#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "fuzz/support/fuzz_environment.h"
#include "misc/model_import_flags.h"
#include "misc/model_importer.h"
#include "tests/space/point_of_view/mesh.h"
#include "tests/space/three_dimension_rotations/scene.h"

using namespace Qt::StringLiterals;

namespace {

template <typename Index> void checkIndices(const QByteArray &indices, qsizetype count, quint32 vertexCount)
{
    if (indices.size() != count * qsizetype(sizeof(Index)))
        __builtin_trap();
    const auto *index = reinterpret_cast<const Index *>(indices.constData());
    for (qsizetype i = 0; i < count; ++i) {
        if (index[i] >= vertexCount)
            __builtin_trap();
    }
}

} // namespace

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

    const std::shared_ptr<const Tests::Space::PointOfView::Mesh> solid = Tests::Space::PointOfView::Mesh::load(path);
    const qsizetype solidVertices = solid->vertexData.size() / Tests::Space::PointOfView::Mesh::vertexStride;
    if (solidVertices > Tests::Space::PointOfView::Mesh::maximumVertexCount)
        __builtin_trap();
    checkIndices<quint16>(solid->indexData, solid->indexCount, quint32(solidVertices));

    Misc::ModelImporter importer;
    if (const aiScene *scene = importer.readFile(path, Misc::modelImportFlags | aiProcess_FlipUVs)) {
        for (unsigned int m = 0; m < scene->mNumMeshes; ++m) {
            const Tests::Space::ThreeDimensionRotations::PackedMesh packed
                = Tests::Space::ThreeDimensionRotations::packMesh(*scene->mMeshes[m]);
            if (packed.vertices.size()
                != qsizetype(packed.vertexCount) * Tests::Space::ThreeDimensionRotations::PackedMesh::vertexStride)
                __builtin_trap();
            if (packed.wideIndices)
                checkIndices<quint32>(packed.indices, packed.indexCount, packed.vertexCount);
            else
                checkIndices<quint16>(packed.indices, packed.indexCount, packed.vertexCount);
        }
        for (unsigned int i = 0; i < scene->mNumMaterials; ++i) {
            aiString texture;
            if (scene->mMaterials[i]->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == aiReturn_SUCCESS
                && Tests::Space::ThreeDimensionRotations::textureFileName(QByteArray(texture.C_Str())).contains(u'/'))
                __builtin_trap();
        }
    }
    return 0;
}
