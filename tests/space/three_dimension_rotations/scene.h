#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QMatrix4x4>
#include <QString>
#include <QVector3D>
#include <QtGui/private/qrhi_p.h>

struct aiMesh;
struct aiMetadata;
struct aiNode;

namespace Tests::Space::ThreeDimensionRotations {

// How a model of the table is shown: its file, where the camera stands, how the model is shifted before
// it turns, how strong the ambient light is, and the texture read in place of the one its material names.
struct ModelRow
{
    QString file;
    float cameraDistance = 1;
    QVector3D modelOffset;
    float ambientStrength = 0.7f;
    QString replacedTexture;
    QString replacement;
};

// The row of a model name, compared exactly; none for a name outside the table.
std::optional<ModelRow> modelRow(const QString &name);

// One mesh as the diffuse shaders read it: 8 floats a vertex (position, normal, texture coordinates,
// zeros where the mesh has none), three indices a triangle, 32-bit ones when 16 bits cannot hold them.
struct PackedMesh
{
    static constexpr int floatsPerVertex = 8;
    static constexpr int vertexStride = floatsPerVertex * int(sizeof(float));

    QByteArray vertices;
    QByteArray indices;
    quint32 vertexCount = 0;
    quint32 indexCount = 0;
    bool wideIndices = false;
};

// The mesh's whole triangles of its own vertices.
PackedMesh packMesh(const aiMesh &mesh);
// The root transformation that turns the file's axes (its "UpAxis", "FrontAxis", "CoordAxis" with their
// signs, and "UnitScaleFactor") into the view's; none without metadata.
std::optional<QMatrix4x4> axisMatrix(const aiMetadata *metadata);
// The file-name part of a texture name that a material file gives, which may carry the folders of the
// machine it was made on, with either separator.
QString textureFileName(const QByteArray &materialTexture);
// The image as a texture of format takes it: 32-bit with alpha, whatever the file held (grey, indexed,
// 16-bit), red and blue swapped for RGBA8.
QImage textureImage(const QImage &image, QRhiTexture::Format format);

// What is drawn of a model, what to draw it with and where it is: the model of a name's row read from
// folder (ending in "/"), with its diffuse textures, its triangle meshes packed and its nodes flattened.
// What failed to load is left out after a warning; a model that did not import at all has nothing to draw.
// Read off the render thread, so that drawing waits for none of it.
struct ModelData
{
    struct Texture
    {
        quint32 materialIndex = 0;
        QByteArray materialName;
        // The image's path in UTF-8, which names its GPU resources.
        QByteArray resourceName;
        QImage image;
    };

    struct Mesh
    {
        QByteArray name;
        PackedMesh packed;
        quint32 materialIndex = 0;
    };

    struct DrawItem
    {
        QByteArray nodeName;
        QMatrix4x4 transform;
        quint32 meshIndex = 0;
    };

    static std::shared_ptr<const ModelData> load(const QString &name, const QString &folder);

    std::optional<ModelRow> row;
    std::vector<Texture> textures;
    std::map<quint32, Mesh> meshes;
    std::vector<DrawItem> drawItems;

private:
    void collectMeshes(const aiNode &node, const QMatrix4x4 &transform);
};

// A model's data made into GPU resources for one QRhi: its textured materials, its meshes and what to draw
// of them, with the camera and light of its row. What cannot be created is left out.
class Scene final
{
public:
    struct Material
    {
        QByteArray name;
        std::unique_ptr<QRhiTexture> texture;
        std::unique_ptr<QRhiSampler> sampler;
    };

    struct Mesh
    {
        std::unique_ptr<QRhiBuffer> vertexBuffer;
        std::unique_ptr<QRhiBuffer> indexBuffer;
        quint32 vertexCount = 0;
        quint32 indexCount = 0;
        bool wideIndices = false;
        quint32 materialIndex = 0;
    };

    using DrawItem = ModelData::DrawItem;

    // Queues the uploads of data on updates.
    Scene(QString name, const ModelData &data, QRhi *rhi, QRhiResourceUpdateBatch *updates);
    ~Scene();
    Q_DISABLE_COPY_MOVE(Scene)

    const QString name;
    QRhi *const rhi;
    std::map<quint32, Material> materials;
    std::map<quint32, Mesh> meshes;
    std::vector<DrawItem> drawItems;
    QVector3D cameraPosition { 0, 0, 1 };
    QVector3D cameraTarget { 0, 0, 0 };
    QVector3D cameraUp { 0, 1, 0 };
    QVector3D modelOffset;
    float lightAmbientStrength = 0.7f;
};

} // namespace Tests::Space::ThreeDimensionRotations
