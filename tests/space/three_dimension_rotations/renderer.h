#pragma once

#include <map>
#include <memory>

#include <QMatrix4x4>
#include <QtGui/private/qrhi_p.h>

#include "tests/space/cube_view/cube_renderer_base.h"

namespace Tests::Space::ThreeDimensionRotations {

class ModelCache;
class Scene;

// Draws a ModelItem: the model of the cache with the diffuse shaders, material after material, each
// draw item's matrices read from one dynamic uniform buffer. Pipelines are made once per material.
class Renderer final : public CubeRendererBase
{
public:
    Renderer(ModelCache *cache, QString modelName);
    ~Renderer() override;

    // Clip-space correction × perspective (25°, near 0.1, far 6144) × the scene's view × orientation ×
    // the model's offset.
    static QMatrix4x4 viewProjection(
        const QMatrix4x4 &clipSpaceCorrection, QSize pixelSize, const Scene &scene, const QMatrix4x4 &orientation);

    void initialize(QRhiCommandBuffer *commands) override;
    void synchronize(Misc::RhiItem *item) override;
    void render(QRhiCommandBuffer *commands) override;

private:
    struct MaterialPipeline
    {
        std::unique_ptr<QRhiShaderResourceBindings> bindings;
        std::unique_ptr<QRhiGraphicsPipeline> pipeline;
    };

    bool prepareBuffers(std::size_t drawItems);
    MaterialPipeline *pipelineOf(Misc::ShaderLibrary &library, quint32 materialIndex);

    ModelCache *const m_cache;
    const QString m_modelName;
    const QByteArray m_name;
    QMatrix4x4 m_orientation;
    std::shared_ptr<const Scene> m_scene;
    std::unique_ptr<QRhiBuffer> m_frameBuffer;
    std::unique_ptr<QRhiBuffer> m_modelBuffer;
    std::size_t m_modelSlots = 0;
    std::map<quint32, MaterialPipeline> m_pipelines;
};

} // namespace Tests::Space::ThreeDimensionRotations
