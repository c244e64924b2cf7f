#include "engine/ui/FontSearch.h"

#include <array>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

// Asks fc-match for the file of a pattern. The patterns are our own
// constants, never player input, so they go to the shell as they are.
std::optional<std::filesystem::path> askFontConfig(const std::string& pattern) {
  const std::string command = "fc-match --format=%{file} '" + pattern + "' 2>/dev/null";
  // pclose is the deleter, so each return below closes the pipe and waits for the command to end;
  // a failed popen gives null, for which no deleter runs.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::nullopt;
  std::string output;
  std::array<char, 256> buffer;
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) output += buffer.data();
  if (output.empty()) return std::nullopt;
  return std::filesystem::path(output);
}

bool isFontFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The places Debian, Arch and Fedora put a package's font files.
std::vector<std::filesystem::path> knownPlaces(const std::string& debianFolder, const std::string& file) {
  return {"/usr/share/fonts/truetype/" + debianFolder + "/" + file, "/usr/share/fonts/TTF/" + file,
          "/usr/share/fonts/" + debianFolder + "/" + file};
}

// One weight of the family and of each fallback family, in the same order.
FontSearch searchForWeight(const std::string& comfortaa, const std::string& dejaVu, const std::string& liberation,
                           const std::string& freeFont, const std::string& fontConfigStyle) {
  return {
      .choices =
          {
              {knownPlaces("comfortaa", comfortaa), "Comfortaa:" + fontConfigStyle},
              {knownPlaces("dejavu", dejaVu), "DejaVu Sans:" + fontConfigStyle},
              {knownPlaces("liberation2", liberation), "Liberation Sans:" + fontConfigStyle},
              {knownPlaces("freefont", freeFont), "FreeSans:" + fontConfigStyle},
          },
      .exists = isFontFile,
      .fontConfigMatch = askFontConfig,
  };
}

// The font configuration answers every pattern with its nearest font, so
// only a file of the choice's own name is really that choice.
bool isChoicesFile(const FontChoice& choice, const std::filesystem::path& match) {
  for (const std::filesystem::path& path : choice.knownPaths) {
    if (path.filename() == match.filename()) return true;
  }
  return false;
}

}  // namespace

FontSearch FontSearch::regular() {
  return searchForWeight("Comfortaa-Regular.ttf", "DejaVuSans.ttf", "LiberationSans-Regular.ttf", "FreeSans.ttf",
                         "regular");
}

FontSearch FontSearch::bold() {
  return searchForWeight("Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf", "FreeSansBold.ttf",
                         "bold");
}

std::optional<FoundFont> findFont(const FontSearch& search) {
  for (std::size_t choice = 0; choice < search.choices.size(); ++choice) {
    for (const std::filesystem::path& path : search.choices[choice].knownPaths) {
      if (search.exists(path)) return FoundFont{path, choice > 0};
    }
  }
  if (!search.fontConfigMatch) return std::nullopt;
  for (std::size_t choice = 0; choice < search.choices.size(); ++choice) {
    const FontChoice& asked = search.choices[choice];
    const std::optional<std::filesystem::path> match = search.fontConfigMatch(asked.fontConfigPattern);
    if (match && search.exists(*match)) return FoundFont{*match, choice > 0 || !isChoicesFile(asked, *match)};
  }
  return std::nullopt;
}

}  // namespace engine
