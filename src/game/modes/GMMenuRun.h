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
  // The menu comes in slower than a run.
  static constexpr float kFadeInSeconds = 2;

  using GMRun::GMRun;

  std::string GetModeName() const override { return kModeName; }
  bool KeepsFirstTerritory() const override { return true; }
  bool ListensToPlayerInput() const override { return false; }
  bool IsMenuRun() const override { return true; }

  // The run kind chosen in the menu; the tutorial first while it has not
  // been passed.
  static void PlayTimeRun();
  static void PlayTuto();

 protected:
  void OnWaitingStart() override;
  // The camera has reached the wolf: the menu's screens come.
  void OnRunningStart() override;
};

}  // namespace game
