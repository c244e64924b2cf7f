#pragma once

#include <string>

#include "game/modes/GMRun.h"

namespace game {

// The infinite run ("Infinite"): random territories and no end of its own;
// the player leaves from the pause menu or falls into the dead zone.
class GMInfiniteRun : public GMRun {
 public:
  static constexpr const char* kModeName = "Infinite";
  static constexpr const char* kStartPromptTerm = "Run/Enjoy";
  static constexpr float kFadeInSeconds = 0.5f;

  using GMRun::GMRun;

  std::string GetModeName() const override { return kModeName; }
  bool UsesRandomTerritories() const override { return true; }
  std::optional<EGameMode> RunKind() const override { return EGameMode::Infinite; }
  void PlayAgain() override;

 protected:
  void OnWaitingStart() override;
  void OnRunningStart() override;
};

}  // namespace game
