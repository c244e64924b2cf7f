#pragma once

#include <memory>
#include <string>

#include "engine/input/Gamepad.h"

struct _SDL_Joystick;

namespace engine {

// A game controller that exists only in software: plugged into the platform
// as a device is, so its presses come back through the platform's event
// queue exactly as a real controller's do (hot-plug included). Scripted
// input and tests drive the game with it.
class VirtualPad {
 public:
  // Plugs in a controller labelled in the given style; none, with the
  // platform's reason in `error`, when it cannot.
  static std::unique_ptr<VirtualPad> attach(PadStyle style, std::string& error);
  ~VirtualPad();  // unplugs it
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void setButton(PadButton button, bool bDown);
  // value in [-1, 1] (a trigger in [0, 1]); y grows downwards.
  void setAxis(PadAxis axis, float value);

  // What the game asked of its motors, for tests: how many times it made
  // this controller rumble, and the last strength asked (0 to 1).
  int rumbleCount() const { return m_Rumble.count; }
  float lastRumbleStrength() const { return m_Rumble.lastStrength; }

 private:
  struct Rumble {
    int count = 0;
    float lastStrength = 0;
  };
  explicit VirtualPad(int deviceIndex);
  static int recordRumble(void* rumble, unsigned short low, unsigned short high);

  int m_DeviceIndex = -1;
  _SDL_Joystick* m_Joystick = nullptr;  // our own handle on the device, which sets its state
  Rumble m_Rumble;
};

}  // namespace engine
