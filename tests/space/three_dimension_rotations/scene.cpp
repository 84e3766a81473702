/*
 * Turns a model name into drawable resources in two stages. ModelData::load() finds the table row,
 * imports the file, reads images, packs meshes and flattens the node tree without touching a
 * graphics device. The Scene constructor then creates textures, samplers and buffers from that
 * data and queues their uploads on the caller's batch. Draw items refer to meshes, and meshes to
 * materials, by the imported file's indices, which is why both are kept in maps: leaving one out
 * does not shift the others.
 */
#include "tests/space/three_dimension_rotations/scene.h"

#include <QColorSpace>
#include <QDebug>
#include <QImageReader>
#include <QThread>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "misc/model_import_flags.h"
#include "misc/model_importer.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::ThreeDimensionRotations {

namespace {

template <typename Value> void append(QByteArray &data, Value value)
{
    data.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

QVector3D axisVector(int axis, int sign, double scale)
{
    QVector3D vector;
    // A negative axis number leaves the vector zero. Axis 2 with sign -1 and scale 0.01 gives (0,
    // 0, -0.01).
    if (axis >= 0)
        vector[axis == 1 ? 1 : axis == 2 ? 2 : 0] = float(sign * scale);
    return vector;
}

QMatrix4x4 toMatrix(const aiMatrix4x4 &matrix)
{
    // Both row after row.
    QMatrix4x4 converted(&matrix.a1);
    // A matrix made from 16 values counts as a general one; this lets Qt detect a simpler kind,
    // such as a translation, and use its quicker paths.
    converted.optimize();
    return converted;
}

// Creates a buffer that is filled once and queues its contents on updates. Null means creation
// failed and nothing was queued.
std::unique_ptr<QRhiBuffer> makeBuffer(QRhi *rhi, QRhiBuffer::UsageFlags usage, const QByteArray &data,
    const QByteArray &name, QRhiResourceUpdateBatch *updates)
{
    std::unique_ptr<QRhiBuffer> buffer(rhi->newBuffer(QRhiBuffer::Immutable, usage, quint32(data.size())));
    buffer->setName(name);
    if (!buffer->create())
        return nullptr;
    updates->uploadStaticBuffer(buffer.get(), data.constData());
    return buffer;
}

} // namespace

std::optional<ModelRow> modelRow(const QString &name)
{
    // Built on the first call, which the language makes safe when several threads arrive together.
    // Callers get a copy of the row.
    static const std::map<QString, ModelRow> table {
        { u"Airliner"_s, { u"Airliner.obj"_s, 1850, { 0, -70, 0 }, 0.8f, {}, {} } },
        { u"Sedan"_s, { u"Sedan.obj"_s, 0.2755f, { 0, -0.0183855f, 0 }, 1.0f, {}, {} } },
        { u"Chair"_s, { u"Chair.obj"_s, 8, { 0, -1.30115f, 0 }, 0.7f, {}, {} } },
        { u"RottingChairDark"_s,
            { u"Rotting_Chair.obj"_s, 2950, {}, 0.7f, u"Rotting_Chair.jpg"_s, u"Rotting_Chair_Dark.jpg"_s } },
        { u"RottingChairLight"_s,
            { u"Rotting_Chair.obj"_s, 2950, {}, 0.7f, u"Rotting_Chair.jpg"_s, u"Rotting_Chair_Light.jpg"_s } },
        { u"TaxiCab"_s, { u"Taxi.obj"_s, 1250, { 0, 0, -86.9965f }, 0.7f, {}, {} } },
    };
    const auto row = table.find(name);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

PackedMesh packMesh(const aiMesh &mesh)
{
    PackedMesh packed;
    packed.vertexCount = mesh.mNumVertices;
    const bool coordinates = mesh.HasTextureCoords(0);
    packed.vertices.reserve(qsizetype(mesh.mNumVertices) * PackedMesh::vertexStride);
    for (unsigned int v = 0; v < mesh.mNumVertices; ++v) {
        const aiVector3D &p = mesh.mVertices[v];
        const aiVector3D n = mesh.mNormals ? mesh.mNormals[v] : aiVector3D();
        const aiVector3D uv = coordinates ? mesh.mTextureCoords[0][v] : aiVector3D();
        // Eight floats make the 32 bytes of vertexStride; the renderer's vertex attributes depend
        // on this order.
        for (const float value : { p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y })
            append(packed.vertices, value);
    }
    std::vector<unsigned int> indices;
    indices.reserve(std::size_t(mesh.mNumFaces) * 3);
    for (unsigned int f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace &face = mesh.mFaces[f];
        // Points, lines and faces that name a vertex beyond the mesh are dropped, so each index
        // written refers to an existing vertex.
        if (face.mNumIndices != 3 || face.mIndices[0] >= mesh.mNumVertices || face.mIndices[1] >= mesh.mNumVertices
            || face.mIndices[2] >= mesh.mNumVertices)
            continue;
        indices.insert(indices.end(), face.mIndices, face.mIndices + 3);
    }
    // Counted after the filtering, so it can be below three times the number of faces. Either
    // limit below selects wide indices by itself: 22000 triangles give 66000 indices and take 32
    // bits even with few vertices.
    packed.indexCount = quint32(indices.size());
    // 16 bits hold at most 65535 indices of vertices below 65536.
    packed.wideIndices = packed.indexCount > 65535 || mesh.mNumVertices > 65536;
    for (const unsigned int index : indices) {
        if (packed.wideIndices)
            append(packed.indices, quint32(index));
        else
            append(packed.indices, quint16(index));
    }
    return packed;
}

std::optional<QMatrix4x4> axisMatrix(const aiMetadata *metadata)
{
    if (!metadata)
        return std::nullopt;
    // Get() leaves its variable alone when the key is absent, so these defaults stand: Y up, Z to
    // the front, X to the right, which make the identity.
    int upAxis = 1, upSign = 1, frontAxis = 2, frontSign = 1, coordAxis = 0, coordSign = 1;
    double scale = 1.0;
    metadata->Get("UpAxis", upAxis);
    metadata->Get("UpAxisSign", upSign);
    metadata->Get("FrontAxis", frontAxis);
    metadata->Get("FrontAxisSign", frontSign);
    metadata->Get("CoordAxis", coordAxis);
    metadata->Get("CoordAxisSign", coordSign);
    metadata->Get("UnitScaleFactor", scale);
    const QVector3D up = axisVector(upAxis, upSign, scale);
    const QVector3D front = axisVector(frontAxis, frontSign, scale);
    const QVector3D right = axisVector(coordAxis, coordSign, scale);
    // Each row picks the file's axis that becomes the view's X, Y or Z. With UpAxis 2, FrontAxis 1
    // and the other defaults, the file's (0, 0, 1) comes out as (0, 1, 0).
    QMatrix4x4 matrix;
    matrix.setRow(0, QVector4D(right, 0));
    matrix.setRow(1, QVector4D(up, 0));
    matrix.setRow(2, QVector4D(front, 0));
    matrix.setRow(3, QVector4D(0, 0, 0, 1));
    return matrix;
}

QString textureFileName(const QByteArray &materialTexture)
{
    const QString name = QString::fromUtf8(materialTexture);
    // Without a separator both searches give -1 and the whole name is kept; in "maps\wood.jpg" the
    // separator is at 4, so the name starts at 5.
    return name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
}

QImage textureImage(const QImage &image, QRhiTexture::Format format)
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha, which is
    // already BGRA8.
    return format == QRhiTexture::BGRA8 ? converted : std::move(converted).rgbSwapped();
}

// The result is never null: after an unknown name or a failed import it simply holds no meshes and
// no draw items.
std::shared_ptr<const ModelData> ModelData::load(const QString &name, const QString &folder)
{
    auto data = std::make_shared<ModelData>();
    data->row = modelRow(name);
    const QString path = folder + (data->row ? data->row->file : QString());
    if (!data->row) {
        qWarning().nospace() << "Failed to load " << path << ": there is no model " << name;
        return data;
    }
    Misc::ModelImporter importer;
    // Imported texture coordinates count v from the bottom, while an image's first row is its top;
    // the extra flag flips v to match.
    const aiScene *const scene = importer.readFile(path, Misc::modelImportFlags | aiProcess_FlipUVs);
    if (!scene)
        return data;

    for (unsigned int i = 0; i < scene->mNumMaterials; ++i) {
        const aiMaterial &material = *scene->mMaterials[i];
        aiString texture;
        // Only the first diffuse texture is used. A material without one gets no entry, and the
        // renderer then draws none of its meshes.
        if (material.GetTexture(aiTextureType_DIFFUSE, 0, &texture) != aiReturn_SUCCESS)
            continue;
        QString file = textureFileName(QByteArray(texture.C_Str(), qsizetype(texture.length)));
        // For RottingChairDark, a material naming Rotting_Chair.jpg reads Rotting_Chair_Dark.jpg
        // instead, so two rows can share one model file.
        if (file == data->row->replacedTexture)
            file = data->row->replacement;
        const QByteArray materialName = material.GetName().C_Str();
        QImageReader reader(folder + file);
        const QImage image = reader.read();
        if (image.isNull()) {
            qWarning() << QThread::currentThread() << "Failed to load image" << reader.fileName() << "for the material"
                       << materialName.constData() << ":" << reader.errorString();
            continue;
        }
        data->textures.push_back({ i, materialName, (folder + file).toUtf8(), image });
    }

    for (unsigned int i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh &mesh = *scene->mMeshes[i];
        // The types are bit flags, so a mesh mixing triangles with lines passes, and packMesh()
        // drops the lines.
        if (!(mesh.mPrimitiveTypes & aiPrimitiveType_TRIANGLE))
            continue;
        PackedMesh packed = packMesh(mesh);
        if (packed.indexCount > 0)
            data->meshes.emplace(i, Mesh { mesh.mName.C_Str(), std::move(packed), mesh.mMaterialIndex });
    }

    if (const aiNode *root = scene->mRootNode) {
        const std::optional<QMatrix4x4> axes = axisMatrix(scene->mMetaData);
        data->drawItems.reserve(root->mNumChildren);
        // With metadata, the axis matrix takes the place of the root's own transformation; the two
        // are not multiplied.
        data->collectMeshes(*root, axes ? *axes : toMatrix(root->mTransformation));
    }
    return data;
}

void ModelData::collectMeshes(const aiNode &node, const QMatrix4x4 &transform)
{
    for (unsigned int c = 0; c < node.mNumChildren; ++c) {
        const aiNode &child = *node.mChildren[c];
        // The parent stands on the left, so a point goes through the child's transformation first.
        // With a child scaling by 2 under a parent shifting x by 1, x = 1 becomes 2 and then 3.
        const QMatrix4x4 accumulated = transform * toMatrix(child.mTransformation);
        // A mesh used by several nodes gives a draw item for each of them, all sharing one packed
        // mesh.
        for (unsigned int m = 0; m < child.mNumMeshes; ++m)
            drawItems.push_back({ child.mName.C_Str(), accumulated, child.mMeshes[m] });
        collectMeshes(child, accumulated);
    }
}

Scene::Scene(QString name, const ModelData &data, QRhi *rhi, QRhiResourceUpdateBatch *updates)
    : name(std::move(name))
    , rhi(rhi)
    , drawItems(data.drawItems)
{
    // Without a row, the camera distance, offset and ambient strength keep the defaults of the
    // class.
    if (data.row) {
        cameraPosition = QVector3D(0, 0, data.row->cameraDistance);
        modelOffset = data.row->modelOffset;
        lightAmbientStrength = data.row->ambientStrength;
    }
    // BGRA8 is preferred since textureImage() then needs no channel swap; the choice holds for all
    // textures of the scene.
    const QRhiTexture::Format format
        = rhi->isTextureFormatSupported(QRhiTexture::BGRA8) ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8;
    const int largestTexture = rhi->resourceLimit(QRhi::TextureSizeMax);
    for (const ModelData::Texture &texture : data.textures) {
        const QSize size = texture.image.size();
        if (size.width() > largestTexture || size.height() > largestTexture) {
            qWarning() << QThread::currentThread() << "The image" << texture.resourceName.constData()
                       << "is larger than the device's textures";
            continue;
        }
        Material entry { texture.materialName, nullptr, nullptr };
        // An image marked as sRGB gets an sRGB texture, so that sampling returns linear values;
        // others are sampled as stored.
        entry.texture.reset(rhi->newTexture(format, size, 1,
            texture.image.colorSpace() == QColorSpace(QColorSpace::SRgb) ? QRhiTexture::sRGB : QRhiTexture::Flags()));
        entry.texture->setName(texture.resourceName);
        if (!entry.texture->create()) {
            qWarning() << QThread::currentThread() << "Failed to create" << texture.resourceName.constData();
            continue;
        }
        updates->uploadTexture(entry.texture.get(), textureImage(texture.image, format));
        // The texture has a single level, hence no mipmap filter. Repeat lets coordinates outside
        // 0 to 1 tile the image.
        entry.sampler.reset(rhi->newSampler(
            QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None, QRhiSampler::Repeat, QRhiSampler::Repeat));
        entry.sampler->setName(texture.resourceName);
        if (!entry.sampler->create()) {
            qWarning() << QThread::currentThread() << "Failed to create" << texture.resourceName.constData();
            continue;
        }
        materials.emplace(texture.materialIndex, std::move(entry));
    }
    for (const auto &[index, mesh] : data.meshes) {
        Mesh entry;
        entry.vertexBuffer
            = makeBuffer(rhi, QRhiBuffer::VertexBuffer, mesh.packed.vertices, mesh.name + " vertices", updates);
        entry.indexBuffer
            = makeBuffer(rhi, QRhiBuffer::IndexBuffer, mesh.packed.indices, mesh.name + " indices", updates);
        // Draw items still name a mesh that is left out here, so whoever follows a meshIndex has
        // to expect that the lookup finds nothing.
        if (!entry.vertexBuffer || !entry.indexBuffer)
            continue;
        entry.vertexCount = mesh.packed.vertexCount;
        entry.indexCount = mesh.packed.indexCount;
        entry.wideIndices = mesh.packed.wideIndices;
        entry.materialIndex = mesh.materialIndex;
        meshes.emplace(index, std::move(entry));
    }
}

Scene::~Scene() = default;

} // namespace Tests::Space::ThreeDimensionRotations
