#pragma once

#include <memory>

#include <QColor>
#include <QMatrix4x4>
#include <QtGui/private/qrhi_p.h>

#include "tests/space/cube_stacks/grid.h"
#include "tests/space/cube_view/cube_renderer_base.h"

namespace Tests::Space::CubeStacks {

// Draws a StackItem: every cube of the board is an instance of the shared unit cube, drawn in one call
// with the tdrs shaders, the board turned about the vertical axis by the item's angle. The per-cube
// offsets are uploaded once; a frame updates only its 144-byte block. Another QRhi gets another
// renderer, which makes everything anew. A device without instancing shows the item red.
class Renderer final : public CubeRendererBase
{
public:
    Renderer(std::shared_ptr<const Grid> grid, QColor colour);
    ~Renderer() override;

    // The view-projection of a board of rows, without the clip-space correction, and its model matrix.
    static QMatrix4x4 viewProjection(QSize pixelSize, quint64 rows);
    static QMatrix4x4 model(float angle, const Grid &grid);

    void initialize(QRhiCommandBuffer *commands) override;
    void synchronize(Misc::RhiItem *item) override;
    void render(QRhiCommandBuffer *commands) override;

private:
    // Each returns false after a warning when a create() failed.
    bool prepareBuffers(QRhiResourceUpdateBatch *updates, bool &made);
    bool prepareBindingsAndPipeline(QRhiCommandBuffer *commands, bool rebuild);

    const std::shared_ptr<const Grid> m_grid;
    const QColor m_colour;
    float m_angle = 0;
    std::unique_ptr<QRhiBuffer> m_frameBuffer;
    std::shared_ptr<QRhiBuffer> m_cubeVertexBuffer;
    std::unique_ptr<QRhiBuffer> m_instanceBuffer;
    // Cubes in the instance buffer, which keeps room for one even when the board has none.
    std::size_t m_instanceCount = 0;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    // What the pipeline was made with, to know when it must follow.
    QRhiShaderResourceBindings *m_pipelineBindings = nullptr;
};

} // namespace Tests::Space::CubeStacks
