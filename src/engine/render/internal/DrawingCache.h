#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Drawings rasterised at an earlier launch, kept on disk so that the next
// one reads their pixels instead of drawing them again (a scene's drawings
// take a fifth of a second to rasterise, a twentieth to read). An entry is
// named by the drawing's content and the scale it was rasterised at (and
// the rasteriser's version), so an asset that changes, or a screen of
// another density, is simply drawn again under a new name. An entry that
// does not read back whole (cut short, damaged, of another format) is
// ignored with a warning and written again.
class DrawingCache {
 public:
  // "$XDG_CACHE_HOME/tundrel/drawings", else "$HOME/.cache/tundrel/drawings";
  // none when neither is known.
  static std::optional<std::filesystem::path> defaultFolder();

  explicit DrawingCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}
  const std::filesystem::path& folder() const { return m_Folder; }

  // The file an entry for this content and scale lives in.
  std::filesystem::path entryPath(std::string_view svgContent, float scale) const;

  // The kept pixels (transparent pixels bled, as rasterised); null when none
  // are kept or the entry is damaged (then a warning names the drawing).
  std::shared_ptr<Texture> find(std::string_view svgContent, float scale, std::string_view drawingName) const;
  // Keeps a rasterised drawing (from any thread: nothing is logged); false,
  // with why in failure, when it cannot, which only costs the next launch
  // the rasterising.
  bool keep(std::string_view svgContent, float scale, int width, int height, float pixelScale,
            const std::vector<Rgba8>& pixels, std::string& failure) const;

 private:
  std::filesystem::path m_Folder;
};

}  // namespace engine
