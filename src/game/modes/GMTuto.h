#pragma once

#include <string>

#include "game/modes/GMRun.h"

namespace game {

// The tutorial on its fixed course. It counts as the timed run in analytics
// ("Classic"); its screens decide when it is passed and leave the scene.
class GMTuto : public GMRun {
 public:
  static constexpr const char* kModeName = "Classic";
  static constexpr float kFadeInSeconds = 0.5f;

  using GMRun::GMRun;

  std::string GetModeName() const override { return kModeName; }
  // The fixed course is one territory.
  bool KeepsFirstTerritory() const override { return true; }
  std::optional<EGameMode> RunKind() const override { return EGameMode::Tutorial; }
  void PlayAgain() override;

  // Whether the player has passed the tutorial. The flag is the
  // application's (App): the tutorial's screens, below the modes, change it
  // there.
  static bool IsTutoCompleted(const engine::World& world);
  // The tutorial is passed: stored at once.
  static void TutoCompleted(const engine::World& world);
  static void MarkTutoHasNotDone(const engine::World& world);

 protected:
  void OnWaitingStart() override;
  void OnRunningStart() override;
  // Reached only when something calls GameOver().
  void OnOverStart() override;
};

}  // namespace game
