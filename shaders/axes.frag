#version 440

layout(location = 1) in vec3 fragVertexColor;

layout(location = 0) out vec4 fragColor;

void main()
{
    fragColor = vec4(fragVertexColor, 1.0);
}
