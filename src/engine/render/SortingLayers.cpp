/*
 * Keeps one process-wide list of layer names, whose order is the drawing order, and turns names
 * into places in it. define() swaps the list and raises the generation, which tells holders of an
 * index to ask indexOf() again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

struct Registry {
  std::vector<std::string> names = SortingLayers::defaultNames();
  std::set<std::string, std::less<>> warnedUnknown;
  unsigned generation = 1;
};

Registry& registry() {
  // Built on first use, so it is ready even for callers that run during static initialisation.
  static Registry instance;
  return instance;
}

int find(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

std::vector<std::string> SortingLayers::defaultNames() { return {"Background", "Default", "Ship", "Foreground", "UI"}; }

void SortingLayers::define(std::vector<std::string> namesBackToFront) {
  Registry& layers = registry();
  // {"Sky", "UI"} becomes {"Default", "Sky", "UI"}, which moves "Sky" from place 0 to 1.
  if (find(namesBackToFront, kDefaultLayer) < 0) namesBackToFront.insert(namesBackToFront.begin(), std::string(kDefaultLayer));
  layers.names = std::move(namesBackToFront);
  // A name still unknown under the new list warns once more.
  layers.warnedUnknown.clear();
  ++layers.generation;
}

const std::vector<std::string>& SortingLayers::names() { return registry().names; }

int SortingLayers::indexOf(std::string_view name) {
  Registry& layers = registry();
  const int index = find(layers.names, name);
  if (index >= 0) return index;
  // insert() reports true only for a name not yet in the set, which limits the warning to once.
  if (layers.warnedUnknown.insert(std::string(name)).second) {
    Log::warning(format("Unknown draw layer \"{0}\": drawn in \"Default\"", name));
  }
  return find(layers.names, kDefaultLayer);
}

unsigned SortingLayers::generation() { return registry().generation; }

}  // namespace engine
