#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "game/app/StoredSettings.h"

namespace engine {
class Engine;
}

namespace game {

// What makes the game comfortable to play, kept on this computer beside the
// other settings in the preference store (keys "ReduceMotion",
// "InterfaceSize", "HoldFree", "HoldKey" and "PauseKey"; a reset of
// progress keeps them). Each change is applied at once and stored at once.
// They are an engine's: its preference store, its input and its world.
class ComfortSettings {
 public:
  static constexpr const char* kKeyReduceMotion = "ReduceMotion";
  static constexpr const char* kKeyInterfaceSize = "InterfaceSize";
  static constexpr const char* kKeyHoldFree = "HoldFree";
  static constexpr const char* kKeyHoldKey = "HoldKey";
  static constexpr const char* kKeyPauseKey = "PauseKey";
  static constexpr std::string_view kKeys[] = {kKeyReduceMotion, kKeyInterfaceSize, kKeyHoldFree, kKeyHoldKey,
                                               kKeyPauseKey};
  // The run's interface sizes, in percent.
  static constexpr int kInterfaceSizes[] = {100, 125, 150};

  explicit ComfortSettings(engine::Engine& engine) : m_Engine(engine) {}

  // The scenery and the run's canvases ask for the next two every frame, so
  // the world keeps them as it plays them: read from the store at the first
  // question, and changed with each choice.
  //
  // No camera shakes and a softer parallax (off by default).
  bool IsMotionReduced() const;
  void ChooseReduceMotion(bool bReduced);
  // The size of what the run shows over the world (the timer, the score,
  // its buttons, the prompts and the hints): one of kInterfaceSizes, 100 by
  // default and for anything else stored.
  int InterfaceSize() const;
  void ChooseInterfaceSize(int percent);
  // A tap holds the wolf down, the next one lets go (off by default).
  bool IsHoldFree() const;
  void ChooseHoldFree(bool bHoldFree);
  // The keys that hold the wolf down (Space) and pause (P). Escape always
  // goes back, so it is never bound; a stored name the keyboard has no key
  // for reads as the default.
  engine::KeyCode HoldKey() const;
  engine::KeyCode PauseKey() const;
  // False (nothing kept) for Escape.
  bool ChooseHoldKey(engine::KeyCode key);
  bool ChoosePauseKey(engine::KeyCode key);

  // Gives the input what it must know of them (the hold key, hold-free play).
  void ApplyToInput() const;

 private:
  StoredSettings Stored() const;
  struct InPlay;
  InPlay& Played() const;
  int StoredInterfaceSize() const;
  engine::KeyCode StoredKey(const char* key, engine::Key fallback) const;
  bool RememberKey(const char* key, engine::KeyCode code);

  engine::Engine& m_Engine;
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
  void onStart() override { ComfortSettings(engine()).ApplyToInput(); }
};

}  // namespace game
