#pragma once

#include "engine/core/Component.h"

namespace game {

// On the in-game help button: the button goes for good once the player no
// longer needs it (from the third territory on).
class TutoHelpBtn : public engine::Component {
 protected:
  void onStart() override { RemoveWhenNoLongerWanted(); }
  void onUpdate() override { RemoveWhenNoLongerWanted(); }

 private:
  void RemoveWhenNoLongerWanted();
};

}  // namespace game
