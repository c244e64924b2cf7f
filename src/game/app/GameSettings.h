#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/common/UpdateOrder.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// The player's choices that belong to this computer rather than to their
// progress: the language, whether the game fills the screen, whether a
// controller rumbles and whether reminders may be left with the desktop.
// They live in the preference store beside the record (keys "Language",
// "Fullscreen", "Rumble" and "Reminders"), so an older record reads as it
// always did and a reset of progress keeps them. Each change is applied at
// once and stored at once.
class GameSettings {
 public:
  static constexpr const char* kKeyLanguage = "Language";
  static constexpr const char* kKeyFullscreen = "Fullscreen";
  // The pack's server ("https://pack.example.org"); none: the game plays offline.
  static constexpr const char* kKeyPackServer = "PackServer";
  static constexpr const char* kKeyRumble = "Rumble";
  static constexpr const char* kKeyReminders = "Reminders";

  // The stored language, or empty when the player never chose one.
  static std::string StoredLanguage(const engine::PreferenceStore& store);
  // Speaks the language now and remembers it; false for a language the game
  // does not speak (nothing changes).
  static bool ChooseLanguage(const std::string& code);
  static std::string CurrentLanguage();

  static bool StoredFullscreen(const engine::PreferenceStore& store);
  // The stored address of the pack's server, or empty.
  static std::string StoredPackServer(const engine::PreferenceStore& store);
  // Fills the screen or goes back to a window, and remembers it; without a
  // window (a headless run) only the choice is kept.
  static void ChooseFullscreen(bool bFullscreen);
  static bool IsFullscreen();

  // A game controller shakes at a crash, a fever and a hard landing (on by default).
  static bool IsRumbleOn();
  static void ChooseRumble(bool bOn);
  // Whether the game's reminders are handed to the desktop; off unless the
  // player turned them on.
  static bool StoredReminders(const engine::PreferenceStore& store);
  static void ChooseReminders(bool bOn);
  static bool AreRemindersOn();
};

// F11 fills the screen or goes back to a window, on every screen of the game;
// at launch the stored choice is applied. Lives for the whole application.
class FullscreenShortcut : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Commands); }

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
