#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by asset path, read once and shared. A path is taken relative to the
// assets folder unless it is absolute.
class AudioClipLibrary {
 public:
  // Null (and an error, logged once per path) when the file cannot be read.
  static std::shared_ptr<AudioClip> load(std::string_view assetPath);
  static std::string resolvePath(std::string_view assetPath);
  // Forgets every clip (those in use live on with their users).
  static void clear();
};

}  // namespace engine
