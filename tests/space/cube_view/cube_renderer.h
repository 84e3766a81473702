#pragma once

#include <array>
#include <memory>

#include <QImage>
#include <QMatrix4x4>
#include <QtGui/private/qrhi_p.h>

#include "tests/space/cube_view/cube_face_painter.h"
#include "tests/space/cube_view/cube_renderer_base.h"

namespace Tests::Space {

// Draws a CubeViewItem: paints each face's picture once into an image, uploads it into a texture of
// its own and draws the six faces of the shared unit cube with the unlit_texture shaders, one pipeline
// for all. Resources are made once; a resize makes nothing new.
class CubeRenderer final : public CubeRendererBase
{
public:
    static constexpr int faceCount = 6;
    static constexpr int pictureSize = 256;

    explicit CubeRenderer(bool translucent);
    ~CubeRenderer() override;

    // The translated name of the face ("Bottom" for 4 and any unknown face).
    static QString faceName(int face);
    // The faces in the order they are drawn under modelViewProjection when translucent: the one whose
    // centre lies farthest first, equal depths in face order.
    static std::array<int, faceCount> farthestFirst(const QMatrix4x4 &modelViewProjection);
    // Clip-space correction × perspective projection of 25° vertical angle × view × model.
    static QMatrix4x4 modelViewProjection(
        const QMatrix4x4 &clipSpaceCorrection, QSize pixelSize, const QMatrix4x4 &view, const QMatrix4x4 &model);

    void initialize(QRhiCommandBuffer *commands) override;
    void synchronize(Misc::RhiItem *item) override;
    void render(QRhiCommandBuffer *commands) override;

private:
    struct Face
    {
        std::unique_ptr<QRhiShaderResourceBindings> bindings;
        std::unique_ptr<QRhiTexture> texture;
        QImage image;
        bool uploaded = false;
    };

    // Each returns false when a create() failed, which abandons the initialization.
    bool createFaceTextures(bool &made);
    bool createBindingsAndPipeline(const Misc::ShaderLibrary &library, bool rebind);
    void createPipeline(const Misc::ShaderLibrary &library, int face);
    void paintPictures(const CubeFaces *faces);

    const bool m_translucent;
    // The QRhi that the owned resources were made for.
    QRhi *m_resourcesRhi = nullptr;
    QMatrix4x4 m_view;
    QMatrix4x4 m_model;
    std::shared_ptr<QRhiBuffer> m_cubeVertexBuffer;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::shared_ptr<QRhiSampler> m_sampler;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    std::array<Face, faceCount> m_faces;
    QRhiTexture::Format m_textureFormat = QRhiTexture::RGBA8;
    bool m_swapRedAndBlue = false;
};

} // namespace Tests::Space
