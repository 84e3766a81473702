#version 440

// The shadow map keeps only the depth of the fragments.
void main()
{
}
