/*
 * Keeps the comfort choices as text in the preference store and passes the hold key and hold-free
 * play on to the input. Reduced motion and interface size are also cached in the engine's
 * services, so short-lived settings objects made for the same engine share them. The keys and the
 * hold-free switch have no such cache and are read from the store at each question.
 */
#include "game/app/ComfortSettings.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/app/InputNames.h"

namespace game {

StoredSettings ComfortSettings::Stored() const { return StoredSettings(m_Engine.preferences()); }

// Escape is refused here as well as in RememberKey, since the stored text may name it without
// having come through there.
engine::KeyCode ComfortSettings::StoredKey(const char* key, engine::Key fallback) const {
  const engine::KeyCode fallbackCode = engine::InputSystem::keyCodeOf(fallback);
  const std::optional<engine::KeyCode> stored = engine::InputSystem::keyCodeNamed(Stored().Read(key, ""));
  if (!stored || *stored == engine::InputSystem::keyCodeOf(engine::Key::Escape)) return fallbackCode;
  return *stored;
}

bool ComfortSettings::RememberKey(const char* key, engine::KeyCode code) {
  const std::string name = engine::InputSystem::keyCodeName(code);
  if (code == engine::InputSystem::keyCodeOf(engine::Key::Escape) || name.empty()) return false;
  Stored().Keep(key, name);
  // The name must be stored before this call, which reads the hold key back from the store.
  ApplyToInput();
  InputNames::BindingsChanged(m_Engine.world());
  return true;
}

struct ComfortSettings::InPlay {
  bool bMotionReduced = false;
  int InterfaceSize = kInterfaceSizes[0];
};

ComfortSettings::InPlay& ComfortSettings::Played() const {
  engine::Services& services = m_Engine.services();
  // The first question fills the cache from the store; later ones find it and read nothing.
  if (InPlay* played = services.find<InPlay>()) return *played;
  return services.keep(std::make_unique<InPlay>(
      InPlay{.bMotionReduced = Stored().ReadSwitch(kKeyReduceMotion, false), .InterfaceSize = StoredInterfaceSize()}));
}

bool ComfortSettings::IsMotionReduced() const { return Played().bMotionReduced; }

void ComfortSettings::ChooseReduceMotion(bool bReduced) {
  Stored().KeepSwitch(kKeyReduceMotion, bReduced);
  // Without this the store would hold the new choice while IsMotionReduced still answered with the
  // cached one.
  Played().bMotionReduced = bReduced;
}

int ComfortSettings::StoredInterfaceSize() const {
  const std::string stored = Stored().Read(kKeyInterfaceSize, "100");
  for (int size : kInterfaceSizes) {
    // The text must match exactly: "125" gives 125, while "125%" or "110" falls through to 100.
    if (stored == std::to_string(size)) return size;
  }
  return kInterfaceSizes[0];
}

int ComfortSettings::InterfaceSize() const { return Played().InterfaceSize; }

void ComfortSettings::ChooseInterfaceSize(int percent) {
  for (int size : kInterfaceSizes) {
    // A percentage outside the list, such as 110, matches nothing and leaves both store and cache
    // unchanged.
    if (size != percent) continue;
    Stored().Keep(kKeyInterfaceSize, std::to_string(size));
    Played().InterfaceSize = size;
  }
}

bool ComfortSettings::IsHoldFree() const { return Stored().ReadSwitch(kKeyHoldFree, false); }

void ComfortSettings::ChooseHoldFree(bool bHoldFree) {
  Stored().KeepSwitch(kKeyHoldFree, bHoldFree);
  ApplyToInput();
}

engine::KeyCode ComfortSettings::HoldKey() const { return StoredKey(kKeyHoldKey, engine::Key::Space); }
engine::KeyCode ComfortSettings::PauseKey() const { return StoredKey(kKeyPauseKey, engine::Key::P); }
bool ComfortSettings::ChooseHoldKey(engine::KeyCode key) { return RememberKey(kKeyHoldKey, key); }
bool ComfortSettings::ChoosePauseKey(engine::KeyCode key) { return RememberKey(kKeyPauseKey, key); }

void ComfortSettings::ApplyToInput() const {
  engine::InputSystem* input = m_Engine.world().service<engine::InputSystem>();
  if (!input) return;
  input->setHoldKey(HoldKey());
  // A new key binding also comes through here, so the mode is set only when it differs.
  if (input->isHoldFree() != IsHoldFree()) input->setHoldFree(IsHoldFree());
}

void ComfortSizedCanvas::onLateUpdate() {
  if (engine::Canvas* canvas = getComponent<engine::Canvas>()) {
    // 125 percent becomes a scale of 1.25. Asking at each late update lets a new choice show
    // without any notification.
    canvas->setInterfaceScale(static_cast<float>(ComfortSettings(engine()).InterfaceSize()) / 100.0f);
  }
}

}  // namespace game
