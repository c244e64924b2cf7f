/*
 * Reads and changes the language, display mode, rumble and reminder settings, which are stored as
 * text. Where a running service holds the live state, as the window does for fullscreen, the
 * answer comes from it and the store serves only as a fallback. The static readers need just a
 * store, so they work without a settings object. FullscreenShortcut applies the stored display
 * mode at start and toggles it with F11.
 */
#include "game/app/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Localization.h"
#include "game/app/StoredSettings.h"

namespace game {
StoredSettings GameSettings::Stored() const { return StoredSettings(m_Engine.preferences()); }

std::string GameSettings::StoredLanguage(const engine::PreferenceStore& store) {
  return store.getString(kKeyLanguage, "");
}

bool GameSettings::ChooseLanguage(const std::string& code) {
  engine::Localization* localization = m_Engine.world().service<engine::Localization>();
  // An unknown code, or no localization service, changes neither the language in use nor the
  // stored one.
  if (!localization || !localization->hasLanguage(code)) return false;
  localization->setLanguage(code);
  Stored().Keep(kKeyLanguage, code);
  return true;
}

std::string GameSettings::CurrentLanguage() const {
  const engine::Localization* localization = m_Engine.world().service<engine::Localization>();
  return localization ? localization->language() : std::string(engine::Localization::kDefaultLanguage);
}

std::string GameSettings::StoredPackServer(const engine::PreferenceStore& store) {
  return store.getString(kKeyPackServer, "");
}

bool GameSettings::StoredFullscreen(const engine::PreferenceStore& store) {
  // Only the exact text "true" counts: a missing key, "1" or "TRUE" all read as windowed.
  return store.getString(kKeyFullscreen, "false") == "true";
}

void GameSettings::ChooseFullscreen(bool bFullscreen) {
  engine::Window* window = m_Engine.world().service<engine::Window>();
  // What the window really became is kept (a refused change is not).
  if (window && !window->setFullscreen(bFullscreen)) return;
  // With no window there is nothing to refuse the change, so the choice is simply stored.
  Stored().Keep(kKeyFullscreen, bFullscreen ? "true" : "false");
}

bool GameSettings::IsFullscreen() const {
  if (const engine::Window* window = m_Engine.world().service<engine::Window>()) return window->isFullscreen();
  const engine::PreferenceStore* store = m_Engine.preferences();
  return store && StoredFullscreen(*store);
}

// Rumble is on until the player turns it off, unlike fullscreen and reminders, which start off.
bool GameSettings::IsRumbleOn() const { return Stored().ReadSwitch(kKeyRumble, true); }
void GameSettings::ChooseRumble(bool bOn) { Stored().KeepSwitch(kKeyRumble, bOn); }
bool GameSettings::StoredReminders(const engine::PreferenceStore& store) {
  return store.getString(kKeyReminders, "false") == "true";
}

void GameSettings::ChooseReminders(bool bOn) {
  // The running service is switched as well as the store, because AreRemindersOn asks the service
  // first.
  if (engine::LocalNotifications* service = m_Engine.world().service<engine::LocalNotifications>()) service->setEnabled(bOn);
  Stored().KeepSwitch(kKeyReminders, bOn);
}

bool GameSettings::AreRemindersOn() const {
  if (const engine::LocalNotifications* service = m_Engine.world().service<engine::LocalNotifications>()) return service->isEnabled();
  const engine::PreferenceStore* store = m_Engine.preferences();
  return store && StoredReminders(*store);
}

void FullscreenShortcut::onStart() {
  const engine::PreferenceStore* store = engine().preferences();
  engine::Window* window = world().service<engine::Window>();
  // The window is set directly, not through ChooseFullscreen, since the store already holds this
  // choice.
  if (store && window && GameSettings::StoredFullscreen(*store) && !window->isFullscreen()) window->setFullscreen(true);
}

void FullscreenShortcut::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  GameSettings settings(engine());
  // The toggle starts from the window's present state when there is one, so F11 leaves fullscreen
  // even if the store says "false".
  if (input && input->wasKeyPressed(engine::Key::F11)) settings.ChooseFullscreen(!settings.IsFullscreen());
}

}  // namespace game
