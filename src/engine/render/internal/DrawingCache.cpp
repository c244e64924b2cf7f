/*
 * Stores rasterised pixels as files, each a 32-byte header followed by the raw pixels, and reads
 * them back as textures. find() and keep() reach the same file because both name it through
 * entryPath(), from a hash of the content and the scale. keep() writes a temporary and renames it
 * into place; find() checks the format mark, the size and then the checksum before it makes a
 * texture. Neither holds state beyond the folder's path.
 */
#include "engine/render/internal/DrawingCache.h"

#include <librsvg/rsvg.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'T', 'N', 'D', 'R', 'A', 'W', '0', '1'};

// What precedes the pixels in an entry.
struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  float pixelScale;
  // Fills the gap before the 8-byte checksum, which would otherwise be padding: 8 + 4 * 4 + 8
  // makes the 32 bytes asserted below.
  std::uint32_t reserved;
  std::uint64_t checksum;  // of the pixels
};
static_assert(sizeof(Header) == 32);

// The largest entry read: a drawing of 4096x4096.
constexpr std::size_t kMaxEntryBytes = sizeof(Header) + std::size_t{4096} * 4096 * 4;

// A 64-bit hash, four words of eight bytes at a time (in four independent
// lanes, so that a kept picture is checked at the speed it is read): for
// naming entries and telling a damaged one, not against anyone's intent.
std::uint64_t hashOf(const void* data, std::size_t size, std::uint64_t seed = 0) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull, kMix = 0xBF58476D1CE4E5B9ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The size goes into a lane because the tail is filled up with zeros: without it, 5 bytes and
  // the same 5 followed by a zero byte would hash alike.
  std::uint64_t lanes[4] = {kOdd ^ seed, kMix ^ size, kOdd * 3, kMix * 5};
  const auto mix = [](std::uint64_t& lane, std::uint64_t word) {
    lane ^= word;
    lane = (lane << 29 | lane >> 35) * kOdd;
  };
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    std::uint64_t words[4];
    std::memcpy(words, bytes + i, 32);
    for (int lane = 0; lane < 4; ++lane) mix(lanes[lane], words[lane]);
  }
  // What is left after the 32-byte blocks goes into the first lane, eight bytes at a time: of 45
  // bytes, 32 go through the lanes, then a word of 8 and one of 5 with three zero bytes.
  for (; i < size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, std::min<std::size_t>(8, size - i));
    mix(lanes[0], word);
  }
  std::uint64_t h = lanes[0];
  for (int lane = 1; lane < 4; ++lane) h = (h ^ lanes[lane]) * kMix;
  return h ^ (h >> 31);
}

// Another launch may write the same entry at the same moment: each writes
// its own temporary, and the last rename wins with a whole file.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.string() + format(".tmp-{0}-{1}", ::getpid(), counter++);
}

}  // namespace

std::optional<std::filesystem::path> DrawingCache::defaultFolder() {
  if (const auto cache = gameCacheFolder()) return *cache / "drawings";
  return std::nullopt;
}

std::filesystem::path DrawingCache::entryPath(std::string_view svgContent, float scale) const {
  // The rasteriser's version is in the name: another librsvg may draw the same file otherwise.
  const std::uint64_t rasteriser = LIBRSVG_MAJOR_VERSION * 1000000ull + LIBRSVG_MINOR_VERSION * 1000ull + LIBRSVG_MICRO_VERSION;
  const std::uint64_t content = hashOf(svgContent.data(), svgContent.size(), rasteriser);
  // Thousandths keep the name free of a decimal point: 1.25 becomes 1250. Scales that round to the
  // same thousandth share an entry.
  const long milliScale = std::lround(static_cast<double>(scale) * 1000.0);
  char name[64];
  std::snprintf(name, sizeof(name), "%016llx-%ld.drawing", static_cast<unsigned long long>(content), milliScale);
  return m_Folder / name;
}

std::shared_ptr<Texture> DrawingCache::find(std::string_view svgContent, float scale,
                                            std::string_view drawingName) const {
  const std::filesystem::path path = entryPath(svgContent, scale);
  // Every kind of damage ends the same way, with a warning and null, so the caller sees no more
  // than an entry that is not there.
  const auto damaged = [&](std::string_view why) -> std::shared_ptr<Texture> {
    Log::warning(format("The kept picture of \"{0}\" ({1}) is damaged ({2}): it is drawn again", drawingName,
                        path.string(), why));
    return nullptr;
  };
  // Only a regular file of a size a picture can have is read.
  std::string entry;
  std::string why;
  const FileRead read = readRegularFile(path, entry, kMaxEntryBytes, why);
  // No entry yet is the ordinary case for a new drawing, so it gives null without a warning.
  if (read == FileRead::Missing) return nullptr;
  if (read == FileRead::Unreadable) return damaged(why);
  if (entry.size() < sizeof(Header)) return damaged("too short");
  Header header{};
  // Copied out rather than read in place, as the string's bytes need not be aligned for a Header.
  std::memcpy(&header, entry.data(), sizeof(Header));
  if (std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0) return damaged("not a kept picture");
  const std::size_t pixelCount = static_cast<std::size_t>(header.width) * header.height;
  // Checked before the pixels are allocated and copied, so the copy cannot run past the entry. At
  // four bytes a pixel, a 200x100 picture must come to exactly 32 + 80000 bytes.
  if (header.width == 0 || header.height == 0 || entry.size() != sizeof(Header) + pixelCount * sizeof(Rgba8)) {
    return damaged("its size does not match its picture");
  }
  std::vector<Rgba8> pixels(pixelCount);
  std::memcpy(pixels.data(), entry.data() + sizeof(Header), pixelCount * sizeof(Rgba8));
  if (hashOf(pixels.data(), pixelCount * sizeof(Rgba8)) != header.checksum) {
    return damaged("its pixels do not match their checksum");
  }
  std::shared_ptr<Texture> texture = Texture::create(static_cast<int>(header.width), static_cast<int>(header.height),
                                                     std::move(pixels), header.pixelScale);
  // The pixels were bled before they were kept, and the file does not record it, so the texture is
  // told here.
  if (texture) texture->markTransparentPixelsBled();
  return texture;
}

// The pixels must number width * height, or find() will reject the entry for its size.
bool DrawingCache::keep(std::string_view svgContent, float scale, int width, int height, float pixelScale,
                        const std::vector<Rgba8>& pixels, std::string& failure) const {
  const std::filesystem::path path = entryPath(svgContent, scale);
  std::error_code trouble;
  // An error here is not looked at: if the folder is still missing, the temporary cannot be opened
  // and the check after the writes reports it.
  std::filesystem::create_directories(m_Folder, trouble);
  const std::size_t pixelBytes = pixels.size() * sizeof(Rgba8);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof(kMagic));
  header.width = static_cast<std::uint32_t>(width);
  header.height = static_cast<std::uint32_t>(height);
  header.pixelScale = pixelScale;
  header.checksum = hashOf(pixels.data(), pixelBytes);
  const std::filesystem::path temporary = temporaryBeside(path);
  {
    // The inner block closes the stream, which writes out what it still buffers, before the rename
    // gives the file its final name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(Header));
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixelBytes));
    // Also true when the file could not be opened, since writing to an unopened stream fails.
    if (!out) {
      std::filesystem::remove(temporary, trouble);
      failure = format("Cannot keep a rasterised drawing in {0}: the next launch draws it again", m_Folder.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path, trouble);
  if (trouble) {
    std::filesystem::remove(temporary, trouble);
    failure = format("Cannot keep a rasterised drawing as {0}: the next launch draws it again", path.string());
    return false;
  }
  return true;
}

}  // namespace engine
