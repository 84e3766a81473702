#pragma once

#include <array>
#include <cstddef>

// The uniform blocks of the embedded shaders as the renderers fill them: std140 layouts, which these
// structs reproduce since every member is a mat4 or a vec4. Matrices are column-major, as
// QMatrix4x4::constData() gives them.
namespace Misc::ShaderBlocks {

using Mat4 = std::array<float, 16>;
using Vec4 = std::array<float, 4>;

// axes, binding 0.
struct AxesFrame
{
    Mat4 modelViewProjection;
};

// unlit_texture, binding 0.
struct UnlitTexture
{
    Mat4 modelViewProjection;
};

// diffuse, binding 0.
struct DiffuseFrame
{
    Mat4 viewProjection;
    Vec4 cameraWorldPosition;
    Vec4 lightWorldPosition_lightAmbientStrength;
    Vec4 lightColor;
};

// diffuse, binding 1.
struct DiffuseModel
{
    Mat4 model;
    Mat4 inverseModel;
};

// shadow and shadow_forward, binding 0.
struct ShadowFrame
{
    Mat4 viewProjection;
    Mat4 lightViewProjection;
    Vec4 cameraWorldPosition_shadowMapTextureSize;
    Vec4 lightWorldPosition_lightAmbientStrength;
    Vec4 flipShadowY_unused_unused_unused;
    Vec4 clipSpaceCorrMatrixRow2;
};

// shadow and shadow_forward, binding 1.
struct ShadowModel
{
    Mat4 model;
    Mat4 inverseModel;
    Vec4 materialColor_specularStrength;
};

// tdrs, binding 0.
struct TdrsFrame
{
    Mat4 viewProjection;
    Mat4 model;
    Vec4 cubeColor;
};

// One vertex of the shared cube vertex buffer.
struct CubeVertex
{
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<float, 2> textureCoord;
};

} // namespace Misc::ShaderBlocks
