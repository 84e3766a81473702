#version 440

layout(location = 0) in vec4 vertexPositionM;
layout(location = 1) in vec3 vertexNormalM;

layout(location = 1) out vec4 fragLightPosition;
layout(location = 2) out vec3 fragNormal;
layout(location = 3) out vec3 fragWorldPosition;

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
    vec4 world = modelUniforms.model * vertexPositionM;
    fragLightPosition = frameUniforms.lightViewProjection * world;
    fragNormal = mat3(transpose(modelUniforms.inverseModel)) * vertexNormalM;
    fragWorldPosition = world.xyz;
    gl_Position = frameUniforms.viewProjection * world;
}
