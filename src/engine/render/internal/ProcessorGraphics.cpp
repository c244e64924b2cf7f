/*
 * Two checks of whether OpenGL would have graphics hardware to draw with: one searches a renderer
 * string for known processor drivers, the other looks for device entries in a folder. Filesystem
 * failures come back as error codes and count as a possible device, so only a folder read without
 * error gives a no.
 */
#include "engine/render/internal/ProcessorGraphics.h"

#include <array>
#include <system_error>

namespace engine {

bool isDrawnByProcessor(std::string_view glRenderer) {
  static constexpr std::array<std::string_view, 4> kProcessorDrivers{"llvmpipe", "softpipe", "swrast",
                                                                     "Software Rasterizer"};
  for (std::string_view driver : kProcessorDrivers) {
    // The name may stand anywhere in the string, but its case must match.
    if (glRenderer.find(driver) != std::string_view::npos) return true;
  }
  return false;
}

#if defined(__linux__)
namespace {

// A device folder or file that cannot be read might hold a graphics device.
bool mayExist(const std::filesystem::path& path) {
  std::error_code error;
  // A path that is plainly absent leaves the error clear and gives false.
  return std::filesystem::exists(path, error) || error;
}

bool holdsAnything(const std::filesystem::path& folder) {
  if (!mayExist(folder)) return false;
  std::error_code error;
  const bool empty = std::filesystem::is_empty(folder, error);
  return error || !empty;
}

}  // namespace
#endif

bool mayHaveGraphicsDevice(const std::filesystem::path& devices) {
#if defined(__linux__)
  if (holdsAnything(devices / "dri") || mayExist(devices / "dxg")) return true;
  std::error_code error;
  // A failed open or step sets the error and ends the loop, and the return below then answers yes.
  for (std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("nvidia")) return true;
  }
  return static_cast<bool>(error);
#else
  (void)devices;
  return true;
#endif
}

}  // namespace engine
