#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// A button's action: the tutorial scene. It answers the click of the button
// on its own object.
class UI_StartTuto : public engine::Component {
 public:
  void StartTuto();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::ClickBinding m_Click;
};

}  // namespace game
