#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where an interface font comes from: a Debian font package found at run
// time. Each choice lists the paths its package installs on the systems we
// know, then a pattern for the font configuration (fc-match) to resolve.
struct FontChoice {
  std::vector<std::filesystem::path> knownPaths;
  std::string fontConfigPattern;
};

// A font file found, and whether it is the search's first choice or one of
// its fallbacks.
struct FoundFont {
  std::filesystem::path file;
  bool bFallback = false;

  bool operator==(const FoundFont&) const = default;
};

// Every text of the game is in one rounded family, Comfortaa
// (fonts-comfortaa): its regular weight for running text, its bold for
// titles, buttons and figures. Without it, both weights fall back together
// to DejaVu Sans, then Liberation Sans, then FreeSans, so the interface
// still reads as one family.
struct FontSearch {
  // The first choice, then the fallbacks, best first.
  std::vector<FontChoice> choices;
  std::function<bool(const std::filesystem::path&)> exists;
  // The file the font configuration picks for a pattern; none when it has no answer.
  std::function<std::optional<std::filesystem::path>(const std::string& pattern)> fontConfigMatch;

  // Running text: Comfortaa Regular first.
  static FontSearch regular();
  // Titles, buttons and figures: Comfortaa Bold first.
  static FontSearch bold();
};

// The first choice whose known path exists, else the first that the font
// configuration resolves to an existing file; none when nothing is found.
// Known paths are tried for every choice before any fc-match is asked, so a
// fallback that is really installed beats whatever fc-match would guess.
std::optional<FoundFont> findFont(const FontSearch& search);

}  // namespace engine
