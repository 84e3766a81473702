#version 440

layout(location = 0) in vec3 fragNormal;
layout(location = 1) in vec2 fragTextureCoord;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 viewProjection;
    mat4 model;
    vec4 cubeColor;
} frameUniforms;

const float edgeWidth = 0.065;
const vec4 edgeColor = vec4(0.0, 0.0, 0.0, 0.95);
// (-4, 1, 2) normalized: the light comes from the upper left, in front of the cubes.
const vec3 lightDirection = vec3(-0.8728716, 0.2182179, 0.4364358);

// 0 on the face's border, 1 inside it: the faces get dark, nearly opaque edges.
float edgeMask(float t)
{
    return smoothstep(0.0, edgeWidth, t) * smoothstep(0.0, edgeWidth, 1.0 - t);
}

void main()
{
    float mask = edgeMask(fragTextureCoord.x) * edgeMask(fragTextureCoord.y);
    vec4 base = mix(edgeColor, frameUniforms.cubeColor, mask);
    float factor = clamp(0.7 + max(dot(fragNormal, lightDirection), 0.0), 0.0, 1.0);
    fragColor = vec4(factor * base.rgb, base.a);
}
