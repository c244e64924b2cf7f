#include "game/ui/GUISettingToggle.h"

#include "engine/core/GameObject.h"
#include "game/audio/GameMusic.h"
#include "game/app/GameSettings.h"
#include "game/ui/InterfaceKit.h"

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

void GUILanguageBtn::onEnable() {
  m_Click.bind(getComponent<engine::Button>(), [this] { GameSettings::ChooseLanguage(m_Code); });
}

void GUILanguageBtn::onLateUpdate() {
  engine::Button* button = getComponent<engine::Button>();
  if (!button) return;
  const bool bSpoken = GameSettings::CurrentLanguage() == m_Code;
  const engine::Color wanted = bSpoken ? InterfaceLook::kAction : engine::Color::white();
  if (button->baseColour() != wanted) button->setBaseColour(wanted);
  if (engine::Label* label = gameObject().getComponentInChildren<engine::Label>()) {
    label->setColor(bSpoken ? engine::Color::white() : InterfaceLook::kSlate);
  }
}

}  // namespace game
