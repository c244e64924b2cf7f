/*
 * Stores one draw scale as a line of text in the cache folder, under a name made from the window
 * size and core count, so different setups don't share an entry. keep writes the form that read
 * accepts.
 */
#include "engine/render/KeptDrawScale.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawScale.h"

namespace engine {
namespace {

// A scale and a line's end are a few bytes: anything larger is not an entry.
constexpr std::size_t kMaxEntryBytes = 32;

}  // namespace

std::optional<KeptDrawScale> KeptDrawScale::forWindow(int width, int height, int cores) {
  const auto cache = gameCacheFolder();
  if (!cache) return std::nullopt;
  return KeptDrawScale(*cache / format("draw-scale-{0}x{1}-on-{2}-cores", width, height, cores), width, height);
}

KeptDrawScale::Reading KeptDrawScale::read() const {
  std::string entry;
  std::string why;
  const FileRead outcome = readRegularFile(m_File, entry, kMaxEntryBytes, why);
  if (outcome == FileRead::Missing) return {};
  if (outcome == FileRead::Unreadable) return {std::nullopt, why};
  // keep ends the line with a newline, which would otherwise fail the test that the number fills
  // the whole entry.
  if (!entry.empty() && entry.back() == '\n') entry.pop_back();
  float scale = 0;
  const char* end = entry.data() + entry.size();
  const auto [stop, trouble] = std::from_chars(entry.data(), end, scale);
  if (entry.empty() || trouble != std::errc() || stop != end) return {std::nullopt, "it is not a scale"};
  // NaN compares false with both limits, so it needs the separate finite test.
  if (!std::isfinite(scale) || scale < DrawScale::kSmallest || scale > 1.0f) {
    return {std::nullopt, "its scale is not from 0.5 to 1"};
  }
  return {scale, {}};
}

bool KeptDrawScale::keep(float scale, std::string& failure) const {
  std::error_code trouble;
  // An error here is not reported by itself; the result comes from the write that follows.
  std::filesystem::create_directories(m_File.parent_path(), trouble);
  std::string warning;
  return writeFileAtomically(m_File, format("{0}\n", scale), failure, warning);
}

}  // namespace engine
