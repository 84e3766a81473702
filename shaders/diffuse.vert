#version 440

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexTextureCoord;

layout(location = 1) out vec2 fragTextureCoord;
layout(location = 2) out vec3 fragNormal;
layout(location = 3) out vec3 fragWorldPosition;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 viewProjection;
    vec4 cameraWorldPosition;
    vec4 lightWorldPosition_lightAmbientStrength;
    vec4 lightColor;
} frameUniforms;

layout(std140, binding = 1) uniform modelUniformBuffer
{
    mat4 model;
    mat4 inverseModel;
} modelUniforms;

void main()
{
    vec4 worldPosition = modelUniforms.model * vec4(vertexPosition, 1.0);
    fragTextureCoord = vertexTextureCoord;
    fragNormal = mat3(transpose(modelUniforms.inverseModel)) * vertexNormal;
    fragWorldPosition = worldPosition.xyz;
    gl_Position = frameUniforms.viewProjection * worldPosition;
}
