#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The draw scale a launch settled on, kept for the next launch with a window
// of the same size on as many cores, so that it starts there instead of
// spending its first second of frames late at full size. The entry holds
// nothing but the scale ("0.7"); one that is missing means nothing is kept
// (the launch guesses, see DrawScale::firstGuessFor), and one that does not
// read back as a scale from 0.5 to 1 is damaged: a guess too, with a warning.
class KeptDrawScale {
 public:
  // The entry for a window of width x height drawn on cores cores, in the
  // game's cache folder; none when there is no cache folder.
  static std::optional<KeptDrawScale> forWindow(int width, int height, int cores);

  // An entry for no window in particular.
  explicit KeptDrawScale(std::filesystem::path file) : m_File(std::move(file)) {}
  const std::filesystem::path& file() const { return m_File; }
  bool isForWindow(int width, int height) const { return width == m_Width && height == m_Height; }

  // What reading the entry came to: a scale, or none with why (empty when
  // nothing is kept yet, else what is damaged).
  struct Reading {
    std::optional<float> scale;
    std::string damage;
  };
  Reading read() const;
  // Keeps the scale, the entry replaced whole; false, with why in failure,
  // when it cannot, which only costs the next launch its first second.
  bool keep(float scale, std::string& failure) const;

 private:
  KeptDrawScale(std::filesystem::path file, int width, int height)
      : m_File(std::move(file)), m_Width(width), m_Height(height) {}

  std::filesystem::path m_File;
  int m_Width = 0;
  int m_Height = 0;
};

}  // namespace engine
