/*
 * Binds the settings' switches, choice buttons and key buttons to the stored settings through
 * small pairs of functions. The static makers build a pair that reads and changes one setting, and
 * the components call it without knowing which setting lies behind it. Values are read back from
 * the settings and not remembered by the controls: switches and choices compare at every late
 * update, key buttons when they are enabled, clicked or given a key. Handlers are attached in
 * onEnable and let go in onDisable, so a disabled control changes nothing.
 */
#include "game/ui/GUISettingToggle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "game/audio/GameMusic.h"
#include "game/app/ComfortSettings.h"
#include "game/app/GameSettings.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UIGMMenu.h"

namespace game {
namespace {

// A sound switch, through the music keeper (which keeps it in the record).
GUISettingToggle::Definition SoundSwitch(bool (GameMusic::*get)() const, void (GameMusic::*set)(bool)) {
  // Only the member pointers are captured. The music keeper is looked up at each call, so the
  // definition can be made before there is one.
  return {.Get =
              [get](engine::Engine& engine) {
                const GameMusic* music = GameMusic::Instance(engine.world());
                // With no music keeper the switch reads as on, and a flip is dropped by the setter
                // below.
                return !music || (music->*get)();
              },
          .Set =
              [set](engine::Engine& engine, bool bOn) {
                if (GameMusic* music = GameMusic::Instance(engine.world())) (music->*set)(bOn);
              }};
}

// A switch of the settings kept on this computer, made for the engine at each use.
template <class Settings>
GUISettingToggle::Definition StoredSwitch(bool (Settings::*get)() const, void (Settings::*set)(bool)) {
  // The settings object lives only for the call, so nothing here holds on to an engine; each read
  // goes through a new one.
  return {.Get = [get](engine::Engine& engine) { return (Settings(engine).*get)(); },
          .Set =
              [set](engine::Engine& engine, bool bOn) {
                Settings settings(engine);
                (settings.*set)(bOn);
              }};
}

// As StoredSwitch, but for a key, and the setter's answer is passed on to the caller.
template <class Settings>
GUIKeyBindingBtn::Definition KeyBinding(engine::KeyCode (Settings::*get)() const, bool (Settings::*set)(engine::KeyCode)) {
  return {.Get = [get](engine::Engine& engine) { return (Settings(engine).*get)(); },
          .Set =
              [set](engine::Engine& engine, engine::KeyCode key) {
                Settings settings(engine);
                return (settings.*set)(key);
              }};
}

}  // namespace

GUISettingToggle::Definition GUISettingToggle::MusicSwitch() {
  // The same name is given twice: the parameter types of SoundSwitch pick the const getter first
  // and the setter that takes a bool second.
  return SoundSwitch(&GameMusic::bPlayMusic, &GameMusic::bPlayMusic);
}
GUISettingToggle::Definition GUISettingToggle::EffectsSwitch() {
  return SoundSwitch(&GameMusic::bPlayAudioEffect, &GameMusic::bPlayAudioEffect);
}
GUISettingToggle::Definition GUISettingToggle::AmbientSwitch() {
  return SoundSwitch(&GameMusic::bPlayAmbient, &GameMusic::bPlayAmbient);
}
GUISettingToggle::Definition GUISettingToggle::FullscreenSwitch() {
  return StoredSwitch(&GameSettings::IsFullscreen, &GameSettings::ChooseFullscreen);
}

GUISettingToggle::Definition GUISettingToggle::RemindersSwitch() {
  return StoredSwitch(&GameSettings::AreRemindersOn, &GameSettings::ChooseReminders);
}
GUISettingToggle::Definition GUISettingToggle::RumbleSwitch() {
  return StoredSwitch(&GameSettings::IsRumbleOn, &GameSettings::ChooseRumble);
}
GUISettingToggle::Definition GUISettingToggle::ReduceMotionSwitch() {
  return StoredSwitch(&ComfortSettings::IsMotionReduced, &ComfortSettings::ChooseReduceMotion);
}
GUISettingToggle::Definition GUISettingToggle::HoldFreeSwitch() {
  return StoredSwitch(&ComfortSettings::IsHoldFree, &ComfortSettings::ChooseHoldFree);
}

void GUISettingToggle::onEnable() {
  m_Toggle = getComponent<engine::Toggle>();
  engine::Toggle* toggle = m_Toggle.get();
  if (!toggle) return;
  // The toggle takes the setting's value before the listener is added, so this first match can't
  // call Set.
  if (m_Definition.Get) toggle->setIsOn(m_Definition.Get(engine()), false);
  m_Listener = toggle->onValueChanged().add([this](bool bOn) {
    if (m_Definition.Set) m_Definition.Set(engine(), bOn);
  });
}

// Follows changes made elsewhere. The toggle is written only when it differs from the setting, so
// an unchanged one is left alone.
void GUISettingToggle::onLateUpdate() {
  engine::Toggle* toggle = m_Toggle.get();
  if (!toggle || !m_Definition.Get) return;
  if (const bool bOn = m_Definition.Get(engine()); bOn != toggle->isOn()) toggle->setIsOn(bOn, false);
}

void GUISettingToggle::onDisable() {
  // The listener captures this component, so it must not stay on the toggle. An id of 0 means none
  // is attached.
  if (engine::Toggle* toggle = m_Toggle.get(); toggle && m_Listener) toggle->onValueChanged().remove(m_Listener);
  m_Listener = 0;
}

GUIChoiceBtn::Definition GUIChoiceBtn::Language(std::string code) {
  // Both functions keep their own copy of the code, as they outlive this call.
  return {.IsChosen = [code](engine::Engine& engine) { return GameSettings(engine).CurrentLanguage() == code; },
          .Choose = [code](engine::Engine& engine) { GameSettings(engine).ChooseLanguage(code); }};
}

GUIChoiceBtn::Definition GUIChoiceBtn::InterfaceSize(int percent) {
  return {.IsChosen = [percent](engine::Engine& engine) { return ComfortSettings(engine).InterfaceSize() == percent; },
          .Choose = [percent](engine::Engine& engine) { ComfortSettings(engine).ChooseInterfaceSize(percent); }};
}

void GUIChoiceBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] {
    if (m_Definition.Choose) m_Definition.Choose(engine());
  });
}

// Each button checks for itself whether it is the chosen one, so no button has to tell the others.
// When 120 percent is chosen in place of 100, the button for 100 finds its value no longer matches
// and goes back to white with slate text.
void GUIChoiceBtn::onLateUpdate() {
  engine::Button* button = getComponent<engine::Button>();
  if (!button || !m_Definition.IsChosen) return;
  const bool bChosen = m_Definition.IsChosen(engine());
  const engine::Color wanted = bChosen ? InterfaceLook::kAction : engine::Color::white();
  if (button->baseColour() != wanted) button->setBaseColour(wanted);
  if (engine::Label* label = gameObject().getComponentInChildren<engine::Label>()) {
    label->setColor(bChosen ? engine::Color::white() : InterfaceLook::kSlate);
  }
}

GUIKeyBindingBtn::Definition GUIKeyBindingBtn::HoldKey() {
  return KeyBinding(&ComfortSettings::HoldKey, &ComfortSettings::ChooseHoldKey);
}

GUIKeyBindingBtn::Definition GUIKeyBindingBtn::PauseKey() {
  return KeyBinding(&ComfortSettings::PauseKey, &ComfortSettings::ChoosePauseKey);
}

void GUIKeyBindingBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] {
    m_bWaiting = true;
    // The frame is noted so that onUpdate can skip it: clicked in frame 500, the button listens
    // for a key from frame 501 on.
    m_PressedFrame = engine().time().frameCount();
    ShowKey();
  });
  ShowKey();
}

void GUIKeyBindingBtn::onDisable() {
  m_Click.unbind();
  // A button hidden while it waits gives up the wait; the ShowKey in onEnable then puts the key's
  // name back in place of the prompt.
  m_bWaiting = false;
}

void GUIKeyBindingBtn::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!m_bWaiting || !input || engine().time().frameCount() == m_PressedFrame) return;
  const std::optional<engine::KeyCode> key = input->firstKeyCodePressed();
  // The wait has no time limit: it goes on until a key comes or the button is disabled.
  if (!key) return;
  // Escape keeps the key as it was (and goes back, as it always does).
  if (m_Definition.Set) m_Definition.Set(engine(), *key);
  // Set's answer isn't needed, because ShowKey reads the binding anew and shows the key in force,
  // whether or not it changed. The wait must end first, or ShowKey would write the prompt again.
  m_bWaiting = false;
  ShowKey();
}

void GUIKeyBindingBtn::ShowKey() {
  engine::Label* label = gameObject().getComponentInChildren<engine::Label>();
  if (!label) return;
  if (m_bWaiting) {
    label->setText(engine::translate(world(), "Menu/PressAKey"));
  } else if (m_Definition.Get) {
    const engine::KeyCode key = m_Definition.Get(engine());
    // Space takes its name from the translations; other keys show the input system's own name.
    label->setText(key == engine::InputSystem::keyCodeOf(engine::Key::Space) ? engine::translate(world(), "Input/Key_Space")
                                                                              : engine::InputSystem::keyCodeName(key));
  }
}

void GUIComfortBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] {
    // The menu is looked up at the click, so it needn't exist when the button is enabled; without
    // one the click does nothing.
    if (UIGMMenu* menu = UIGMMenu::Singleton(world())) menu->OnClickComfort();
  });
}

}  // namespace game
