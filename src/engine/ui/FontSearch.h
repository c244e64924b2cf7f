#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the interface font comes from: a Debian font package found at run
// time. Each choice lists the paths its package installs on the systems we
// know, then a pattern for the font configuration (fc-match) to resolve.
struct FontChoice {
  std::vector<std::filesystem::path> knownPaths;
  std::string fontConfigPattern;
};

struct FontSearch {
  // The first choice, then the fallbacks, best first.
  std::vector<FontChoice> choices;
  std::function<bool(const std::filesystem::path&)> exists;
  // The file the font configuration picks for a pattern; none when it has no answer.
  std::function<std::optional<std::filesystem::path>(const std::string& pattern)> fontConfigMatch;

  // The game's: DejaVu Sans Bold (fonts-dejavu-core), then Liberation Sans
  // Bold, FreeSans Bold, DejaVu Sans; searched on disk and through fc-match.
  static FontSearch system();
  // Titles and big numbers: Comfortaa Bold (fonts-comfortaa), then the
  // body's choices.
  static FontSearch display();
};

// The first choice whose known path exists, else the first that the font
// configuration resolves to an existing file; none when nothing is found.
// Known paths are tried for every choice before any fc-match is asked, so a
// fallback that is really installed beats whatever fc-match would guess.
std::optional<std::filesystem::path> findFont(const FontSearch& search);

}  // namespace engine
