#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// A settings button for one of the three sound switches: its picture says
// whether the switch is on, and a press turns it the other way through the
// music keeper. The interface lays the button out and calls OnPress.
class GUIAudioToggle : public engine::Component {
 public:
  struct Definition {
    engine::Sprite SpriteAudioOn;
    engine::Sprite SpriteAudioOff;
  };

  explicit GUIAudioToggle(Definition definition) : m_Definition(std::move(definition)) {}

  void OnPress();
  // The picture that shows the switch as it is now.
  const engine::Sprite& CurrentSprite() const;

 protected:
  void onStart() override;

  // The switch this button shows, read and written through GameMusic.
  virtual bool IsOn() const = 0;
  virtual void SetOn(bool bOn) = 0;

 private:
  void ShowSwitch();

  Definition m_Definition;
  engine::Ref<engine::Image> m_Image;
};

class GUIMusic final : public GUIAudioToggle {
 public:
  using GUIAudioToggle::GUIAudioToggle;

 protected:
  bool IsOn() const override;
  void SetOn(bool bOn) override;
};

class GUIAudioEffect final : public GUIAudioToggle {
 public:
  using GUIAudioToggle::GUIAudioToggle;

 protected:
  bool IsOn() const override;
  void SetOn(bool bOn) override;
};

class GUIAmbientSound final : public GUIAudioToggle {
 public:
  using GUIAudioToggle::GUIAudioToggle;

 protected:
  bool IsOn() const override;
  void SetOn(bool bOn) override;
};

}  // namespace game
