#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// On a button that replays the coached first run: the next timed run is
// coached again, and it follows after the usual fade.
class UIBtnResetTuto : public engine::Component {
 public:
  void OnClick();

 protected:
  void onStart() override;

 private:
  engine::ClickBinding m_Click;
};

}  // namespace game
