#pragma once

// The graphics settings made once at start, before any window exists.
namespace GraphicsSetup {

// Logs the scene graph's default graphics API.
void logDefaultGraphicsApi();
// With OpenGL, the format that the 3D scenes need (depth and stencil buffers); otherwise the current
// default with the library's sample count.
void installDefaultSurfaceFormat();

} // namespace GraphicsSetup
