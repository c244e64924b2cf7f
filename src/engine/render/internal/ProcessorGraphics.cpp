#include "engine/render/internal/ProcessorGraphics.h"

#include <array>

namespace engine {

bool isDrawnByProcessor(std::string_view glRenderer) {
  static constexpr std::array<std::string_view, 4> kProcessorDrivers{"llvmpipe", "softpipe", "swrast",
                                                                     "Software Rasterizer"};
  for (std::string_view driver : kProcessorDrivers) {
    if (glRenderer.find(driver) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace engine
