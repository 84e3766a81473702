#version 440

layout(location = 1) in vec2 fragTextureCoord;
layout(location = 2) in vec3 fragNormal;
layout(location = 3) in vec3 fragWorldPosition;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform frameUniformBuffer
{
    mat4 viewProjection;
    vec4 cameraWorldPosition;
    vec4 lightWorldPosition_lightAmbientStrength;
    vec4 lightColor;
} frameUniforms;

layout(binding = 2) uniform sampler2D diffuseTexture;

void main()
{
    vec4 base = texture(diffuseTexture, fragTextureCoord);
    vec3 n = normalize(fragNormal);
    vec3 l = normalize(frameUniforms.lightWorldPosition_lightAmbientStrength.xyz - fragWorldPosition);
    vec3 v = normalize(frameUniforms.cameraWorldPosition.xyz - fragWorldPosition);
    vec3 r = reflect(-l, n);
    float ambient = frameUniforms.lightWorldPosition_lightAmbientStrength.w;
    float factor = clamp(ambient + max(dot(n, l), 0.0) + 0.5 * pow(max(dot(v, r), 0.0), 32.0), 0.0, 1.0);
    fragColor = vec4(frameUniforms.lightColor.rgb * factor * base.rgb, base.a);
}
