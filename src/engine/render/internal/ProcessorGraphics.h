#pragma once

#include <string_view>

namespace engine {

// Whether an OpenGL renderer string (GL_RENDERER) names one of Mesa's
// drivers that draw on the processor (llvmpipe, softpipe, the old swrast):
// what a machine without a graphics card, a virtual machine or a remote
// desktop offers. SDL counts them as accelerated, but there a frame drawn
// twice the window's size costs about three of our rasteriser's.
bool isDrawnByProcessor(std::string_view glRenderer);

}  // namespace engine
