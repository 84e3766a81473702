/*
 * Draws a board of stacked cubes through QRhi as one cube mesh repeated once per cube.
 * synchronize() takes over the angle from the item; render() then fills the buffers, begins the
 * pass, makes bindings and pipeline where needed and issues a single instanced draw. The resources
 * are kept between frames: prepareBuffers() reports through a flag that it made a buffer, and the
 * bindings and pipeline that refer to it are then rebuilt. A step that fails to create a resource
 * resets it, so that a later frame tries again.
 */
#include "tests/space/cube_stacks/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QDebug>

#include "misc/shader_blocks.h"
#include "misc/shader_library.h"
#include "tests/space/cube_stacks/stack_item.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::CubeStacks {

namespace {

using Misc::ShaderBlocks::CubeVertex;
using Misc::ShaderBlocks::TdrsFrame;

// One instance is the three floats of a cube's offset, 12 bytes, as Grid::instanceOffsets() lays
// them out.
constexpr quint32 instanceStride = 3 * sizeof(float);

template <typename Resource> bool createNamed(Resource *resource, const char *name)
{
    // The name is set before create(), since QRhi passes it on to the graphics API when the
    // resource is created.
    resource->setName(name);
    if (resource->create())
        return true;
    qWarning() << "Failed to create" << name;
    return false;
}

} // namespace

Renderer::Renderer(std::shared_ptr<const Grid> grid, QColor colour)
    : m_grid(std::move(grid))
    , m_colour(colour)
{ }

Renderer::~Renderer() = default;

QMatrix4x4 Renderer::viewProjection(QSize pixelSize, quint64 rows)
{
    QMatrix4x4 matrix;
    // An item without height would divide by zero, so at least one pixel is assumed.
    matrix.perspective(25, float(pixelSize.width()) / float(std::max(1, pixelSize.height())), 0.1f, 64);
    matrix.lookAt({ 0, 20, 12.5f }, { 0, 2.5f, float(rows) / 2 }, { 0, 1, 0 });
    return matrix;
}

QMatrix4x4 Renderer::model(float angle, const Grid &grid)
{
    QMatrix4x4 matrix;
    // Whole turns, as the unwrapped angles of the answers hold them, draw exactly as none.
    matrix.rotate(std::fmod(angle, 360.0f), 0, 1, 0);
    // The last operation on a QMatrix4x4 is the first to reach a vertex: the board is moved onto
    // the axis, then turned about it. On a 4 × 4 board the shift is −2 both ways, so positions
    // from 0 to 4 end up between −2 and 2.
    matrix.translate(-float(grid.columns) / 2, -2.5f, -float(grid.rows) / 2);
    return matrix;
}

void Renderer::initialize(QRhiCommandBuffer *)
{ }

void Renderer::synchronize(Misc::RhiItem *item)
{
    // Just the angle is copied; grid and colour come from the constructor.
    if (item)
        m_angle = static_cast<StackItem *>(item)->angle;
}

bool Renderer::prepareBuffers(QRhiResourceUpdateBatch *updates, bool &made)
{
    QRhi *const device = rhi();
    if (!m_frameBuffer) {
        m_frameBuffer.reset(device->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(TdrsFrame)));
        // Tells render() to rebuild the bindings and the pipeline, as the bindings hold the
        // address of this buffer.
        made = true;
        if (!createNamed(m_frameBuffer.get(), "TDRS frame UB")) {
            m_frameBuffer.reset();
            return false;
        }
    }
    const QSize size = renderTarget()->pixelSize();
    const Grid empty;
    const Grid &grid = m_grid ? *m_grid : empty;
    // QMatrix4x4 builds projections for OpenGL's clip space; the correction on the left adapts
    // them to the backend in use. The matrix is made anew each frame, so it follows a change of
    // the target's size.
    const QMatrix4x4 projection = device->clipSpaceCorrMatrix() * viewProjection(size, grid.rows);
    const QMatrix4x4 placed = model(m_angle, grid);
    TdrsFrame frame {};
    std::copy_n(projection.constData(), 16, frame.viewProjection.begin());
    std::copy_n(placed.constData(), 16, frame.model.begin());
    frame.cubeColor
        = { float(m_colour.redF()), float(m_colour.greenF()), float(m_colour.blueF()), float(m_colour.alphaF()) };
    updates->updateDynamicBuffer(m_frameBuffer.get(), 0, sizeof(TdrsFrame), &frame);

    // Without a library the vertex buffer keeps its earlier value, possibly null, which render()
    // checks before drawing.
    if (Misc::ShaderLibrary *library = shaderLibrary())
        m_cubeVertexBuffer = library->cubeVertexBuffer(device, updates);

    if (!m_instanceBuffer) {
        // The offsets are uploaded when the buffer is made and reused by later frames, so heights
        // changed afterwards would not show. Turning the board needs no new offsets, since the
        // angle is in the model matrix.
        const std::vector<float> offsets = grid.instanceOffsets();
        const auto bytes = quint32(offsets.size() * sizeof(float));
        // A board without cubes still gets a buffer, which draws nothing.
        m_instanceBuffer.reset(
            device->newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, std::max(bytes, instanceStride)));
        if (!createNamed(m_instanceBuffer.get(), "TDRS instance UB")) {
            m_instanceBuffer.reset();
            return false;
        }
        if (bytes > 0)
            updates->uploadStaticBuffer(m_instanceBuffer.get(), 0, bytes, offsets.data());
        // Three floats make one cube: 54 floats are 18 instances.
        m_instanceCount = offsets.size() / 3;
        made = true;
    }
    return true;
}

// Has to be called inside a begun pass. On failure it ends the pass itself, so the caller must not
// end it again.
bool Renderer::prepareBindingsAndPipeline(QRhiCommandBuffer *commands, bool rebuild)
{
    QRhi *const device = rhi();
    if (!m_bindings || rebuild) {
        m_bindings.reset(device->newShaderResourceBindings());
        m_bindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(0,
            QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage, m_frameBuffer.get()) });
        if (!createNamed(m_bindings.get(), "TDRS shader bindings")) {
            m_bindings.reset();
            commands->endPass();
            return false;
        }
    }
    // A pipeline is reused as long as it was built for the present bindings; m_pipelineBindings
    // serves for this comparison.
    if (m_pipeline && !rebuild && m_pipelineBindings == m_bindings.get())
        return true;
    Misc::ShaderLibrary *const library = shaderLibrary();
    if (!library) {
        commands->endPass();
        return false;
    }
    m_pipeline.reset(device->newGraphicsPipeline());
    m_pipeline->setShaderStages({
        { QRhiShaderStage::Vertex, library->tdrsVertex() },
        { QRhiShaderStage::Fragment, library->tdrsFragment() },
    });
    QRhiVertexInputLayout layout;
    // Binding 0 advances per vertex, binding 1 once per cube. The attributes below give binding,
    // shader location, format and offset, and their locations have to match the inputs of the
    // vertex shader.
    layout.setBindings({ { quint32(sizeof(CubeVertex)) }, { instanceStride, QRhiVertexInputBinding::PerInstance } });
    layout.setAttributes({
        { 0, 0, QRhiVertexInputAttribute::Float3, quint32(offsetof(CubeVertex, position)) },
        { 0, 1, QRhiVertexInputAttribute::Float3, quint32(offsetof(CubeVertex, normal)) },
        { 0, 2, QRhiVertexInputAttribute::Float2, quint32(offsetof(CubeVertex, textureCoord)) },
        { 1, 3, QRhiVertexInputAttribute::Float3, 0 },
    });
    m_pipeline->setVertexInputLayout(layout);
    m_pipeline->setTopology(QRhiGraphicsPipeline::Triangles);
    m_pipeline->setDepthTest(true);
    m_pipeline->setDepthWrite(true);
    // Sample count and render pass descriptor have to fit the target that the pass is begun on.
    m_pipeline->setSampleCount(renderTarget()->sampleCount());
    m_pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    m_pipeline->setShaderResourceBindings(m_bindings.get());
    if (!createNamed(m_pipeline.get(), "TDRS pipeline")) {
        m_pipeline.reset();
        commands->endPass();
        return false;
    }
    m_pipelineBindings = m_bindings.get();
    return true;
}

void Renderer::render(QRhiCommandBuffer *commands)
{
    if (!canDraw("render"))
        return;
    QRhi *const device = rhi();
    QRhiResourceUpdateBatch *const updates = device->nextResourceUpdateBatch();
    if (!updates) {
        qWarning() << "Aborting render because we could not obtain a resource update batch";
        // Nothing was drawn, so another frame is requested.
        update();
        return;
    }
    bool made = false;
    if (!prepareBuffers(updates, made)) {
        // The batch goes back to the pool here because no pass will take it; on the paths below
        // beginPass() does.
        updates->release();
        return;
    }
    QRhiRenderTarget *const target = renderTarget();
    if (!device->isFeatureSupported(QRhi::Instancing)) {
        qWarning().noquote() << "Fatal error: instancing is not supported on this device:"
                             << QString::fromUtf8(device->driverInfo().deviceName);
        // A plain red picture stands in for the board, since the cubes are placed by per-instance
        // data.
        commands->beginPass(target, Qt::red, { 1.0f, 0 }, updates);
        commands->endPass();
        return;
    }
    // The queued buffer updates are carried out before the pass starts. Depth is cleared to 1, the
    // far end, so that the first surface drawn at a pixel passes the depth test.
    commands->beginPass(target, Qt::transparent, { 1.0f, 0 }, updates);
    if (!m_cubeVertexBuffer || !prepareBindingsAndPipeline(commands, made)) {
        // With no vertex buffer the helper was not called and the pass is still open; in the other
        // case the helper has ended it.
        if (!m_cubeVertexBuffer)
            commands->endPass();
        return;
    }
    const QSize size = target->pixelSize();
    commands->setGraphicsPipeline(m_pipeline.get());
    commands->setShaderResources(m_bindings.get());
    commands->setViewport({ 0, 0, float(size.width()), float(size.height()) });
    // The order follows the layout of the pipeline: mesh vertices at binding 0, cube offsets at
    // binding 1.
    const QRhiCommandBuffer::VertexInput inputs[] = { { m_cubeVertexBuffer.get(), 0 }, { m_instanceBuffer.get(), 0 } };
    commands->setVertexInput(0, 2, inputs);
    // As a triangle list, 36 vertices are the 12 triangles of a cube, two for each of its six
    // sides.
    commands->draw(36, quint32(m_instanceCount));
    commands->endPass();
}

} // namespace Tests::Space::CubeStacks
