/*
 * Keeps one table of clips for the whole process, filled by load and emptied by clear. Its key is
 * the path as the caller wrote it, not the resolved one, so two spellings of one file are read as
 * two clips.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>

#include "engine/audio/AudioFiles.h"
#include "engine/platform/AssetsFolder.h"

namespace engine {
namespace {

// A path that failed stays in the map as null, so it is reported once.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& clips() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
  return loaded;
}

}  // namespace

std::string AudioClipLibrary::resolvePath(std::string_view assetPath) {
  if (assetPath.starts_with('/')) return std::string(assetPath);
  return (assetsFolder() / assetPath).string();
}

std::shared_ptr<AudioClip> AudioClipLibrary::load(std::string_view assetPath) {
  auto& loaded = clips();
  // A null entry counts as found, so a failed path is not tried again until clear.
  if (auto found = loaded.find(assetPath); found != loaded.end()) return found->second;
  std::shared_ptr<AudioClip> clip = loadAudioFile(resolvePath(assetPath));
  loaded.emplace(std::string(assetPath), clip);
  return clip;
}

void AudioClipLibrary::clear() { clips().clear(); }

}  // namespace engine
