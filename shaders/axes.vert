#version 440

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexColor;

layout(location = 1) out vec3 fragVertexColor;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 modelViewProjection;
} frameUniforms;

void main()
{
    fragVertexColor = vertexColor;
    gl_Position = frameUniforms.modelViewProjection * vec4(vertexPosition, 1.0);
}
