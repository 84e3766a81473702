/*
 * Draws a shared scene in one render pass, with one uniform buffer for camera and light and
 * another with an aligned slot for each draw item. synchronize() copies the item's orientation;
 * render() fetches the scene if initialize() has not, sizes the buffers, fills them through an
 * update batch and draws material by material. pipelineOf() builds pipelines on first use and
 * binds both buffers, so prepareBuffers() has to run before it and discards the pipelines when the
 * model buffer is replaced.
 */
#include "tests/space/three_dimension_rotations/renderer.h"

#include <QDebug>
#include <QThread>

#include "misc/shader_blocks.h"
#include "misc/shader_library.h"
#include "tests/space/three_dimension_rotations/model_cache.h"
#include "tests/space/three_dimension_rotations/model_item.h"

namespace Tests::Space::ThreeDimensionRotations {

namespace {

using Misc::ShaderBlocks::DiffuseFrame;
using Misc::ShaderBlocks::DiffuseModel;

const QVector3D lightPosition(-1000, 1000, 1000);

// Names the resource before create(), because QRhi hands the name to the native object during
// creation. False means the resource must not be used.
template <typename Resource> bool createNamed(Resource *resource, const QByteArray &name)
{
    resource->setName(name);
    if (resource->create())
        return true;
    qWarning() << QThread::currentThread() << "Failed to create" << name.constData();
    return false;
}

void copyMatrix(Misc::ShaderBlocks::Mat4 &to, const QMatrix4x4 &from)
{
    // Both sides hold the matrix column after column, the order in which constData() exposes it.
    std::copy_n(from.constData(), 16, to.begin());
}

} // namespace

Renderer::Renderer(ModelCache *cache, QString modelName)
    : m_cache(cache)
    , m_modelName(std::move(modelName))
    , m_name(QString::asprintf("%p", static_cast<const void *>(this)).toLatin1())
{ }

Renderer::~Renderer() = default;

QMatrix4x4 Renderer::viewProjection(
    const QMatrix4x4 &clipSpaceCorrection, QSize pixelSize, const Scene &scene, const QMatrix4x4 &orientation)
{
    // Each call multiplies on the right, so a vertex meets the factors in reverse: offset,
    // orientation, view, projection, correction. The model is therefore shifted first and then
    // turned about the origin, not about its shifted centre.
    QMatrix4x4 matrix = clipSpaceCorrection;
    // The height is raised to at least 1 so that an empty target does not divide by zero.
    matrix.perspective(25, float(pixelSize.width()) / float(std::max(1, pixelSize.height())), 0.1f, 6144);
    matrix.lookAt(scene.cameraPosition, scene.cameraTarget, scene.cameraUp);
    matrix *= orientation;
    matrix.translate(scene.modelOffset);
    return matrix;
}

void Renderer::initialize(QRhiCommandBuffer *commands)
{
    if (!canDraw("initialize") || !m_cache)
        return;
    if (!m_scene)
        m_scene = m_cache->get(m_modelName, rhi(), commands);
}

void Renderer::synchronize(Misc::RhiItem *item)
{
    if (item)
        m_orientation = static_cast<ModelItem *>(item)->orientation();
}

bool Renderer::prepareBuffers(std::size_t drawItems)
{
    QRhi *const device = rhi();
    if (!m_frameBuffer) {
        m_frameBuffer.reset(device->newBuffer(
            QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, quint32(device->ubufAligned(sizeof(DiffuseFrame)))));
        if (!createNamed(m_frameBuffer.get(), "Frame UB for " + m_name)) {
            // Forgets the failed buffer, so that the next frame tries again instead of binding it.
            m_frameBuffer.reset();
            return false;
        }
    }
    // The bindings refer to the model buffer: a new one needs new bindings.
    if (!m_modelBuffer || m_modelSlots != drawItems) {
        m_pipelines.clear();
        m_modelSlots = drawItems;
        // Dynamic offsets must be multiples of the device's alignment, so each block is padded.
        // With an alignment of 256, for example, a 128-byte block takes 256 bytes and item 2
        // starts at 512.
        const auto slot = quint32(device->ubufAligned(sizeof(DiffuseModel)));
        // Room for at least one slot keeps the buffer from having size zero when there is nothing
        // to draw.
        m_modelBuffer.reset(device->newBuffer(
            QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, slot * quint32(std::max<std::size_t>(1, drawItems))));
        if (!createNamed(m_modelBuffer.get(), "Model UB for" + m_name)) {
            m_modelBuffer.reset();
            return false;
        }
    }
    return true;
}

Renderer::MaterialPipeline *Renderer::pipelineOf(Misc::ShaderLibrary &library, quint32 materialIndex)
{
    const auto found = m_pipelines.find(materialIndex);
    if (found != m_pipelines.end())
        return found->second.pipeline ? &found->second : nullptr;
    // A std::map never moves its elements, so the pointer returned from here stays valid while
    // other materials are added, until the map is cleared.
    MaterialPipeline &entry = m_pipelines[materialIndex];
    const Scene::Material &material = m_scene->materials.at(materialIndex);
    QRhi *const device = rhi();
    const auto stages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
    entry.bindings.reset(device->newShaderResourceBindings());
    // Binding 1 spans a single model block; the offset given with each draw selects which slot of
    // the buffer it shows.
    entry.bindings->setBindings({
        QRhiShaderResourceBinding::uniformBuffer(0, stages, m_frameBuffer.get()),
        QRhiShaderResourceBinding::uniformBufferWithDynamicOffset(
            1, QRhiShaderResourceBinding::VertexStage, m_modelBuffer.get(), quint32(sizeof(DiffuseModel))),
        QRhiShaderResourceBinding::sampledTexture(
            2, QRhiShaderResourceBinding::FragmentStage, material.texture.get(), material.sampler.get()),
    });
    // A material that cannot be drawn keeps an entry without pipeline: it is not tried again each frame.
    if (!createNamed(entry.bindings.get(), material.name + " shader bindings for " + m_name))
        return nullptr;
    std::unique_ptr<QRhiGraphicsPipeline> pipeline(device->newGraphicsPipeline());
    pipeline->setShaderStages({
        { QRhiShaderStage::Vertex, library.diffuseVertex() },
        { QRhiShaderStage::Fragment, library.diffuseFragment() },
    });
    QRhiVertexInputLayout layout;
    layout.setBindings({ { quint32(PackedMesh::vertexStride) } });
    // Offsets 0, 12 and 24 in the 32-byte vertex follow the order in which packMesh() writes
    // position, normal and texture coordinates; a change there has to be repeated here.
    layout.setAttributes({
        { 0, 0, QRhiVertexInputAttribute::Float3, 0 },
        { 0, 1, QRhiVertexInputAttribute::Float3, 3 * sizeof(float) },
        { 0, 2, QRhiVertexInputAttribute::Float2, 6 * sizeof(float) },
    });
    pipeline->setVertexInputLayout(layout);
    pipeline->setTopology(QRhiGraphicsPipeline::Triangles);
    pipeline->setDepthTest(true);
    pipeline->setDepthWrite(true);
    pipeline->setShaderResourceBindings(entry.bindings.get());
    // A pipeline has to match its target in render pass layout and sample count, so both are taken
    // from the current target.
    pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    pipeline->setSampleCount(renderTarget()->sampleCount());
    if (!createNamed(pipeline.get(), material.name + " pipeline for" + m_name))
        return nullptr;
    entry.pipeline = std::move(pipeline);
    return &entry;
}

void Renderer::render(QRhiCommandBuffer *commands)
{
    if (!canDraw("render"))
        return;
    Misc::ShaderLibrary *const library = shaderLibrary();
    if (!library)
        return;
    QRhi *const device = rhi();
    // Asks again on each frame while there is no scene; until then the pass below just clears the
    // target.
    if (!m_scene && m_cache)
        m_scene = m_cache->get(m_modelName, device, commands);
    QRhiResourceUpdateBatch *const updates = device->nextResourceUpdateBatch();
    if (!updates) {
        qWarning() << "Aborting render because we could not obtain a resource update batch";
        update();
        return;
    }
    const std::size_t drawItems = m_scene ? m_scene->drawItems.size() : 0;
    if (!prepareBuffers(drawItems)) {
        // A batch that is not submitted has to be given back, or it stays taken from the device's
        // limited pool.
        updates->release();
        return;
    }
    const QSize size = renderTarget()->pixelSize();
    if (m_scene) {
        DiffuseFrame frame {};
        copyMatrix(frame.viewProjection, viewProjection(device->clipSpaceCorrMatrix(), size, *m_scene, m_orientation));
        const QVector3D &camera = m_scene->cameraPosition;
        frame.cameraWorldPosition = { camera.x(), camera.y(), camera.z(), 0 };
        const QVector3D light = m_orientation.isIdentity() ? lightPosition : m_orientation.map(lightPosition);
        frame.lightWorldPosition_lightAmbientStrength
            = { light.x(), light.y(), light.z(), m_scene->lightAmbientStrength };
        frame.lightColor = { 1, 1, 1, 0 };
        updates->updateDynamicBuffer(m_frameBuffer.get(), 0, sizeof(frame), &frame);
        const auto slot = quint32(device->ubufAligned(sizeof(DiffuseModel)));
        for (std::size_t k = 0; k < drawItems; ++k) {
            DiffuseModel model {};
            copyMatrix(model.model, m_scene->drawItems[k].transform);
            // QMatrix4x4::inverted() gives the identity for a matrix without an inverse.
            copyMatrix(model.inverseModel, m_scene->drawItems[k].transform.inverted());
            updates->updateDynamicBuffer(m_modelBuffer.get(), quint32(k) * slot, sizeof(model), &model);
        }
    }
    // beginPass() takes the batch over and carries out its uploads before the draws, so the
    // uniform data must be complete by now. Depth is cleared to 1, the far end.
    commands->beginPass(renderTarget(), Qt::transparent, { 1.0f, 0 }, updates);
    if (m_scene) {
        const auto slot = quint32(device->ubufAligned(sizeof(DiffuseModel)));
        // Materials form the outer loop so that each pipeline is set once. A draw item whose
        // material has no entry in the scene matches no round and is not drawn.
        for (const auto &[index, material] : m_scene->materials) {
            MaterialPipeline *const entry = pipelineOf(*library, index);
            if (!entry)
                continue;
            commands->setGraphicsPipeline(entry->pipeline.get());
            commands->setViewport({ 0, 0, float(size.width()), float(size.height()) });
            for (std::size_t k = 0; k < drawItems; ++k) {
                const auto mesh = m_scene->meshes.find(m_scene->drawItems[k].meshIndex);
                if (mesh == m_scene->meshes.end() || mesh->second.materialIndex != index)
                    continue;
                // Pairs binding 1 with the item's byte offset; k and slot have to be counted as
                // they were when the buffer was filled above.
                const QRhiCommandBuffer::DynamicOffset offset(1, quint32(k) * slot);
                commands->setShaderResources(entry->bindings.get(), 1, &offset);
                const QRhiCommandBuffer::VertexInput input(mesh->second.vertexBuffer.get(), 0);
                commands->setVertexInput(0, 1, &input, mesh->second.indexBuffer.get(), 0,
                    mesh->second.wideIndices ? QRhiCommandBuffer::IndexUInt32 : QRhiCommandBuffer::IndexUInt16);
                commands->drawIndexed(mesh->second.indexCount);
            }
        }
    }
    commands->endPass();
    followFirstFrame();
}

} // namespace Tests::Space::ThreeDimensionRotations
