#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a sound file: WAV (16-bit or float PCM) or OGG Vorbis, mono or
// stereo, at any rate (converted to the mixer's). Null, with an error logged,
// when the file is missing or is not a sound we can read.
std::shared_ptr<AudioClip> loadAudioFile(const std::string& path);

// Interleaved samples at one rate converted to another, by linear steps.
std::vector<std::int16_t> resampleInterleaved(const std::vector<std::int16_t>& samples, int channels, int fromRate,
                                              int toRate);

// A 16-bit stereo WAV file at the mixer's rate, written as samples arrive:
// the sizes in its header are filled in when it is finished. Regions added
// (a start frame, a length, a label and a note) are written after the
// samples as cue points with their lengths, labels and notes, which sound
// editors show as named regions and which let a run's sound be read back.
class WavFileWriter {
 public:
  explicit WavFileWriter(const std::string& path);
  ~WavFileWriter();
  WavFileWriter(const WavFileWriter&) = delete;
  WavFileWriter& operator=(const WavFileWriter&) = delete;

  bool isOpen() const { return m_File.is_open() && m_File.good(); }
  void write(const float* interleavedStereo, int frames);
  // The region's index, for endRegion.
  std::size_t addRegion(std::int64_t startFrame, std::int64_t lengthFrames, std::string label = {},
                        std::string note = {});
  // The region ends at this frame after all (a sound cut short).
  void endRegion(std::size_t region, std::int64_t endFrame);
  // Completes the header; false when the file could not be written whole.
  bool finish();

 private:
  void writeHeader(std::uint32_t dataBytes, std::uint64_t extraBytes);
  struct Region {
    std::uint32_t start;
    std::uint32_t length;
    std::string label;
    std::string note;
  };

  // The cue chunk and its list of region lengths and labels; their size in bytes.
  std::uint64_t writeRegions();

  std::ofstream m_File;
  std::uint64_t m_DataBytes = 0;
  bool m_bFinished = false;
  std::vector<std::int16_t> m_Scratch;
  std::vector<Region> m_Regions;
};

}  // namespace engine
