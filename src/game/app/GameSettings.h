#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/app/StoredSettings.h"
#include "game/common/UpdateOrder.h"

namespace engine {
class Engine;
class PreferenceStore;
}

namespace game {

// The player's choices that belong to this computer rather than to their
// progress: the language, whether the game fills the screen, whether a
// controller rumbles and whether reminders may be left with the desktop.
// They live in the preference store beside the record (keys "Language",
// "Fullscreen", "Rumble" and "Reminders"), so an older record reads as it
// always did and a reset of progress keeps them. Each change is applied at
// once and stored at once. They are an engine's: its preference store, its
// texts, its window and its reminders.
class GameSettings {
 public:
  static constexpr const char* kKeyLanguage = "Language";
  static constexpr const char* kKeyFullscreen = "Fullscreen";
  // The pack's server ("https://pack.example.org"); none: the game plays offline.
  static constexpr const char* kKeyPackServer = "PackServer";
  static constexpr const char* kKeyRumble = "Rumble";
  static constexpr const char* kKeyReminders = "Reminders";
  static constexpr std::string_view kKeys[] = {kKeyLanguage, kKeyFullscreen, kKeyPackServer, kKeyRumble, kKeyReminders};

  explicit GameSettings(engine::Engine& engine) : m_Engine(engine) {}

  // The stored language, or empty when the player never chose one.
  static std::string StoredLanguage(const engine::PreferenceStore& store);
  // Speaks the language now and remembers it; false for a language the game
  // does not speak (nothing changes).
  bool ChooseLanguage(const std::string& code);
  std::string CurrentLanguage() const;

  static bool StoredFullscreen(const engine::PreferenceStore& store);
  // The stored address of the pack's server, or empty.
  static std::string StoredPackServer(const engine::PreferenceStore& store);
  // Fills the screen or goes back to a window, and remembers it; without a
  // window (a headless run) only the choice is kept.
  void ChooseFullscreen(bool bFullscreen);
  bool IsFullscreen() const;

  // A game controller shakes at a crash, a fever and a hard landing (on by default).
  bool IsRumbleOn() const;
  void ChooseRumble(bool bOn);
  // Whether the game's reminders are handed to the desktop; off unless the
  // player turned them on.
  static bool StoredReminders(const engine::PreferenceStore& store);
  void ChooseReminders(bool bOn);
  bool AreRemindersOn() const;

 private:
  StoredSettings Stored() const;

  engine::Engine& m_Engine;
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
