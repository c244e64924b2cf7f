#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named draw layers, from the back to the front. Renderers name their
// layer; drawing goes by the layer's place in this list, then by the
// renderer's order inside it. A name nobody defined draws in "Default", with a
// warning the first time it is seen.
class SortingLayers {
 public:
  // "Background", "Default", "Ship", "Foreground", "UI".
  static std::vector<std::string> defaultNames();

  // Replaces the layers (back to front). "Default" is added at the front when
  // missing, so that unknown names always have a place.
  static void define(std::vector<std::string> namesBackToFront);
  static const std::vector<std::string>& names();

  // The layer's place from the back (0); "Default"'s place for unknown names.
  static int indexOf(std::string_view name);
  // Bumped by define(), so renderers know their cached place is stale.
  static unsigned generation();
};

}  // namespace engine
