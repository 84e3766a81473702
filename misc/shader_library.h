#pragma once

#include <memory>
#include <mutex>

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
// The shaders are loaded once, by the first of preload() on a pool thread and a reader on the render
// thread: a reader that comes while the preload runs waits for it, so nobody sees a shader half
// written. The shared resources are asked for on the render thread only, so they are not locked.
class ShaderLibrary final
{
public:
    ShaderLibrary();
    ~ShaderLibrary();
    Q_DISABLE_COPY_MOVE(ShaderLibrary)

    // The library of the process, which the renderers draw with: the first one constructed, while it
    // lives; null when there is none.
    static ShaderLibrary *current();

    // Loads the twelve embedded shaders unless they are loaded already; waits while another thread
    // loads them.
    void load() const;
    // load(), then logs how long it took since timer was started (just before the preload was queued).
    void preload(const QElapsedTimer &timer);

    const QShader &axesFragment() const { return shaders().axesFragment; }
    const QShader &axesVertex() const { return shaders().axesVertex; }
    const QShader &diffuseFragment() const { return shaders().diffuseFragment; }
    const QShader &diffuseVertex() const { return shaders().diffuseVertex; }
    const QShader &shadowForwardFragment() const { return shaders().shadowForwardFragment; }
    const QShader &shadowForwardVertex() const { return shaders().shadowForwardVertex; }
    const QShader &shadowFragment() const { return shaders().shadowFragment; }
    const QShader &shadowVertex() const { return shaders().shadowVertex; }
    const QShader &tdrsFragment() const { return shaders().tdrsFragment; }
    const QShader &tdrsVertex() const { return shaders().tdrsVertex; }
    const QShader &unlitTextureFragment() const { return shaders().unlitTextureFragment; }
    const QShader &unlitTextureVertex() const { return shaders().unlitTextureVertex; }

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

    struct Shaders
    {
        QShader axesFragment;
        QShader axesVertex;
        QShader diffuseFragment;
        QShader diffuseVertex;
        QShader shadowForwardFragment;
        QShader shadowForwardVertex;
        QShader shadowFragment;
        QShader shadowVertex;
        QShader tdrsFragment;
        QShader tdrsVertex;
        QShader unlitTextureFragment;
        QShader unlitTextureVertex;
    };
    const Shaders &shaders() const;

    mutable std::once_flag m_loaded;
    mutable Shaders m_shaders;
};

} // namespace Misc
