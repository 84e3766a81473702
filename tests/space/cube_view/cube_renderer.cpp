/*
 * Draws a cube whose six faces carry painted pictures, using Qt's QRhi. initialize creates the GPU
 * resources that are missing, synchronize copies the item's view and orientation and paints the
 * pictures, and render uploads them and records the draw calls. initialize has to come before the
 * first painting, because it decides whether red and blue are swapped. Each picture is painted
 * once and kept in memory, from where it can be uploaded again to another QRhi. The face number
 * ties everything together: painter, texture, bindings, centre and position in the vertex buffer.
 */
#include "tests/space/cube_view/cube_renderer.h"

#include <algorithm>
#include <numeric>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPainter>

#include "misc/shader_blocks.h"
#include "misc/shader_library.h"
#include "tests/space/cube_view/cube_view_item.h"

using namespace Qt::StringLiterals;

namespace Tests::Space {

namespace {

// Lists every resource made, for graphics debugging.
Q_LOGGING_CATEGORY(lcCubeRenderer, "CubeRenderer", QtWarningMsg)

using Misc::ShaderBlocks::CubeVertex;
using Misc::ShaderBlocks::UnlitTexture;

// Two triangles per face, without an index buffer.
constexpr int verticesPerFace = 6;

// A cube of side 1 around the origin, indexed by face number: front, top, back, left, bottom,
// right.
const std::array<QVector3D, CubeRenderer::faceCount> faceCentres
    = { { { 0, 0, 0.5f }, { 0, 0.5f, 0 }, { 0, 0, -0.5f }, { -0.5f, 0, 0 }, { 0, -0.5f, 0 }, { 0.5f, 0, 0 } } };

// Names the resource, creates it and logs either way.
template <typename Resource> bool createNamed(Resource *resource, const QString &name)
{
    // Named before create, so that the native object can carry the name from the start.
    resource->setName(name.toUtf8());
    if (!resource->create()) {
        qWarning().noquote() << "Failed to create" << name;
        return false;
    }
    qCDebug(lcCubeRenderer).noquote() << "Created" << name;
    return true;
}

// Finds the painter by its own face number and not by its position, so the vector may be in any
// order, hold null entries or lack a face. The pointer returned still belongs to the vector.
CubeFacePainter *painterOf(const CubeFaces *faces, int face)
{
    if (!faces)
        return nullptr;
    const auto found = std::find_if(faces->begin(), faces->end(),
        [face](const std::unique_ptr<CubeFacePainter> &painter) { return painter && painter->face == face; });
    return found == faces->end() ? nullptr : found->get();
}

} // namespace

CubeRenderer::CubeRenderer(bool translucent)
    : m_translucent(translucent)
{ }

CubeRenderer::~CubeRenderer() = default;

QString CubeRenderer::faceName(int face)
{
    switch (face) {
    case 0:
        return QObject::tr("Front", "direction");
    case 1:
        return QObject::tr("Top", "direction");
    case 2:
        return QObject::tr("Back", "direction");
    case 3:
        return QObject::tr("Left", "direction");
    case 5:
        return QObject::tr("Right", "direction");
    // Face 4, and also any number outside 0..5.
    default:
        return QObject::tr("Bottom", "direction");
    }
}

std::array<int, CubeRenderer::faceCount> CubeRenderer::farthestFirst(const QMatrix4x4 &modelViewProjection)
{
    std::array<float, faceCount> depths;
    // map divides by w, so z is the depth of the face's centre after projection, larger when
    // farther away.
    for (int face = 0; face < faceCount; ++face)
        depths[face] = modelViewProjection.map(faceCentres[face]).z();
    std::array<int, faceCount> order;
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that equal depths keep the order of the face numbers. An unturned cube seen from
    // the front eye gives 2, 4, 3, 5, 1, 0: left and right are equally deep and stay 3 before 5.
    std::stable_sort(order.begin(), order.end(), [&depths](int a, int b) { return depths[a] > depths[b]; });
    return order;
}

QMatrix4x4 CubeRenderer::modelViewProjection(
    const QMatrix4x4 &clipSpaceCorrection, QSize pixelSize, const QMatrix4x4 &view, const QMatrix4x4 &model)
{
    QMatrix4x4 projection;
    // A vertical field of view of 25 degrees. The height divides here and must not be zero.
    projection.perspective(25, float(pixelSize.width()) / float(pixelSize.height()), 0.01f, 128);
    // Applied from right to left: the cube is turned, placed before the eye, projected, then
    // adapted to the clip space of the graphics API in use.
    return clipSpaceCorrection * projection * view * model;
}

// Can run repeatedly: what exists for the current QRhi is kept, and only missing or outdated
// resources are made.
void CubeRenderer::initialize(QRhiCommandBuffer *commands)
{
    if (!canDraw("initialize"))
        return;
    Misc::ShaderLibrary *const library = shaderLibrary();
    if (!library)
        return;
    QRhi *const device = rhi();
    if (device != m_resourcesRhi) {
        // What was made for another QRhi cannot serve this one: everything is made and uploaded again.
        m_pipeline.reset();
        m_uniformBuffer.reset();
        for (Face &face : m_faces) {
            face.bindings.reset();
            face.texture.reset();
            // The new texture starts empty, so render has to upload the kept picture again.
            face.uploaded = false;
        }
        m_resourcesRhi = device;
    }
    // BGRA8 matches the byte order of a little-endian ARGB32 image and takes it as it is; with
    // RGBA8 the pictures need red and blue exchanged first.
    const bool bgra = device->isTextureFormatSupported(QRhiTexture::BGRA8);
    m_textureFormat = bgra ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8;
    m_swapRedAndBlue = !bgra;

    // From here on, each way out must either release this batch or hand it to the command buffer.
    QRhiResourceUpdateBatch *const updates = device->nextResourceUpdateBatch();
    if (!updates) {
        qWarning() << "Aborting initialize because we could not obtain a resource update batch";
        return;
    }
    m_cubeVertexBuffer = library->cubeVertexBuffer(device, updates);
    // Shader bindings hold plain pointers to the uniform buffer, texture and sampler. Replacing
    // one of these means the bindings must be built again, or they would refer to the old object.
    bool rebind = false;
    if (!m_uniformBuffer) {
        m_uniformBuffer.reset(
            device->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, int(sizeof(UnlitTexture))));
        rebind = true;
        if (!createNamed(m_uniformBuffer.get(), u"Cube UB"_s)) {
            updates->release();
            return;
        }
    }
    const std::shared_ptr<QRhiSampler> sampler = library->linearClampSampler(device);
    rebind = rebind || sampler != m_sampler;
    m_sampler = sampler;
    bool texturesMade = false;
    // Textures come first, as the bindings point to them, and the pipeline is built from a face's
    // bindings.
    if (!createFaceTextures(texturesMade) || !createBindingsAndPipeline(*library, rebind || texturesMade)) {
        updates->release();
        return;
    }
    commands->resourceUpdate(updates);
}

bool CubeRenderer::createFaceTextures(bool &made)
{
    for (int index = 0; index < faceCount; ++index) {
        Face &face = m_faces[index];
        if (face.texture)
            continue;
        face.texture.reset(rhi()->newTexture(m_textureFormat, { pictureSize, pictureSize }));
        face.uploaded = false;
        // Set as soon as a texture is replaced and otherwise left alone, so the caller's false
        // survives when all textures exist.
        made = true;
        if (!createNamed(face.texture.get(), faceName(index) + u" texture"_s))
            return false;
    }
    return true;
}

bool CubeRenderer::createBindingsAndPipeline(const Misc::ShaderLibrary &library, bool rebind)
{
    for (int index = 0; index < faceCount; ++index) {
        Face &face = m_faces[index];
        if (!face.bindings || rebind) {
            face.bindings.reset(rhi()->newShaderResourceBindings());
            face.bindings->setBindings({
                QRhiShaderResourceBinding::uniformBuffer(
                    0, QRhiShaderResourceBinding::VertexStage, m_uniformBuffer.get()),
                QRhiShaderResourceBinding::sampledTexture(
                    1, QRhiShaderResourceBinding::FragmentStage, face.texture.get(), m_sampler.get()),
            });
            if (!createNamed(face.bindings.get(), faceName(index) + u" shader bindings"_s))
                return false;
        }
        // One pipeline serves all faces, because their bindings have the same layout and differ
        // only in the texture. A failed pipeline does not make this function fail; render checks
        // for it.
        if (!m_pipeline)
            createPipeline(library, index);
    }
    return true;
}

void CubeRenderer::createPipeline(const Misc::ShaderLibrary &library, int face)
{
    m_pipeline.reset(rhi()->newGraphicsPipeline());
    m_pipeline->setShaderStages({
        { QRhiShaderStage::Vertex, library.unlitTextureVertex() },
        { QRhiShaderStage::Fragment, library.unlitTextureFragment() },
    });
    QRhiVertexInputLayout layout;
    layout.setBindings({ { quint32(sizeof(CubeVertex)) } });
    layout.setAttributes({
        { 0, 0, QRhiVertexInputAttribute::Float3, quint32(offsetof(CubeVertex, position)) },
        { 0, 1, QRhiVertexInputAttribute::Float2, quint32(offsetof(CubeVertex, textureCoord)) },
    });
    m_pipeline->setVertexInputLayout(layout);
    m_pipeline->setShaderResourceBindings(m_faces[face].bindings.get());
    // Render pass and sample count come from the current render target, with which the pipeline
    // must be compatible when it is drawn.
    m_pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    m_pipeline->setSampleCount(renderTarget()->sampleCount());
    m_pipeline->setTopology(QRhiGraphicsPipeline::Triangles);
    // Both sides of a face are drawn, so the far faces of a translucent cube show through the near
    // ones.
    m_pipeline->setCullMode(QRhiGraphicsPipeline::None);
    m_pipeline->setFrontFace(QRhiGraphicsPipeline::CCW);
    if (m_translucent) {
        // The scene takes the texture as premultiplied: colour weighted by its alpha, alpha added once.
        QRhiGraphicsPipeline::TargetBlend blend;
        blend.enable = true;
        blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
        blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
        // A half-transparent pixel over the cleared target gives half the colour and alpha 0.5.
        // With SrcAlpha here as well, the alpha would be 0.25 and no longer match the colour.
        blend.srcAlpha = QRhiGraphicsPipeline::One;
        blend.dstAlpha = QRhiGraphicsPipeline::OneMinusSrcAlpha;
        m_pipeline->setTargetBlends({ blend });
    } else {
        // Depth decides what is in front, so an opaque cube can be drawn in any order. The
        // translucent one has no depth test and depends on farthestFirst.
        m_pipeline->setDepthTest(true);
        m_pipeline->setDepthWrite(true);
    }
    // Without a pipeline the faces are not drawn; the next initialize tries again.
    if (!createNamed(m_pipeline.get(), faceName(face) + u" pipeline"_s))
        m_pipeline.reset();
}

void CubeRenderer::synchronize(Misc::RhiItem *item)
{
    // The cast is unchecked: this renderer must be used with a CubeViewItem only.
    const auto *const cube = static_cast<CubeViewItem *>(item);
    paintPictures(cube->faces.get());
    // The front eye is high enough to see the top face as well. The corner eye sees the front, top
    // and right faces of an unturned cube.
    static const QVector3D frontEye(0, 1.1f, 3.1f);
    static const QVector3D cornerEye(2.4f, 2.25f, 2.4f);
    m_view.setToIdentity();
    m_view.lookAt(cube->view == CubeViewItem::CornerView ? cornerEye : frontEye, {}, { 0, 1, 0 });
    m_model = cube->orientation;
}

void CubeRenderer::paintPictures(const CubeFaces *faces)
{
    for (int index = 0; index < faceCount; ++index) {
        QImage &image = m_faces[index].image;
        // A painted picture is final: a later change of the item's painters does not reach a face
        // that already has one.
        if (!image.isNull())
            continue;
        // Not premultiplied, as the blending set in createPipeline multiplies the colour by alpha
        // itself.
        image = QImage(pictureSize, pictureSize, QImage::Format_ARGB32);
        CubeFacePainter *const painter = painterOf(faces, index);
        if (painter) {
            // A new QImage has undefined pixels, and a painter may leave parts of it untouched.
            image.fill(Qt::transparent);
            QPainter imagePainter(&image);
            painter->paint(&imagePainter, QRectF(image.rect()));
        } else {
            qWarning().noquote() << "The cube has no picture for its face" << faceName(index) << "and shows it blank";
            image.fill(Qt::white);
        }
        if (m_swapRedAndBlue)
            image = std::move(image).rgbSwapped();
    }
}

void CubeRenderer::render(QRhiCommandBuffer *commands)
{
    if (!canDraw("render"))
        return;
    QRhiResourceUpdateBatch *const updates = rhi()->nextResourceUpdateBatch();
    if (!updates) {
        qWarning() << "Aborting render because we could not obtain a resource update batch";
        // Asks for another frame, so that a passing shortage does not leave the picture missing.
        update();
        return;
    }
    for (Face &face : m_faces) {
        // Each picture is uploaded once per texture; the flag falls back to false when the texture
        // is made anew.
        if (!face.uploaded && !face.image.isNull() && face.texture) {
            updates->uploadTexture(face.texture.get(), face.image);
            face.uploaded = true;
        }
    }
    const QSize size = renderTarget()->pixelSize();
    const QMatrix4x4 transform = modelViewProjection(rhi()->clipSpaceCorrMatrix(), size, m_view, m_model);
    // Copies as many bytes as UnlitTexture has straight from the matrix, so that struct must not
    // grow beyond the 16 floats without changing this call.
    if (m_uniformBuffer)
        updates->updateDynamicBuffer(m_uniformBuffer.get(), 0, int(sizeof(UnlitTexture)), transform.constData());

    // The pass runs even when nothing can be drawn: it submits the uploads and clears the target
    // to transparent. Depth is cleared to 1, the farthest value.
    commands->beginPass(renderTarget(), Qt::transparent, { 1.0f, 0 }, updates);
    const bool ready = m_pipeline && m_cubeVertexBuffer
        && std::all_of(m_faces.begin(), m_faces.end(), [](const Face &face) { return bool(face.bindings); });
    if (ready) {
        std::array<int, faceCount> order;
        std::iota(order.begin(), order.end(), 0);
        if (m_translucent)
            order = farthestFirst(transform);
        for (const int face : order) {
            // The pipeline is set before the resources, viewport and vertex input, which apply to
            // the pipeline currently bound.
            commands->setGraphicsPipeline(m_pipeline.get());
            commands->setShaderResources(m_faces[face].bindings.get());
            commands->setViewport({ 0, 0, float(size.width()), float(size.height()) });
            // The offset is in bytes: face 2 starts at vertex 12, so the vertex buffer must list
            // its faces in the order of their numbers.
            const QRhiCommandBuffer::VertexInput input(
                m_cubeVertexBuffer.get(), quint32(face * verticesPerFace * sizeof(CubeVertex)));
            commands->setVertexInput(0, 1, &input);
            commands->draw(verticesPerFace);
        }
    }
    commands->endPass();
    followFirstFrame();
}

} // namespace Tests::Space
