#version 440

// Depth-only pass into the shadow map: the blocks are those of shadow_forward, so that both passes
// of a frame bind the same buffers.
layout(location = 0) in vec4 vertexPositionM;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 viewProjection;
    mat4 lightViewProjection;
    vec4 cameraWorldPosition_shadowMapTextureSize;
    vec4 lightWorldPosition_lightAmbientStrength;
    vec4 flipShadowY_unused_unused_unused;
    vec4 clipSpaceCorrMatrixRow2;
} frameUniforms;

layout(std140, binding = 1) uniform modelUniformBuffer
{
    mat4 model;
    mat4 inverseModel;
    vec4 materialColor_specularStrength;
} modelUniforms;

void main()
{
    gl_Position = frameUniforms.lightViewProjection * modelUniforms.model * vertexPositionM;
}
