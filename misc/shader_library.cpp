#include "misc/shader_library.h"

#include <array>
#include <atomic>

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QtGui/private/qrhi_p.h>

#include "misc/load_shader.h"
#include "misc/shader_blocks.h"

using namespace Qt::StringLiterals;

namespace Misc {

namespace {

std::atomic<ShaderLibrary *> s_current = nullptr;

// Per vertex: position x, y, z, normal x, y, z, texture coordinate u, v.
// clang-format off
constexpr std::array<float, 36 * 8> cubeVertices = {
    // +Z (front)
    -.5f, -.5f, .5f, 0, 0, 1, 0, 1,
    .5f, -.5f, .5f, 0, 0, 1, 1, 1,
    .5f, .5f, .5f, 0, 0, 1, 1, 0,
    .5f, .5f, .5f, 0, 0, 1, 1, 0,
    -.5f, .5f, .5f, 0, 0, 1, 0, 0,
    -.5f, -.5f, .5f, 0, 0, 1, 0, 1,
    // +Y (top)
    -.5f, .5f, -.5f, 0, 1, 0, 0, 0,
    .5f, .5f, -.5f, 0, 1, 0, 1, 0,
    .5f, .5f, .5f, 0, 1, 0, 1, 1,
    .5f, .5f, .5f, 0, 1, 0, 1, 1,
    -.5f, .5f, .5f, 0, 1, 0, 0, 1,
    -.5f, .5f, -.5f, 0, 1, 0, 0, 0,
    // -Z (back)
    -.5f, -.5f, -.5f, 0, 0, -1, 0, 0,
    .5f, -.5f, -.5f, 0, 0, -1, 1, 0,
    .5f, .5f, -.5f, 0, 0, -1, 1, 1,
    .5f, .5f, -.5f, 0, 0, -1, 1, 1,
    -.5f, .5f, -.5f, 0, 0, -1, 0, 1,
    -.5f, -.5f, -.5f, 0, 0, -1, 0, 0,
    // -X (left)
    -.5f, -.5f, -.5f, -1, 0, 0, 0, 0,
    -.5f, -.5f, .5f, -1, 0, 0, 1, 0,
    -.5f, .5f, .5f, -1, 0, 0, 1, 1,
    -.5f, .5f, .5f, -1, 0, 0, 1, 1,
    -.5f, .5f, -.5f, -1, 0, 0, 0, 1,
    -.5f, -.5f, -.5f, -1, 0, 0, 0, 0,
    // -Y (bottom)
    -.5f, -.5f, -.5f, 0, -1, 0, 0, 1,
    .5f, -.5f, -.5f, 0, -1, 0, 1, 1,
    .5f, -.5f, .5f, 0, -1, 0, 1, 0,
    .5f, -.5f, .5f, 0, -1, 0, 1, 0,
    -.5f, -.5f, .5f, 0, -1, 0, 0, 0,
    -.5f, -.5f, -.5f, 0, -1, 0, 0, 1,
    // +X (right)
    .5f, -.5f, -.5f, 1, 0, 0, 1, 1,
    .5f, -.5f, .5f, 1, 0, 0, 0, 1,
    .5f, .5f, .5f, 1, 0, 0, 0, 0,
    .5f, .5f, .5f, 1, 0, 0, 0, 0,
    .5f, .5f, -.5f, 1, 0, 0, 1, 0,
    .5f, -.5f, -.5f, 1, 0, 0, 1, 1,
};
// clang-format on
static_assert(sizeof(cubeVertices) == 36 * sizeof(ShaderBlocks::CubeVertex));

// Makes sure that slot holds a resource of rhi: keeps the one it holds when it belongs to rhi, or else
// makes one, names it and creates it. Replacing the slot of another QRhi leaves the copies of that
// one's holders alone. Returns whether a resource was made now and created; one whose create() failed
// stays in the slot all the same, so that nobody tries again on that QRhi.
template <typename Slot, typename Make>
bool provide(std::shared_ptr<Slot> &slot, QRhi *rhi, const QByteArray &name, Make make)
{
    if (slot && slot->rhi == rhi)
        return false;
    slot = std::make_shared<Slot>();
    slot->rhi = rhi;
    slot->resource.reset(make());
    slot->resource->setName(name);
    // Let go of the resource while its QRhi can still release it, and forget that QRhi.
    rhi->addCleanupCallback([weakSlot = std::weak_ptr(slot)](QRhi *) {
        if (const auto destroyedSlot = weakSlot.lock()) {
            destroyedSlot->rhi = nullptr;
            destroyedSlot->resource.reset();
        }
    });
    if (slot->resource->create())
        return true;
    qWarning().noquote() << "Failed to create" << name;
    return false;
}

QRhiSampler *newClampSampler(QRhi *rhi, QRhiSampler::Filter filter)
{
    return rhi->newSampler(filter, filter, QRhiSampler::None, QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
}

} // namespace

ShaderLibrary::ShaderLibrary()
{
    ShaderLibrary *none = nullptr;
    s_current.compare_exchange_strong(none, this);
}

ShaderLibrary::~ShaderLibrary()
{
    ShaderLibrary *self = this;
    s_current.compare_exchange_strong(self, nullptr);
}

ShaderLibrary *ShaderLibrary::current()
{
    return s_current.load();
}

void ShaderLibrary::load() const
{
    std::call_once(m_loaded, [this] {
        m_shaders = {
            .axesFragment = loadShader(u"axes.frag.qsb"_s),
            .axesVertex = loadShader(u"axes.vert.qsb"_s),
            .diffuseFragment = loadShader(u"diffuse.frag.qsb"_s),
            .diffuseVertex = loadShader(u"diffuse.vert.qsb"_s),
            .shadowForwardFragment = loadShader(u"shadow_forward.frag.qsb"_s),
            .shadowForwardVertex = loadShader(u"shadow_forward.vert.qsb"_s),
            .shadowFragment = loadShader(u"shadow.frag.qsb"_s),
            .shadowVertex = loadShader(u"shadow.vert.qsb"_s),
            .tdrsFragment = loadShader(u"tdrs.frag.qsb"_s),
            .tdrsVertex = loadShader(u"tdrs.vert.qsb"_s),
            .unlitTextureFragment = loadShader(u"unlit_texture.frag.qsb"_s),
            .unlitTextureVertex = loadShader(u"unlit_texture.vert.qsb"_s),
        };
    });
}

const ShaderLibrary::Shaders &ShaderLibrary::shaders() const
{
    load();
    return m_shaders;
}

void ShaderLibrary::preload(const QElapsedTimer &timer)
{
    load();
    qInfo() << "Loaded" << 12 << "shaders within" << timer.elapsed() << "ms in" << QThread::currentThread();
}

std::shared_ptr<QRhiBuffer> ShaderLibrary::cubeVertexBuffer(QRhi *rhi, QRhiResourceUpdateBatch *updates)
{
    const auto make
        = [rhi] { return rhi->newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, int(sizeof(cubeVertices))); };
    if (provide(m_cubeVertexBuffer, rhi, "Cube vertex buffer"_ba, make))
        updates->uploadStaticBuffer(m_cubeVertexBuffer->resource.get(), cubeVertices.data());
    return m_cubeVertexBuffer->resource;
}

std::shared_ptr<QRhiSampler> ShaderLibrary::linearClampSampler(QRhi *rhi)
{
    provide(m_linearClampSampler, rhi, "Linear-clamp sampler"_ba,
        [rhi] { return newClampSampler(rhi, QRhiSampler::Linear); });
    return m_linearClampSampler->resource;
}

std::shared_ptr<QRhiSampler> ShaderLibrary::nearestClampSampler(QRhi *rhi)
{
    provide(m_nearestClampSampler, rhi, "Nearest-clamp sampler"_ba,
        [rhi] { return newClampSampler(rhi, QRhiSampler::Nearest); });
    return m_nearestClampSampler->resource;
}

} // namespace Misc
