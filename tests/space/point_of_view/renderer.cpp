/*
 * Renders the scene with a shadow map on Qt's QRhi. The camera is copied from the item in
 * synchronize, and render then builds the GPU resources if they are not ready, queues the uniform
 * and mesh data in one update batch, and records the shadow pass followed by the lit pass. Both
 * passes read the same model buffer, where shape i owns slot i and the disc the slot after the
 * last shape; the mesh buffer list follows the same order, so the two must change together.
 */
#include "tests/space/point_of_view/renderer.h"

#include <algorithm>

#include <QDebug>

#include "misc/shader_blocks.h"
#include "misc/shader_library.h"
#include "tests/space/point_of_view/scene_item.h"

namespace Tests::Space::PointOfView {

namespace {

using Misc::ShaderBlocks::ShadowFrame;
using Misc::ShaderBlocks::ShadowModel;

constexpr QRgb discColour = 0xffcfa86b;
constexpr float ambientStrength = 0.6f;

// The name is set before create because QRhi takes it over when the native object is made.
template <typename Resource> bool createNamed(Resource *resource, const QByteArray &name)
{
    resource->setName(name);
    if (resource->create())
        return true;
    qWarning().noquote() << "Failed to create" << name;
    return false;
}

// Both sides hold 16 floats column by column, the order of constData, so no transposing is needed.
void copyMatrix(Misc::ShaderBlocks::Mat4 &to, const QMatrix4x4 &from)
{
    std::copy_n(from.constData(), 16, to.begin());
}

ShadowModel modelBlock(const QMatrix4x4 &model, const QColor &colour, float specular)
{
    ShadowModel block {};
    copyMatrix(block.model, model);
    copyMatrix(block.inverseModel, model.inverted());
    block.materialColor_specularStrength = { colour.redF(), colour.greenF(), colour.blueF(), specular };
    return block;
}

// Depth formats that the shadow map may take, best first.
QRhiTexture::Format depthFormat(QRhi *rhi)
{
    for (const QRhiTexture::Format format : { QRhiTexture::D24S8, QRhiTexture::D32F, QRhiTexture::D24 }) {
        if (rhi->isTextureFormatSupported(format))
            return format;
    }
    // The fallback is returned without asking the device.
    return QRhiTexture::D16;
}

} // namespace

// The object's address becomes part of each resource name, which tells apart the resources of
// several renderers in warnings and graphics debuggers.
Renderer::Renderer(std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QColor clearColour)
    : m_scene(std::move(scene))
    , m_disc(std::move(disc))
    , m_clearColour(clearColour)
    , m_name(QString::asprintf("%p", static_cast<const void *>(this)).toLatin1())
{ }

Renderer::~Renderer() = default;

// QMatrix4x4 multiplies on the right, so the calls act on a vertex from the last to the first:
// centre, fit, turn, lift, shrink, place. Take centre (1, 1, 1), extents (4, 2, 2), no turn, size
// 0.2 and place (0.3, 0): vertex (3, 2, 1) becomes (2, 1, 0), (0.5, 0.5, 0), (1, 1, 0.5), (0.2,
// 0.2, 0.1) and last (0.5, 0.2, 0.1). The place is thus a corner of the unturned footprint, not
// its middle.
QMatrix4x4 Renderer::modelMatrix(const Shape &shape)
{
    QMatrix4x4 matrix;
    matrix.translate(float(shape.x), 0, float(shape.z));
    matrix.scale(float(shape.size));
    matrix.translate(0.5f, 0.5f, 0.5f);
    matrix.rotate(shape.rotation, 0, 1, 0);
    if (const Mesh *mesh = shape.model.get()) {
        // One factor serves x and z, so the footprint keeps its proportions while the height is
        // fitted apart. A flat or empty box skips the scaling, which would divide by zero.
        const float across = std::max(mesh->extents[0], mesh->extents[2]);
        if (across > 0 && mesh->extents[1] > 0)
            matrix.scale(1 / across, 1 / mesh->extents[1], 1 / across);
        matrix.translate(-mesh->centre[0], -mesh->centre[1], -mesh->centre[2]);
    }
    return matrix;
}

// The orthographic box is 2 wide and high around the line from the light to the origin, enough for
// the unit disc. Its near plane of -2 also takes in what lies behind the light's position. The
// light must not stand on the y axis, where the view direction would be parallel to the up vector.
QMatrix4x4 Renderer::lightViewProjection(const QMatrix4x4 &clipSpaceCorrection, const QVector3D &light)
{
    QMatrix4x4 projection;
    projection.ortho(-1, 1, -1, 1, -2, 2.5f);
    QMatrix4x4 view;
    view.lookAt(light, QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    return clipSpaceCorrection * projection * view;
}

// Nothing is made here; render does it on its first usable frame.
void Renderer::initialize(QRhiCommandBuffer *commands)
{
    Q_UNUSED(commands)
}

// item must be a SceneItem, as the cast is unchecked. Keeping a copy of the camera lets render
// work without touching the item.
void Renderer::synchronize(Misc::RhiItem *item)
{
    m_camera = static_cast<SceneItem *>(item)->camera;
}

// Stops at the first resource that fails and returns false. m_ready then stays false, so the next
// render starts again from the top and each reset replaces what was left. The order matters:
// bindings refer to the buffers and the texture, and pipelines to the bindings and pass
// descriptors.
bool Renderer::makeResources(Misc::ShaderLibrary &library, int slotSize)
{
    QRhi *const device = rhi();
    // One slot more than there are shapes, for the disc. With slots of 256 bytes and five shapes
    // the buffer takes 1536 bytes and the disc starts at 1280.
    const int slotCount = int(m_scene->shapes.size()) + 1;
    m_frameBuffer.reset(device->newBuffer(
        QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, quint32(device->ubufAligned(sizeof(ShadowFrame)))));
    if (!createNamed(m_frameBuffer.get(), "Frame UB for " + m_name))
        return false;
    m_modelBuffer.reset(
        device->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, quint32(slotSize * slotCount)));
    if (!createNamed(m_modelBuffer.get(), "Model UB for" + m_name))
        return false;
    m_shadowMap.reset(
        device->newTexture(depthFormat(device), { shadowMapSize, shadowMapSize }, 1, QRhiTexture::RenderTarget));
    if (!createNamed(m_shadowMap.get(), "Shadow map texture for " + m_name))
        return false;
    m_sampler = library.nearestClampSampler(device);
    QRhiTextureRenderTargetDescription description;
    // The target has a depth attachment alone, so the shadow pass writes no colour.
    description.setDepthTexture(m_shadowMap.get());
    m_shadowTarget.reset(device->newTextureRenderTarget(description));
    // The descriptor has to be set before the target is created, and the shadow pipeline below is
    // built against the same one.
    m_shadowPass.reset(m_shadowTarget->newCompatibleRenderPassDescriptor());
    m_shadowTarget->setRenderPassDescriptor(m_shadowPass.get());
    if (!createNamed(m_shadowTarget.get(), "Shadow map render target for " + m_name))
        return false;

    m_shadowBindings.reset(device->newShaderResourceBindings());
    m_shadowBindings->setBindings({
        QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage, m_frameBuffer.get()),
        QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(
            1, QRhiShaderResourceBinding::VertexStage, m_modelBuffer.get(), quint32(sizeof(ShadowModel))),
    });
    if (!createNamed(m_shadowBindings.get(), "Shadow shader bindings for " + m_name))
        return false;
    m_shadowPipeline.reset(device->newGraphicsPipeline());
    QRhiVertexInputLayout shadowLayout;
    // The stride still spans all six floats although only the position is read, because both
    // passes share the vertex buffers.
    shadowLayout.setBindings({ { quint32(Mesh::vertexStride) } });
    shadowLayout.setAttributes({ { 0, 0, QRhiVertexInputAttribute::Float3, 0 } });
    m_shadowPipeline->setVertexInputLayout(shadowLayout);
    m_shadowPipeline->setShaderStages({
        { QRhiShaderStage::Vertex, library.shadowVertex() },
        { QRhiShaderStage::Fragment, library.shadowFragment() },
    });
    m_shadowPipeline->setDepthTest(true);
    m_shadowPipeline->setDepthWrite(true);
    // The shadow map is a single-sample texture, unlike the item's target, whose own count goes to
    // the forward pipeline.
    m_shadowPipeline->setSampleCount(1);
    m_shadowPipeline->setShaderResourceBindings(m_shadowBindings.get());
    m_shadowPipeline->setRenderPassDescriptor(m_shadowPass.get());
    if (!createNamed(m_shadowPipeline.get(), "Shadow pipeline for " + m_name))
        return false;

    const auto stages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
    m_forwardBindings.reset(device->newShaderResourceBindings());
    m_forwardBindings->setBindings({
        QRhiShaderResourceBinding::uniformBuffer(0, stages, m_frameBuffer.get()),
        QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(
            1, stages, m_modelBuffer.get(), quint32(sizeof(ShadowModel))),
        QRhiShaderResourceBinding::sampledTexture(
            2, QRhiShaderResourceBinding::FragmentStage, m_shadowMap.get(), m_sampler.get()),
    });
    if (!createNamed(m_forwardBindings.get(), "Forward shader bindings for " + m_name))
        return false;
    m_forwardPipeline.reset(device->newGraphicsPipeline());
    QRhiVertexInputLayout forwardLayout;
    forwardLayout.setBindings({ { quint32(Mesh::vertexStride) } });
    // The normal starts 12 bytes into each vertex, behind the three floats of the position written
    // by Mesh.
    forwardLayout.setAttributes({
        { 0, 0, QRhiVertexInputAttribute::Float3, 0 },
        { 0, 1, QRhiVertexInputAttribute::Float3, 3 * sizeof(float) },
    });
    m_forwardPipeline->setVertexInputLayout(forwardLayout);
    m_forwardPipeline->setShaderStages({
        { QRhiShaderStage::Vertex, library.shadowForwardVertex() },
        { QRhiShaderStage::Fragment, library.shadowForwardFragment() },
    });
    m_forwardPipeline->setDepthTest(true);
    m_forwardPipeline->setDepthWrite(true);
    m_forwardPipeline->setSampleCount(renderTarget()->sampleCount());
    m_forwardPipeline->setShaderResourceBindings(m_forwardBindings.get());
    m_forwardPipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    return createNamed(m_forwardPipeline.get(), "Forward pipeline for " + m_name);
}

// The caller must have set the pipeline and viewport inside an open pass. The dynamic offset
// steers binding 1 to the given slot: slot 2 with 256-byte slots reads from byte 512.
void Renderer::draw(QRhiCommandBuffer *commands, const Mesh::Buffers &buffers, const Mesh &mesh,
    QRhiShaderResourceBindings *bindings, int slot, quint32 slotSize)
{
    const QRhiCommandBuffer::DynamicOffset offset(1, quint32(slot) * slotSize);
    commands->setShaderResources(bindings, 1, &offset);
    const QRhiCommandBuffer::VertexInput input(buffers.vertices.get(), 0);
    commands->setVertexInput(0, 1, &input, buffers.indices.get(), 0, QRhiCommandBuffer::IndexUInt16);
    commands->drawIndexed(quint32(mesh.indexCount));
}

void Renderer::render(QRhiCommandBuffer *commands)
{
    if (!canDraw("render"))
        return;
    QRhi *const device = rhi();
    Misc::ShaderLibrary *const library = shaderLibrary();
    if (!library)
        return;
    QRhiResourceUpdateBatch *const updates = device->nextResourceUpdateBatch();
    if (!updates) {
        qWarning() << "Aborting render because we could not obtain a resource update batch";
        // Asks for another frame, so that a passing shortage does not leave the view undrawn.
        update();
        return;
    }
    // Dynamic offsets must be multiples of the device's uniform alignment, so the block size is
    // rounded up to it.
    const auto slotSize = quint32(device->ubufAligned(sizeof(ShadowModel)));
    const std::vector<Shape> &shapes = m_scene->shapes;
    if (!m_ready) {
        if (!makeResources(*library, int(slotSize))) {
            // A batch that is not submitted has to be released, or it stays taken from the pool.
            updates->release();
            return;
        }
        m_ready = true;
    }

    const QSize size = renderTarget()->pixelSize();
    const QMatrix4x4 correction = device->clipSpaceCorrMatrix();
    QMatrix4x4 projection;
    // The height is held to at least 1 so that the aspect ratio never divides by zero.
    projection.perspective(m_camera.fieldOfView, float(size.width()) / float(std::max(1, size.height())), 0.1f, 2.5f);
    QMatrix4x4 view;
    view.lookAt(m_camera.position, m_camera.target, m_camera.up);
    ShadowFrame frame {};
    copyMatrix(frame.viewProjection, correction * projection * view);
    copyMatrix(frame.lightViewProjection, lightViewProjection(correction, m_scene->light));
    frame.cameraWorldPosition_shadowMapTextureSize
        = { m_camera.position.x(), m_camera.position.y(), m_camera.position.z(), float(shadowMapSize) };
    frame.lightWorldPosition_lightAmbientStrength
        = { m_scene->light.x(), m_scene->light.y(), m_scene->light.z(), ambientStrength };
    // The value is 1 when framebuffer and clip space agree on which way y points, else -1. OpenGL
    // (both up) and Vulkan (both down) give 1; Direct3D and Metal, up in clip space alone, give
    // -1.
    frame.flipShadowY_unused_unused_unused
        = { device->isYUpInFramebuffer() == device->isYUpInNDC() ? 1.0f : -1.0f, 0, 0, 0 };
    // The third row governs depth: (0, 0, 1, 0) on OpenGL, which keeps -1 to 1, and (0, 0, 0.5,
    // 0.5) on the others, which maps to 0 to 1.
    frame.clipSpaceCorrMatrixRow2 = { correction(2, 0), correction(2, 1), correction(2, 2), correction(2, 3) };
    updates->updateDynamicBuffer(m_frameBuffer.get(), 0, sizeof(frame), &frame);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const ShadowModel block = modelBlock(modelMatrix(shapes[i]), shapes[i].colour, 1);
        updates->updateDynamicBuffer(m_modelBuffer.get(), quint32(i) * slotSize, sizeof(block), &block);
    }
    // The disc is modelled at its final size and place, so the identity matrix does; specular 0
    // keeps it matt.
    const ShadowModel discBlock = modelBlock(QMatrix4x4(), QColor::fromRgba(discColour), 0);
    updates->updateDynamicBuffer(m_modelBuffer.get(), quint32(shapes.size()) * slotSize, sizeof(discBlock), &discBlock);

    // Buffers stay null for a shape without a model or after a failed upload, and the draw loops
    // pass over them. A null entry that has a model is tried again in the next frame.
    m_meshBuffers.resize(shapes.size() + 1);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!m_meshBuffers[i] && shapes[i].model)
            m_meshBuffers[i] = shapes[i].model->upload(device, updates);
    }
    if (!m_meshBuffers.back())
        m_meshBuffers.back() = m_disc->upload(device, updates);
    // Submits and uses up the batch. It has to come before beginPass, since copies cannot be
    // recorded inside a pass, and after the last upload has been queued.
    commands->resourceUpdate(updates);

    // Depth is cleared to 1, the farthest value, so a texel that no solid covers casts no shadow.
    commands->beginPass(m_shadowTarget.get(), Qt::black, { 1.0f, 0 });
    commands->setGraphicsPipeline(m_shadowPipeline.get());
    commands->setViewport({ 0, 0, float(shadowMapSize), float(shadowMapSize) });
    // The disc casts no shadow.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (m_meshBuffers[i])
            draw(commands, *m_meshBuffers[i], *shapes[i].model, m_shadowBindings.get(), int(i), slotSize);
    }
    commands->endPass();

    // The shadow pass must have ended by now, because this one samples the texture it wrote.
    commands->beginPass(renderTarget(), m_clearColour, { 1.0f, 0 });
    commands->setGraphicsPipeline(m_forwardPipeline.get());
    commands->setViewport({ 0, 0, float(size.width()), float(size.height()) });
    if (m_meshBuffers.back())
        draw(commands, *m_meshBuffers.back(), *m_disc, m_forwardBindings.get(), int(shapes.size()), slotSize);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (m_meshBuffers[i])
            draw(commands, *m_meshBuffers[i], *shapes[i].model, m_forwardBindings.get(), int(i), slotSize);
    }
    commands->endPass();
    followFirstFrame();
}

} // namespace Tests::Space::PointOfView
