#pragma once

#include <QObject>

namespace Misc {

// The hardware-rendering features, mirroring the framework's QRhi::Feature with the same names and
// values, including those that newer versions of the framework added.
namespace RhiFeatures {
Q_NAMESPACE

enum Feature {
    MultisampleTexture = 1,
    MultisampleRenderBuffer,
    DebugMarkers,
    Timestamps,
    Instancing,
    CustomInstanceStepRate,
    PrimitiveRestart,
    NonDynamicUniformBuffers,
    NonFourAlignedEffectiveIndexBufferOffset,
    NPOTTextureRepeat,
    RedOrAlpha8IsRed,
    ElementIndexUint,
    Compute,
    WideLines,
    VertexShaderPointSize,
    BaseVertex,
    BaseInstance,
    TriangleFanTopology,
    ReadBackNonUniformBuffer,
    ReadBackNonBaseMipLevel,
    TexelFetch,
    RenderToNonBaseMipLevel,
    IntAttributes,
    ScreenSpaceDerivatives,
    ReadBackAnyTextureFormat,
    PipelineCacheDataLoadSave,
    ImageDataStride,
    RenderBufferImport,
    ThreeDimensionalTextures,
    RenderTo3DTextureSlice,
    TextureArrays,
    Tessellation,
    GeometryShader,
    TextureArrayRange,
    NonFillPolygonMode,
    OneDimensionalTextures,
    OneDimensionalTextureMipmaps,
    HalfAttributes,
    RenderToOneDimensionalTexture,
    ThreeDimensionalTextureMipmaps,
    MultiView,
    TextureViewFormat,
    ResolveDepthStencil,
};
Q_ENUM_NS(Feature)

} // namespace RhiFeatures

} // namespace Misc
