#include "engine/input/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The makers' numbers by which the platform tells a pad's labels apart.
struct DeviceIds {
  Uint16 vendor;
  Uint16 product;
};

DeviceIds idsOf(PadStyle style) {
  switch (style) {
    case PadStyle::Xbox: return {0x045e, 0x028e};         // a wired Xbox 360 pad
    case PadStyle::PlayStation: return {0x054c, 0x09cc};  // a DualShock 4
    case PadStyle::Nintendo: return {0x057e, 0x2009};     // a Switch Pro controller
    case PadStyle::Other: return {0x0000, 0x0000};
  }
  return {0, 0};
}

constexpr float kFullTilt = 32767.0f;

}  // namespace

std::unique_ptr<VirtualPad> VirtualPad::attach(PadStyle style, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<VirtualPad> pad(new VirtualPad(-1));
  SDL_VirtualJoystickDesc description;
  SDL_zero(description);
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = static_cast<Uint16>(PadButton::Count);
  description.vendor_id = idsOf(style).vendor;
  description.product_id = idsOf(style).product;
  description.name = "Tundrel virtual pad";
  description.userdata = &pad->m_Rumble;
  description.Rumble = &VirtualPad::recordRumble;
  pad->m_DeviceIndex = SDL_JoystickAttachVirtualEx(&description);
  if (pad->m_DeviceIndex < 0) {
    error = SDL_GetError();
    return nullptr;  // the destructor gives the subsystem back
  }
  // The game opens it as it opens any controller, through the events it sends.
  pad->m_Joystick = SDL_JoystickOpen(pad->m_DeviceIndex);
  if (!pad->m_Joystick) {
    error = SDL_GetError();
    return nullptr;
  }
  return pad;
}

VirtualPad::VirtualPad(int deviceIndex) : m_DeviceIndex(deviceIndex) {}

VirtualPad::~VirtualPad() {
  if (m_Joystick) {
    const SDL_JoystickID instance = SDL_JoystickInstanceID(m_Joystick);
    SDL_JoystickClose(m_Joystick);
    // Unplugged by its instance: device indexes move as devices come and go.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
    }
  } else if (m_DeviceIndex >= 0) {
    SDL_JoystickDetachVirtual(m_DeviceIndex);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::setButton(PadButton button, bool bDown) {
  SDL_JoystickSetVirtualButton(m_Joystick, static_cast<int>(button), bDown ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::setAxis(PadAxis axis, float value) {
  const float clamped = std::clamp(value, axis >= PadAxis::TriggerLeft ? 0.0f : -1.0f, 1.0f);
  SDL_JoystickSetVirtualAxis(m_Joystick, static_cast<int>(axis),
                             static_cast<Sint16>(std::lround(clamped * kFullTilt)));
}

int VirtualPad::recordRumble(void* rumble, unsigned short low, unsigned short high) {
  auto* record = static_cast<Rumble*>(rumble);
  // A stop (both motors at rest) is not a rumble.
  if (low == 0 && high == 0) return 0;
  ++record->count;
  record->lastStrength = static_cast<float>(std::max(low, high)) / 65535.0f;
  return 0;
}

}  // namespace engine
