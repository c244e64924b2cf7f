#pragma once

namespace engine {

// A sound made while it plays instead of read from a clip (wind, engines,
// anything that never repeats). The mixer asks it for the next frames, in
// order, on the thread that mixes.
class SoundGenerator {
 public:
  virtual ~SoundGenerator() = default;
  // Writes `frames` interleaved stereo frames at the mixer's rate.
  virtual void generate(float* interleavedStereo, int frames) = 0;
};

}  // namespace engine
