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
  return {.Get = [get] { return !GameMusic::Instance() || (GameMusic::Instance()->*get)(); },
          .Set =
              [set](bool bOn) {
                if (GameMusic* music = GameMusic::Instance()) (music->*set)(bOn);
              }};
}

}  // namespace

GUISettingToggle::Definition GUISettingToggle::MusicSwitch() {
  return SoundSwitch(&GameMusic::bPlayMusic, &GameMusic::bPlayMusic);
}
GUISettingToggle::Definition GUISettingToggle::EffectsSwitch() {
  return SoundSwitch(&GameMusic::bPlayAudioEffect, &GameMusic::bPlayAudioEffect);
}
GUISettingToggle::Definition GUISettingToggle::AmbientSwitch() {
  return SoundSwitch(&GameMusic::bPlayAmbient, &GameMusic::bPlayAmbient);
}
GUISettingToggle::Definition GUISettingToggle::FullscreenSwitch() {
  return {.Get = [] { return GameSettings::IsFullscreen(); }, .Set = [](bool bOn) { GameSettings::ChooseFullscreen(bOn); }};
}

GUISettingToggle::Definition GUISettingToggle::RemindersSwitch() {
  return {.Get = [] { return GameSettings::AreRemindersOn(); }, .Set = [](bool bOn) { GameSettings::ChooseReminders(bOn); }};
}
GUISettingToggle::Definition GUISettingToggle::RumbleSwitch() {
  return {.Get = &GameSettings::IsRumbleOn, .Set = &GameSettings::ChooseRumble};
}
GUISettingToggle::Definition GUISettingToggle::ReduceMotionSwitch() {
  return {.Get = &ComfortSettings::IsMotionReduced, .Set = &ComfortSettings::ChooseReduceMotion};
}
GUISettingToggle::Definition GUISettingToggle::HoldFreeSwitch() {
  return {.Get = &ComfortSettings::IsHoldFree, .Set = &ComfortSettings::ChooseHoldFree};
}

void GUISettingToggle::onEnable() {
  m_Toggle = getComponent<engine::Toggle>();
  engine::Toggle* toggle = m_Toggle.get();
  if (!toggle) return;
  if (m_Definition.Get) toggle->setIsOn(m_Definition.Get(), false);
  m_Listener = toggle->onValueChanged().add([this](bool bOn) {
    if (m_Definition.Set) m_Definition.Set(bOn);
  });
}

void GUISettingToggle::onLateUpdate() {
  engine::Toggle* toggle = m_Toggle.get();
  if (!toggle || !m_Definition.Get) return;
  if (const bool bOn = m_Definition.Get(); bOn != toggle->isOn()) toggle->setIsOn(bOn, false);
}

void GUISettingToggle::onDisable() {
  if (engine::Toggle* toggle = m_Toggle.get(); toggle && m_Listener) toggle->onValueChanged().remove(m_Listener);
  m_Listener = 0;
}

GUIChoiceBtn::Definition GUIChoiceBtn::Language(std::string code) {
  return {.IsChosen = [code] { return GameSettings::CurrentLanguage() == code; },
          .Choose = [code] { GameSettings::ChooseLanguage(code); }};
}

GUIChoiceBtn::Definition GUIChoiceBtn::InterfaceSize(int percent) {
  return {.IsChosen = [percent] { return ComfortSettings::InterfaceSize() == percent; },
          .Choose = [percent] { ComfortSettings::ChooseInterfaceSize(percent); }};
}

void GUIChoiceBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] {
    if (m_Definition.Choose) m_Definition.Choose();
  });
}

void GUIChoiceBtn::onLateUpdate() {
  engine::Button* button = getComponent<engine::Button>();
  if (!button || !m_Definition.IsChosen) return;
  const bool bChosen = m_Definition.IsChosen();
  const engine::Color wanted = bChosen ? InterfaceLook::kAction : engine::Color::white();
  if (button->baseColour() != wanted) button->setBaseColour(wanted);
  if (engine::Label* label = gameObject().getComponentInChildren<engine::Label>()) {
    label->setColor(bChosen ? engine::Color::white() : InterfaceLook::kSlate);
  }
}

GUIKeyBindingBtn::Definition GUIKeyBindingBtn::HoldKey() {
  return {.Get = &ComfortSettings::HoldKey, .Set = &ComfortSettings::ChooseHoldKey};
}

GUIKeyBindingBtn::Definition GUIKeyBindingBtn::PauseKey() {
  return {.Get = &ComfortSettings::PauseKey, .Set = &ComfortSettings::ChoosePauseKey};
}

void GUIKeyBindingBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] {
    m_bWaiting = true;
    m_PressedFrame = engine().time().frameCount();
    ShowKey();
  });
  ShowKey();
}

void GUIKeyBindingBtn::onDisable() {
  m_Click.unbind();
  m_bWaiting = false;
}

void GUIKeyBindingBtn::onUpdate() {
  const engine::InputSystem* input = engine::InputSystem::current();
  if (!m_bWaiting || !input || engine().time().frameCount() == m_PressedFrame) return;
  const std::optional<engine::KeyCode> key = input->firstKeyCodePressed();
  if (!key) return;
  // Escape keeps the key as it was (and goes back, as it always does).
  if (m_Definition.Set) m_Definition.Set(*key);
  m_bWaiting = false;
  ShowKey();
}

void GUIKeyBindingBtn::ShowKey() {
  engine::Label* label = gameObject().getComponentInChildren<engine::Label>();
  if (!label) return;
  if (m_bWaiting) {
    label->setText(engine::translate("Menu/PressAKey"));
  } else if (m_Definition.Get) {
    const engine::KeyCode key = m_Definition.Get();
    label->setText(key == engine::InputSystem::keyCodeOf(engine::Key::Space) ? engine::translate("Input/Key_Space")
                                                                              : engine::InputSystem::keyCodeName(key));
  }
}

void GUIComfortBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [] {
    if (UIGMMenu* menu = UIGMMenu::Singleton()) menu->OnClickComfort();
  });
}

}  // namespace game
