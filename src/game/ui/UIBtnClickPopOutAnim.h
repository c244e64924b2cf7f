#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"

namespace game {

// A click's feedback for the button on its own object: the button sound and
// a springy swell of its scale, on the unscaled clock.
class UIBtnClickPopOutAnim : public engine::Component {
 public:
  static constexpr float m_Amount = 0.25f;
  static constexpr float m_Duration = 0.75f;

  void OnClick();

 protected:
  void onCreate() override;

 private:
  engine::ClickBinding m_Click;
  engine::TweenId m_Punch;
  engine::Vector3 m_RestScale{1, 1, 1};
};

}  // namespace game
