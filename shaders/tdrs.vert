#version 440

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexTextureCoord;
// Per instance: where the cube of this instance stands.
layout(location = 3) in vec3 vertexPositionOffset;

layout(location = 0) out vec3 fragNormal;
layout(location = 1) out vec2 fragTextureCoord;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 viewProjection;
    mat4 model;
    vec4 cubeColor;
} frameUniforms;

// transpose(inverse(m)) through the cofactors, as the GLSL of OpenGL ES 2 and OpenGL 2 has no inverse().
mat3 normalMatrix(mat3 m)
{
    vec3 c0 = cross(m[1], m[2]);
    return mat3(c0, cross(m[2], m[0]), cross(m[0], m[1])) / dot(m[0], c0);
}

void main()
{
    fragNormal = normalize(normalMatrix(mat3(frameUniforms.model)) * vertexNormal);
    fragTextureCoord = vertexTextureCoord;
    gl_Position = frameUniforms.viewProjection * frameUniforms.model * vec4(vertexPosition + vertexPositionOffset, 1.0);
}
