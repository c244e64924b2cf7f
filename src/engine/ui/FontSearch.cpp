/*
 * Finds a font file by trying fixed install paths first, and asks fontconfig's fc-match only when
 * none of them exists. system() and display() each build a search, an ordered list of choices with
 * two callables, one for the disk and one for fc-match, and findFont() walks it. Since the
 * callables are plain fields, a caller can hand findFont() a search that touches neither the disk
 * nor the shell.
 */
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

}  // namespace

FontSearch FontSearch::system() {
  const std::filesystem::path debian = "/usr/share/fonts/truetype";
  return {
      .choices =
          {
              {{debian / "dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"},
               "DejaVu Sans:bold"},
              {{debian / "liberation2/LiberationSans-Bold.ttf", debian / "liberation/LiberationSans-Bold.ttf"},
               "Liberation Sans:bold"},
              {{debian / "freefont/FreeSansBold.ttf"}, "FreeSans:bold"},
              {{debian / "dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"}, "sans-serif:bold"},
          },
      .exists = [](const std::filesystem::path& path) {
        // With an error_code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
      },
      .fontConfigMatch = askFontConfig,
  };
}

FontSearch FontSearch::display() {
  FontSearch search = system();
  const FontChoice comfortaa{{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                              "/usr/share/fonts/TTF/Comfortaa-Bold.ttf"},
                             "Comfortaa:bold"};
  // Goes in front, so the body's choices remain behind it as fallbacks in their own order.
  search.choices.insert(search.choices.begin(), comfortaa);
  return search;
}

std::optional<std::filesystem::path> findFont(const FontSearch& search) {
  for (const FontChoice& choice : search.choices) {
    for (const std::filesystem::path& path : choice.knownPaths) {
      if (search.exists(path)) return path;
    }
  }
  if (!search.fontConfigMatch) return std::nullopt;
  for (const FontChoice& choice : search.choices) {
    const std::optional<std::filesystem::path> match = search.fontConfigMatch(choice.fontConfigPattern);
    // The answer has to exist on disk too; otherwise the next choice's pattern is asked.
    if (match && search.exists(*match)) return match;
  }
  return std::nullopt;
}

}  // namespace engine
