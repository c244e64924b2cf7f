#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Whether an OpenGL renderer string (GL_RENDERER) names one of Mesa's
// drivers that draw on the processor (llvmpipe, softpipe, the old swrast):
// what a machine without a graphics card, a virtual machine or a remote
// desktop offers. SDL counts them as accelerated, but there a frame drawn
// twice the window's size costs about three of our rasteriser's.
bool isDrawnByProcessor(std::string_view glRenderer);

// Whether the device folder (/dev) holds a graphics device that OpenGL could
// draw with: a render node or card (dri/), an NVIDIA device, or the one a
// Windows host lends its Linux (dxg). Without one, Mesa's OpenGL can only
// be drawn by the processor, and learning that by making an OpenGL renderer
// would hold the first picture back by a seventh of a second. Elsewhere
// than on Linux the answer is always yes: there the renderer tells.
bool mayHaveGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace engine
