#pragma once

#include <memory>
#include <vector>

#include <QColor>
#include <QMatrix4x4>
#include <QtGui/private/qrhi_p.h>

#include "tests/space/cube_view/cube_renderer_base.h"
#include "tests/space/point_of_view/scene.h"

namespace Tests::Space::PointOfView {

// Draws a SceneItem in two passes: the depth of the solids seen from the light into a shadow map, then
// the disc and the solids lit, shadowed where the map has something nearer the light. Resources are made
// on first use and kept; the model buffer grows with the scene only once.
class Renderer final : public CubeRendererBase
{
public:
    static constexpr int shadowMapSize = 512;

    Renderer(std::shared_ptr<const Scene> scene, std::shared_ptr<const Mesh> disc, QColor clearColour);
    ~Renderer() override;

    // Fits the model to unit height and unit width across, turns it, lifts it onto the table and shrinks
    // it to the shape's size at its place.
    static QMatrix4x4 modelMatrix(const Shape &shape);
    static QMatrix4x4 lightViewProjection(const QMatrix4x4 &clipSpaceCorrection, const QVector3D &light);

    void initialize(QRhiCommandBuffer *commands) override;
    void synchronize(Misc::RhiItem *item) override;
    void render(QRhiCommandBuffer *commands) override;

private:
    bool makeResources(Misc::ShaderLibrary &library, int slotSize);
    void draw(QRhiCommandBuffer *commands, const Mesh::Buffers &buffers, const Mesh &mesh,
        QRhiShaderResourceBindings *bindings, int slot, quint32 slotSize);

    const std::shared_ptr<const Scene> m_scene;
    const std::shared_ptr<const Mesh> m_disc;
    const QColor m_clearColour;
    const QByteArray m_name;
    Camera m_camera;
    std::unique_ptr<QRhiBuffer> m_frameBuffer;
    std::unique_ptr<QRhiBuffer> m_modelBuffer;
    std::unique_ptr<QRhiTexture> m_shadowMap;
    std::shared_ptr<QRhiSampler> m_sampler;
    std::unique_ptr<QRhiTextureRenderTarget> m_shadowTarget;
    std::unique_ptr<QRhiRenderPassDescriptor> m_shadowPass;
    std::unique_ptr<QRhiShaderResourceBindings> m_shadowBindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_shadowPipeline;
    std::unique_ptr<QRhiShaderResourceBindings> m_forwardBindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_forwardPipeline;
    // The buffers of each shape's model, then the disc's, for this renderer's QRhi.
    std::vector<std::shared_ptr<const Mesh::Buffers>> m_meshBuffers;
    bool m_ready = false;
};

} // namespace Tests::Space::PointOfView
