#pragma once

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

class UIMenu;

// One entry of the carousel's slider bar. Away from view it shows its icon
// alone; for the tab in view it widens and shows the icon, the tab's name and
// the arrows to its neighbours. A press on it brings its tab.
class UIMenuSliderElement : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Image> IconSolo;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> Label;
    engine::Ref<engine::GameObject> ArrowLeft;
    engine::Ref<engine::GameObject> ArrowRight;
    engine::Ref<engine::Image> Background;
    engine::Sprite BackgroundSpriteSelected{};
    engine::Sprite BackgroundSpriteNotSelected{};
  };

  UIMenuSliderElement() = default;
  explicit UIMenuSliderElement(Definition definition) : m_Definition(std::move(definition)) {}

  void Initialize(UIMenu& menu, int tabIndex, engine::Color color);
  void OnClick();
  // Follows the carousel's position: its size, and its details when due.
  void UpdateSlider();
  void RefreshSliderSize();
  void ShowDetails(bool bShowDetail, bool bInstant);
  void PlayTweenClick();
  void KillTweenClick();

  int TabIndex() const { return m_TabIndex; }
  bool bSliderShowsDetails() const;

 protected:
  void onStart() override;
  void onDestroy() override { KillTweenClick(); }

 private:
  engine::Button* PillButton();
  engine::Button* PillLooks();
  void ShowBackground(const engine::Sprite& sprite);

  Definition m_Definition;
  engine::Ref<UIMenu> m_Menu;
  int m_TabIndex = -1;
  engine::TweenId m_TweenClick;
  engine::ClickBinding m_Click;
};

}  // namespace game
