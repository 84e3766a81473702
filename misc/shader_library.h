#pragma once

#include <memory>

#include <QtGui/private/qshader_p.h>

class QElapsedTimer;
class QRhi;
class QRhiBuffer;
class QRhiResourceUpdateBatch;
class QRhiSampler;

namespace Misc {

// The compiled shaders of the hardware-rendered scene items, and the GPU resources that several of
// their renderers share.
//
// The shaders are written once, by preload() on a pool thread, and only read afterwards: a renderer
// must not read them before the preload has finished (nothing here synchronises the two). The shared
// resources are asked for on the render thread only, so they are not locked either.
class ShaderLibrary final
{
public:
    ShaderLibrary() = default;
    Q_DISABLE_COPY_MOVE(ShaderLibrary)

    // Loads the twelve embedded shaders, replacing those held.
    void load();
    // load(), then logs how long it took since timer was started (just before the preload was queued).
    void preload(const QElapsedTimer &timer);

    const QShader &axesFragment() const { return m_axesFragment; }
    const QShader &axesVertex() const { return m_axesVertex; }
    const QShader &diffuseFragment() const { return m_diffuseFragment; }
    const QShader &diffuseVertex() const { return m_diffuseVertex; }
    const QShader &shadowForwardFragment() const { return m_shadowForwardFragment; }
    const QShader &shadowForwardVertex() const { return m_shadowForwardVertex; }
    const QShader &shadowFragment() const { return m_shadowFragment; }
    const QShader &shadowVertex() const { return m_shadowVertex; }
    const QShader &tdrsFragment() const { return m_tdrsFragment; }
    const QShader &tdrsVertex() const { return m_tdrsVertex; }
    const QShader &unlitTextureFragment() const { return m_unlitTextureFragment; }
    const QShader &unlitTextureVertex() const { return m_unlitTextureVertex; }

    // The vertex buffer of a unit cube centred on the origin, for rhi: 36 vertices of position, normal
    // and texture coordinate (8 floats), two triangles per face, faces in the order +Z, +Y, -Z, -X,
    // -Y, +X. The first caller of a QRhi gets the data uploaded through its batch, later callers of that
    // QRhi get the same buffer. A buffer stays valid while a caller holds it, even once another QRhi
    // has replaced it here.
    std::shared_ptr<QRhiBuffer> cubeVertexBuffer(QRhi *rhi, QRhiResourceUpdateBatch *updates);
    // Samplers with linear or nearest filtering, no mipmaps, clamped to the edge in U and V; shared in
    // the same way as the cube vertex buffer.
    std::shared_ptr<QRhiSampler> linearClampSampler(QRhi *rhi);
    std::shared_ptr<QRhiSampler> nearestClampSampler(QRhi *rhi);

private:
    // A shared resource and the QRhi it belongs to. The QRhi is forgotten (and the resource let go)
    // when that QRhi is destroyed, so that a QRhi created later at the same address gets its own.
    template <typename Resource> struct PerRhi
    {
        QRhi *rhi = nullptr;
        std::shared_ptr<Resource> resource;
    };

    std::shared_ptr<PerRhi<QRhiBuffer>> m_cubeVertexBuffer;
    std::shared_ptr<PerRhi<QRhiSampler>> m_linearClampSampler;
    std::shared_ptr<PerRhi<QRhiSampler>> m_nearestClampSampler;

    QShader m_axesFragment;
    QShader m_axesVertex;
    QShader m_diffuseFragment;
    QShader m_diffuseVertex;
    QShader m_shadowForwardFragment;
    QShader m_shadowForwardVertex;
    QShader m_shadowFragment;
    QShader m_shadowVertex;
    QShader m_tdrsFragment;
    QShader m_tdrsVertex;
    QShader m_unlitTextureFragment;
    QShader m_unlitTextureVertex;
};

} // namespace Misc
