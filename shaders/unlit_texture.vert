#version 440

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexTextureCoord;

layout(location = 1) out vec2 fragTextureCoord;

layout(std140, binding = 0) uniform uniformBuffer
{
    mat4 modelViewProjection;
} uniforms;

void main()
{
    fragTextureCoord = vertexTextureCoord;
    gl_Position = uniforms.modelViewProjection * vec4(vertexPosition, 1.0);
}
