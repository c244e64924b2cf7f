#include "game/app/InputNames.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Localization.h"
#include "game/app/ComfortSettings.h"

namespace game {

std::string InputNames::TermOf(const std::string& placeholder, const std::string& device) {
  return "Input/" + placeholder + "_" + device;
}

std::string InputNames::CurrentDevice() const {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input) return "Mouse";
  switch (input->lastInputDevice()) {
    case engine::InputDevice::Touch: return "Touch";
    case engine::InputDevice::Mouse: return "Mouse";
    case engine::InputDevice::Keyboard: return "Keyboard";
    case engine::InputDevice::Controller:
      // A pad of unknown labels shows the Xbox-style ones, the most common.
      return input->lastPadStyle() == engine::PadStyle::Other ? "Xbox" : std::string(engine::nameOf(input->lastPadStyle()));
  }
  return "Mouse";
}

namespace {

// A key as the texts show it: Space in the player's language, any other by its own name.
void NameKey(engine::Localization& localization, const char* placeholder, engine::KeyCode key) {
  if (key == engine::InputSystem::keyCodeOf(engine::Key::Space)) {
    localization.setPlaceholder(placeholder, "Input/Key_Space");
  } else {
    localization.setPlaceholderText(placeholder, engine::InputSystem::keyCodeName(key));
  }
}

}  // namespace

void InputNames::Refresh() {
  engine::Localization* localization = world().service<engine::Localization>();
  const ComfortSettings comfort(engine());
  const engine::KeyCode holdKey = comfort.HoldKey();
  const engine::KeyCode pauseKey = comfort.PauseKey();
  const std::string shown = CurrentDevice() + " " + std::to_string(holdKey) + " " + std::to_string(pauseKey);
  if (!localization || shown == m_Shown) return;
  m_Shown = shown;
  for (const char* placeholder : kPlaceholders) {
    localization->setPlaceholder(placeholder, TermOf(placeholder, CurrentDevice()));
  }
  NameKey(*localization, "HoldKey", holdKey);
  NameKey(*localization, "PauseKey", pauseKey);
}

}  // namespace game
