#include "game/app/ComfortSettings.h"

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

engine::PreferenceStore* Store() {
  engine::Engine* engine = engine::Engine::current();
  return engine ? engine->preferences() : nullptr;
}

std::string Stored(const char* key, const std::string& fallback) {
  const engine::PreferenceStore* store = Store();
  return store ? store->getString(key, fallback) : fallback;
}

void Remember(const char* key, const std::string& value) {
  engine::PreferenceStore* store = Store();
  if (!store) return;
  store->setString(key, value);
  store->save();
}

bool StoredSwitch(const char* key) { return Stored(key, "false") == "true"; }
void RememberSwitch(const char* key, bool bOn) { Remember(key, bOn ? "true" : "false"); }

engine::KeyCode StoredKey(const char* key, engine::Key fallback) {
  const engine::KeyCode fallbackCode = engine::InputSystem::keyCodeOf(fallback);
  const std::optional<engine::KeyCode> stored = engine::InputSystem::keyCodeNamed(Stored(key, ""));
  if (!stored || *stored == engine::InputSystem::keyCodeOf(engine::Key::Escape)) return fallbackCode;
  return *stored;
}

bool RememberKey(const char* key, engine::KeyCode code) {
  const std::string name = engine::InputSystem::keyCodeName(code);
  if (code == engine::InputSystem::keyCodeOf(engine::Key::Escape) || name.empty()) return false;
  Remember(key, name);
  ComfortSettings::ApplyToInput();
  return true;
}

}  // namespace

bool ComfortSettings::IsMotionReduced() { return StoredSwitch(kKeyReduceMotion); }
void ComfortSettings::ChooseReduceMotion(bool bReduced) { RememberSwitch(kKeyReduceMotion, bReduced); }

int ComfortSettings::InterfaceSize() {
  const std::string stored = Stored(kKeyInterfaceSize, "100");
  for (int size : kInterfaceSizes) {
    if (stored == std::to_string(size)) return size;
  }
  return kInterfaceSizes[0];
}

void ComfortSettings::ChooseInterfaceSize(int percent) {
  for (int size : kInterfaceSizes) {
    if (size == percent) Remember(kKeyInterfaceSize, std::to_string(size));
  }
}

bool ComfortSettings::IsHoldFree() { return StoredSwitch(kKeyHoldFree); }

void ComfortSettings::ChooseHoldFree(bool bHoldFree) {
  RememberSwitch(kKeyHoldFree, bHoldFree);
  ApplyToInput();
}

engine::KeyCode ComfortSettings::HoldKey() { return StoredKey(kKeyHoldKey, engine::Key::Space); }
engine::KeyCode ComfortSettings::PauseKey() { return StoredKey(kKeyPauseKey, engine::Key::P); }
bool ComfortSettings::ChooseHoldKey(engine::KeyCode key) { return RememberKey(kKeyHoldKey, key); }
bool ComfortSettings::ChoosePauseKey(engine::KeyCode key) { return RememberKey(kKeyPauseKey, key); }

void ComfortSettings::ApplyToInput() {
  engine::InputSystem* input = engine::InputSystem::current();
  if (!input) return;
  input->setHoldKey(HoldKey());
  if (input->isHoldFree() != IsHoldFree()) input->setHoldFree(IsHoldFree());
}

void ComfortSizedCanvas::onLateUpdate() {
  if (engine::Canvas* canvas = getComponent<engine::Canvas>()) {
    canvas->setInterfaceScale(static_cast<float>(ComfortSettings::InterfaceSize()) / 100.0f);
  }
}

}  // namespace game
