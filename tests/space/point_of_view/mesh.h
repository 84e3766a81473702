#pragma once

#include <array>
#include <memory>

#include <QByteArray>
#include <QString>

#include "misc/per_rhi_cache.h"

namespace Tests::Space::PointOfView {

// One model of the table, or the table's disc: positions and normals (6 floats a vertex) with 16-bit
// indices, three a triangle. Shared by the test kind and every scene and renderer that draws it; its data
// does not change once made, and its GPU buffers are made on first use for each QRhi.
class Mesh final
{
public:
    static constexpr int floatsPerVertex = 6;
    static constexpr int vertexStride = floatsPerVertex * int(sizeof(float));
    // What 16-bit indices can address.
    static constexpr qsizetype maximumVertexCount = 65536;

    struct Buffers
    {
        std::unique_ptr<QRhiBuffer> vertices;
        std::unique_ptr<QRhiBuffer> indices;
    };

    explicit Mesh(QByteArray name);
    ~Mesh() = default;
    Q_DISABLE_COPY_MOVE(Mesh)

    // The table: a unit disc in the plane y = 0, facing up, of 72 rim segments.
    static std::shared_ptr<const Mesh> disc();
    // The first triangle mesh of the OBJ model at path, fitted by its bounding box; without data, after a
    // warning, when the model does not import, has no triangles or needs more than 16-bit indices.
    static std::shared_ptr<const Mesh> load(const QString &path);

    const QByteArray name;
    QByteArray vertexData;
    QByteArray indexData;
    int indexCount = 0;
    std::array<float, 3> centre {};
    std::array<float, 3> extents {};

    bool isEmpty() const { return indexCount == 0; }
    // The buffers of this mesh for rhi, with their data queued on updates the first time; null when the
    // mesh is empty or a buffer could not be made (logged).
    std::shared_ptr<const Buffers> upload(QRhi *rhi, QRhiResourceUpdateBatch *updates) const;

private:
    mutable Misc::PerRhiCache<int, Buffers> m_buffers;
};

} // namespace Tests::Space::PointOfView
