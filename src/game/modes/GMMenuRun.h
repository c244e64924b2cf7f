#pragma once

#include <string>

#include "game/modes/GMRun.h"

namespace game {

// The menu ("Menu"): the player's wolf runs by itself behind the menu
// screens, from the moment the slope is ready; touches never press it. The
// menu's buttons start the runs from here.
class GMMenuRun : public GMRun {
 public:
  static constexpr const char* kModeName = "Menu";
  // The scenery comes in from black while the screens fade in over it: the
  // menu is on screen and answers well within a second of its scene.
  static constexpr float kFadeInSeconds = 0.5f;

  using GMRun::GMRun;

  std::string GetModeName() const override { return kModeName; }
  bool KeepsFirstTerritory() const override { return true; }
  bool ListensToPlayerInput() const override { return false; }
  bool IsMenuRun() const override { return true; }

  // The run kind chosen in the menu; the tutorial first while it has not
  // been passed.
  static void PlayTimeRun(const engine::World& world);
  static void PlayTuto(const engine::World& world);

 protected:
  // The menu's screens come at once, over the camera's way down to the wolf.
  void OnWaitingStart() override;

 private:
  // After the first frame, when every part of the screens has started.
  engine::Routine ShowScreens();
};

}  // namespace game
