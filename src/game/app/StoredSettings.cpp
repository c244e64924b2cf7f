#include "game/app/StoredSettings.h"

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"

namespace game {
namespace {

engine::PreferenceStore* Store() {
  engine::Engine* engine = engine::Engine::current();
  return engine ? engine->preferences() : nullptr;
}

}  // namespace

std::string StoredSettings::Read(const char* key, const std::string& fallback) {
  const engine::PreferenceStore* store = Store();
  return store ? store->getString(key, fallback) : fallback;
}

void StoredSettings::Keep(const char* key, const std::string& value) {
  engine::PreferenceStore* store = Store();
  if (!store) return;
  store->setString(key, value);
  store->save();
}

bool StoredSettings::ReadSwitch(const char* key, bool bDefault) {
  const std::string value = Read(key, bDefault ? "true" : "false");
  return value == "true" || (value != "false" && bDefault);
}

void StoredSettings::KeepSwitch(const char* key, bool bOn) { Keep(key, bOn ? "true" : "false"); }

}  // namespace game
