#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {

// A switch: a button that flips between on and off when clicked, shows the
// on or the off picture, and tells its listeners the new value.
class Toggle : public Button {
 public:
  struct Pictures {
    std::optional<Sprite> on{};
    std::optional<Sprite> off{};
  };

  Toggle() = default;
  Toggle(Image* target, Pictures pictures, bool bOn = false, ButtonLooks looks = {})
      : Button(target, std::move(looks)), m_Pictures(std::move(pictures)), m_bOn(bOn) {}

  bool isOn() const { return m_bOn; }
  // Changes the value; the listeners hear of a change only when bNotify is set.
  void setIsOn(bool bOn, bool bNotify = true);
  Listeners<bool>& onValueChanged() { return m_OnValueChanged; }

 protected:
  void onCreate() override;
  void onActivated() override;

 private:
  void showValue();

  Pictures m_Pictures;
  bool m_bOn = false;
  Listeners<bool> m_OnValueChanged;
};

}  // namespace engine
