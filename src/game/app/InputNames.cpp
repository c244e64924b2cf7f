#include "game/app/InputNames.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Localization.h"
#include "game/app/ComfortSettings.h"

namespace game {

std::string InputNames::TermOf(const std::string& placeholder, const std::string& device) {
  return "Input/" + placeholder + "_" + device;
}

std::optional<InputNames::Device> InputNames::DeviceUsed() const {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input) return std::nullopt;
  return Device{input->lastInputDevice(), input->lastPadStyle()};
}

std::string InputNames::CurrentDevice() const {
  const std::optional<Device> device = DeviceUsed();
  if (!device) return "Mouse";
  switch (device->used) {
    case engine::InputDevice::Touch: return "Touch";
    case engine::InputDevice::Mouse: return "Mouse";
    case engine::InputDevice::Keyboard: return "Keyboard";
    case engine::InputDevice::Controller:
      // A pad of unknown labels shows the Xbox-style ones, the most common.
      return device->padStyle == engine::PadStyle::Other ? "Xbox" : std::string(engine::nameOf(device->padStyle));
  }
  return "Mouse";
}

void InputNames::BindingsChanged(const engine::World& world) {
  if (InputNames* names = world.service<InputNames>()) names->Refresh();
}

void InputNames::onCreate() { world().services().provide(*this); }

void InputNames::onDestroy() { world().services().withdraw(*this); }

// A player who keeps to one device changes nothing here from frame to frame.
void InputNames::onUpdate() {
  if (DeviceUsed() != m_Shown) Refresh();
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
  m_Shown = DeviceUsed();
  engine::Localization* localization = world().service<engine::Localization>();
  if (!localization) return;
  const std::string device = CurrentDevice();
  for (const char* placeholder : kPlaceholders) localization->setPlaceholder(placeholder, TermOf(placeholder, device));
  const ComfortSettings comfort(engine());
  NameKey(*localization, "HoldKey", comfort.HoldKey());
  NameKey(*localization, "PauseKey", comfort.PauseKey());
}

}  // namespace game
