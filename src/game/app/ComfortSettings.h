#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"

namespace game {

// What makes the game comfortable to play, kept on this computer beside the
// other settings in the preference store (keys "ReduceMotion",
// "InterfaceSize", "HoldFree", "HoldKey" and "PauseKey"; a reset of
// progress keeps them). Each change is applied at once and stored at once.
class ComfortSettings {
 public:
  static constexpr const char* kKeyReduceMotion = "ReduceMotion";
  static constexpr const char* kKeyInterfaceSize = "InterfaceSize";
  static constexpr const char* kKeyHoldFree = "HoldFree";
  static constexpr const char* kKeyHoldKey = "HoldKey";
  static constexpr const char* kKeyPauseKey = "PauseKey";
  // The run's interface sizes, in percent.
  static constexpr int kInterfaceSizes[] = {100, 125, 150};

  // No camera shakes and a softer parallax (off by default).
  static bool IsMotionReduced();
  static void ChooseReduceMotion(bool bReduced);
  // The size of what the run shows over the world (the timer, the score,
  // its buttons, the prompts and the hints): one of kInterfaceSizes, 100 by
  // default and for anything else stored.
  static int InterfaceSize();
  static void ChooseInterfaceSize(int percent);
  // A tap holds the wolf down, the next one lets go (off by default).
  static bool IsHoldFree();
  static void ChooseHoldFree(bool bHoldFree);
  // The keys that hold the wolf down (Space) and pause (P). Escape always
  // goes back, so it is never bound; a stored name the keyboard has no key
  // for reads as the default.
  static engine::KeyCode HoldKey();
  static engine::KeyCode PauseKey();
  // False (nothing kept) for Escape.
  static bool ChooseHoldKey(engine::KeyCode key);
  static bool ChoosePauseKey(engine::KeyCode key);

  // Gives the input what it must know of them (the hold key, hold-free play).
  static void ApplyToInput();
};

// On a canvas of what the run shows over the world (the HUD's read-outs, the
// prompts, the coaching's hints): it grows to the interface size the player
// chose.
class ComfortSizedCanvas : public engine::Component {
 protected:
  void onLateUpdate() override;
};

// At launch, the stored comfort settings reach the input. Lives for the
// whole application.
class ComfortAtLaunch : public engine::Component {
 protected:
  void onStart() override { ComfortSettings::ApplyToInput(); }
};

}  // namespace game
