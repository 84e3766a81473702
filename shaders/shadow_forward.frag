#version 440

layout(location = 1) in vec4 fragLightPosition;
layout(location = 2) in vec3 fragNormal;
layout(location = 3) in vec3 fragWorldPosition;

layout(location = 0) out vec4 fragColor;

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

layout(binding = 2) uniform sampler2D shadowMapTexture;

const float shininess = 64.0;
const float attenuationConstant = 0.95;
const float attenuationLinear = 0.13;
const float attenuationQuadratic = 0.01;
const vec3 lightColor = vec3(1.1, 1.1, 1.1);
// Keeps a surface from shadowing itself through the limited precision of the shadow map.
const float depthBias = 0.01;

// The share of the nine shadow-map texels around the fragment that lie in front of it, which softens
// the shadow's edges.
float shadowFactor()
{
    vec3 p = fragLightPosition.xyz / fragLightPosition.w;
    float u = 0.5 * p.x + 0.5;
    float v = 0.5 * (p.y * frameUniforms.flipShadowY_unused_unused_unused.x + 1.0);
    // Clip-space depth back to the depth range of the backend, which the shadow map holds.
    vec4 c = frameUniforms.clipSpaceCorrMatrixRow2;
    float d = (0.5 * p.z) / c.z + (0.5 - c.w);
    float texel = 1.0 / frameUniforms.cameraWorldPosition_shadowMapTextureSize.w;
    float count = 0.0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            float mapDepth = texture(shadowMapTexture, vec2(u + float(i) * texel, v + float(j) * texel)).r;
            if (d - depthBias > mapDepth)
                count += 1.0;
        }
    }
    return count / 9.0;
}

void main()
{
    float s = shadowFactor();
    float ambient = frameUniforms.lightWorldPosition_lightAmbientStrength.w;
    vec3 lightPosition = frameUniforms.lightWorldPosition_lightAmbientStrength.xyz;
    vec3 cameraPosition = frameUniforms.cameraWorldPosition_shadowMapTextureSize.xyz;
    vec3 baseColor = modelUniforms.materialColor_specularStrength.rgb;
    float specularStrength = modelUniforms.materialColor_specularStrength.w * (1.0 - s);

    vec3 n = normalize(fragNormal);
    vec3 toLight = lightPosition - fragWorldPosition;
    vec3 l = normalize(toLight);
    float diffuse = (1.0 - s) * max(dot(n, l), 0.0);
    vec3 v = normalize(cameraPosition - fragWorldPosition);
    vec3 r = reflect(-l, n);
    float specular = specularStrength * pow(max(dot(v, r), 0.0), shininess);
    float lightDistance = length(toLight);
    float attenuation = 1.0 / (attenuationConstant + attenuationLinear * lightDistance
                               + attenuationQuadratic * lightDistance * lightDistance);
    float factor = clamp((ambient + diffuse) * attenuation, 0.0, 1.1);
    fragColor = vec4(lightColor * (factor + specular) * baseColor, 1.0);
}
