/*
 * Builds vertex and index data in main memory, either computed for the disc or copied from an
 * imported model, and turns it into GPU buffers on request. Both sources write the same layout,
 * position then normal as floats, so one vertex input fits either. Loading reports failure through
 * a mesh without indices, not through null, and upload answers such a mesh with null, so a caller
 * has to test the buffers before drawing.
 */
#include "tests/space/point_of_view/mesh.h"

#include <cmath>
#include <numbers>

#include <QDebug>
#include <assimp/scene.h>

#include "misc/model_import_flags.h"
#include "misc/model_importer.h"

namespace Tests::Space::PointOfView {

namespace {

constexpr int rimVertices = 72;

void appendFloats(QByteArray &data, std::initializer_list<float> values)
{
    for (const float value : values)
        data.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

void appendIndex(QByteArray &data, quint16 index)
{
    data.append(reinterpret_cast<const char *>(&index), sizeof(index));
}

// The buffer is sized to data exactly, because the upload call takes no length and copies as many
// bytes as the buffer holds. The content reaches the GPU only once updates is submitted.
std::unique_ptr<QRhiBuffer> makeBuffer(QRhi *rhi, QRhiBuffer::UsageFlags usage, const QByteArray &data,
    const QByteArray &name, QRhiResourceUpdateBatch *updates)
{
    std::unique_ptr<QRhiBuffer> buffer(rhi->newBuffer(QRhiBuffer::Immutable, usage, quint32(data.size())));
    buffer->setName(name);
    if (!buffer->create()) {
        qWarning().noquote() << "Failed to create" << name;
        return nullptr;
    }
    updates->uploadStaticBuffer(buffer.get(), data.constData());
    return buffer;
}

} // namespace

Mesh::Mesh(QByteArray name)
    : name(std::move(name))
{ }

std::shared_ptr<const Mesh> Mesh::disc()
{
    auto disc = std::make_shared<Mesh>("disc");
    appendFloats(disc->vertexData, { 0, 0, 0, 0, 1, 0 });
    for (int k = 0; k < rimVertices; ++k) {
        // The step of 5 degrees is tied to rimVertices: 72 * 5 = 360, so changing one alone leaves
        // a gap or an overlap.
        const double angle = 5.0 * k * std::numbers::pi / 180.0;
        appendFloats(disc->vertexData, { float(std::cos(angle)), 0, float(std::sin(angle)), 0, 1, 0 });
    }
    // Each triangle joins the centre, vertex 0, to two neighbours on the rim, vertices 1 to 72.
    // The last one wraps round: k = 72 gives 0, 72, 1, which closes the disc.
    for (int k = 1; k <= rimVertices; ++k) {
        appendIndex(disc->indexData, 0);
        appendIndex(disc->indexData, quint16(k));
        appendIndex(disc->indexData, quint16(k == rimVertices ? 1 : k + 1));
    }
    disc->indexCount = 3 * rimVertices;
    return disc;
}

std::shared_ptr<const Mesh> Mesh::load(const QString &path)
{
    auto mesh = std::make_shared<Mesh>(path.toUtf8());
    Misc::ModelImporter importer;
    const aiScene *const scene = importer.readFile(path, Misc::modelImportFlags);
    if (!scene || scene->mNumMeshes == 0)
        return mesh;
    const aiMesh *const model = scene->mMeshes[0];
    if (!(model->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || !model->mNormals) {
        qWarning().nospace() << "The model " << path << " has no triangles to draw";
        return mesh;
    }
    // 65536 vertices still pass, as their highest index is 65535, the largest quint16; one more
    // would wrap to 0 in the cast below.
    if (model->mNumVertices > maximumVertexCount) {
        qWarning().nospace() << "The model " << path << " has " << model->mNumVertices
                             << " vertices, more than 16-bit indices address: it is left out";
        return mesh;
    }
    mesh->vertexData.reserve(qsizetype(model->mNumVertices) * vertexStride);
    for (unsigned int v = 0; v < model->mNumVertices; ++v) {
        const aiVector3D &p = model->mVertices[v];
        const aiVector3D &n = model->mNormals[v];
        appendFloats(mesh->vertexData, { p.x, p.y, p.z, n.x, n.y, n.z });
    }
    for (unsigned int f = 0; f < model->mNumFaces; ++f) {
        const aiFace &face = model->mFaces[f];
        // Sorting by primitive type leaves points and lines in meshes of their own, but a mesh of mixed
        // primitives may still come: only whole triangles of the mesh's own vertices are kept.
        if (face.mNumIndices != 3 || face.mIndices[0] >= model->mNumVertices || face.mIndices[1] >= model->mNumVertices
            || face.mIndices[2] >= model->mNumVertices)
            continue;
        for (unsigned int i = 0; i < 3; ++i)
            appendIndex(mesh->indexData, quint16(face.mIndices[i]));
        mesh->indexCount += 3;
    }
    const aiAABB &box = model->mAABB;
    for (int axis = 0; axis < 3; ++axis) {
        // A box from -1 to 3 on an axis gives centre 1 and extent 4, which Renderer::modelMatrix
        // uses to move and scale the model.
        mesh->centre[axis] = (box.mMin[axis] + box.mMax[axis]) / 2;
        mesh->extents[axis] = box.mMax[axis] - box.mMin[axis];
    }
    return mesh;
}

std::shared_ptr<const Mesh::Buffers> Mesh::upload(QRhi *rhi, QRhiResourceUpdateBatch *updates) const
{
    if (isEmpty())
        return nullptr;
    // A mesh has a single set of buffers for each QRhi, hence the constant key.
    return m_buffers.get(rhi, 0, [this, updates](QRhi *device) -> std::shared_ptr<Buffers> {
        auto buffers = std::make_shared<Buffers>();
        buffers->vertices = makeBuffer(device, QRhiBuffer::VertexBuffer, vertexData, "Vertices for " + name, updates);
        buffers->indices = makeBuffer(device, QRhiBuffer::IndexBuffer, indexData, "Indices for " + name, updates);
        if (!buffers->vertices || !buffers->indices)
            return nullptr;
        return buffers;
    });
}

} // namespace Tests::Space::PointOfView
