/*
 * Settings buttons that read a sound switch through the music keeper, flip it on a press and
 * redraw. The base class handles the press and the picture, and the three small classes each bind
 * it to one switch, so no button holds a copy of the state.
 */
#include "game/audio/GUIAudioToggle.h"

#include "game/audio/GameMusic.h"

namespace game {

void GUIAudioToggle::onStart() {
  m_Image = getComponent<engine::Image>();
  ShowSwitch();
}

void GUIAudioToggle::OnPress() {
  SetOn(!IsOn());
  // The picture comes from asking the switch again, so a press that could not be stored keeps the
  // old one.
  ShowSwitch();
}

const engine::Sprite& GUIAudioToggle::CurrentSprite() const { return IsOn() ? m_Definition.SpriteAudioOn : m_Definition.SpriteAudioOff; }

void GUIAudioToggle::ShowSwitch() {
  if (engine::Image* image = m_Image.get()) image->setSprite(CurrentSprite());
}

// Without a music keeper there is no sound to switch: the buttons show "on"
// and a press changes nothing.

bool GUIMusic::IsOn() const { return !GameMusic::Instance() || GameMusic::Instance()->bPlayMusic(); }
void GUIMusic::SetOn(bool bOn) {
  if (GameMusic* music = GameMusic::Instance()) music->bPlayMusic(bOn);
}

bool GUIAudioEffect::IsOn() const { return GameMusic::IsAudioEffectOn(); }
void GUIAudioEffect::SetOn(bool bOn) {
  if (GameMusic* music = GameMusic::Instance()) music->bPlayAudioEffect(bOn);
}

bool GUIAmbientSound::IsOn() const { return !GameMusic::Instance() || GameMusic::Instance()->bPlayAmbient(); }
void GUIAmbientSound::SetOn(bool bOn) {
  if (GameMusic* music = GameMusic::Instance()) music->bPlayAmbient(bOn);
}

}  // namespace game
