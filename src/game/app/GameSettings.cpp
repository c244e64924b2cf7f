#include "game/app/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Localization.h"
#include "game/app/StoredSettings.h"

namespace game {
namespace {

engine::PreferenceStore* Store() {
  engine::Engine* engine = engine::Engine::current();
  return engine ? engine->preferences() : nullptr;
}

}  // namespace

std::string GameSettings::StoredLanguage(const engine::PreferenceStore& store) {
  return store.getString(kKeyLanguage, "");
}

bool GameSettings::ChooseLanguage(const std::string& code) {
  engine::Localization* localization = engine::Localization::instance();
  if (!localization || !localization->hasLanguage(code)) return false;
  localization->setLanguage(code);
  StoredSettings::Keep(kKeyLanguage, code);
  return true;
}

std::string GameSettings::CurrentLanguage() {
  const engine::Localization* localization = engine::Localization::instance();
  return localization ? localization->language() : std::string(engine::Localization::kDefaultLanguage);
}

std::string GameSettings::StoredPackServer(const engine::PreferenceStore& store) {
  return store.getString(kKeyPackServer, "");
}

bool GameSettings::StoredFullscreen(const engine::PreferenceStore& store) {
  return store.getString(kKeyFullscreen, "false") == "true";
}

void GameSettings::ChooseFullscreen(bool bFullscreen) {
  engine::Window* window = engine::Window::current();
  // What the window really became is kept (a refused change is not).
  if (window && !window->setFullscreen(bFullscreen)) return;
  StoredSettings::Keep(kKeyFullscreen, bFullscreen ? "true" : "false");
}

bool GameSettings::IsFullscreen() {
  if (const engine::Window* window = engine::Window::current()) return window->isFullscreen();
  const engine::PreferenceStore* store = Store();
  return store && StoredFullscreen(*store);
}

bool GameSettings::IsRumbleOn() { return StoredSettings::ReadSwitch(kKeyRumble, true); }
void GameSettings::ChooseRumble(bool bOn) { StoredSettings::KeepSwitch(kKeyRumble, bOn); }
bool GameSettings::StoredReminders(const engine::PreferenceStore& store) {
  return store.getString(kKeyReminders, "false") == "true";
}

void GameSettings::ChooseReminders(bool bOn) {
  if (engine::LocalNotifications* service = engine::LocalNotifications::instance()) service->setEnabled(bOn);
  StoredSettings::KeepSwitch(kKeyReminders, bOn);
}

bool GameSettings::AreRemindersOn() {
  if (const engine::LocalNotifications* service = engine::LocalNotifications::instance()) return service->isEnabled();
  const engine::PreferenceStore* store = Store();
  return store && StoredReminders(*store);
}

void FullscreenShortcut::onStart() {
  const engine::PreferenceStore* store = engine().preferences();
  engine::Window* window = engine::Window::current();
  if (store && window && GameSettings::StoredFullscreen(*store) && !window->isFullscreen()) window->setFullscreen(true);
}

void FullscreenShortcut::onUpdate() {
  const engine::InputSystem* input = engine::InputSystem::current();
  if (input && input->wasKeyPressed(engine::Key::F11)) GameSettings::ChooseFullscreen(!GameSettings::IsFullscreen());
}

}  // namespace game
