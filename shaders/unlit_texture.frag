#version 440

layout(location = 1) in vec2 fragTextureCoord;

layout(location = 0) out vec4 fragColor;

layout(binding = 1) uniform sampler2D diffuseTexture;

void main()
{
    fragColor = texture(diffuseTexture, fragTextureCoord);
}
