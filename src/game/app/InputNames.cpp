#include "game/app/InputNames.h"

#include "engine/input/InputSystem.h"
#include "engine/services/Localization.h"

namespace game {

std::string InputNames::TermOf(const std::string& placeholder, const std::string& device) {
  return "Input/" + placeholder + "_" + device;
}

std::string InputNames::CurrentDevice() {
  const engine::InputSystem* input = engine::InputSystem::current();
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

void InputNames::Refresh() {
  engine::Localization* localization = engine::Localization::instance();
  const std::string device = CurrentDevice();
  if (!localization || device == m_Shown) return;
  m_Shown = device;
  for (const char* placeholder : kPlaceholders) localization->setPlaceholder(placeholder, TermOf(placeholder, device));
}

}  // namespace game
