#pragma once

#include <string>

#include "game/modes/GMRun.h"

namespace game {

// The timed run ("Classic"): a minute on the clock, more at each new
// territory, and the run ends once the time is up and the wolf is back on the
// ground, never in the middle of a territory change.
class GMTimeRun : public GMRun {
 public:
  struct Definition {
    GMRun::Definition Run;
    float InitialGameTime = 60;  // seconds of a run, and the most the clock ever shows
  };

  static constexpr const char* kModeName = "Classic";
  // The start prompt, shown unless the coached first run is on.
  static constexpr const char* kStartPromptTerm = "Run/CanYouReachT10";
  static constexpr float kFadeInSeconds = 0.5f;

  explicit GMTimeRun(Definition definition);

  std::string GetModeName() const override { return kModeName; }
  bool CountsObjectives() const override { return true; }
  bool IsTimed() const override { return true; }
  std::optional<EGameMode> RunKind() const override { return EGameMode::Classic; }
  // Goals all done move the player up first.
  void PlayAgain() override;

  // Seconds left. Below 0 while the wolf finishes its last jump.
  float GameTimeLeft() const override { return m_GameTimeLeft; }
  // Kept within [0, InitialGameTime].
  void GameTimeLeft(float seconds) override;
  float InitialGameTime() const { return m_InitialGameTime; }
  // 0 at the start of a run, 1 when the time is up, above 1 after.
  float GetPercentGameCompletion() const override { return 1 - m_GameTimeLeft / m_InitialGameTime; }

 protected:
  void OnWaitingStart() override;
  void OnRunningStart() override;
  void OnRunningUpdate() override;
  void OnRunningEnd() override;
  void OnOverStart() override;

 private:
  void SendStartEvent();
  bool IsRunOver() const;
  // The finished run reaches the disk before its end screens show, so that a
  // crash on them loses nothing of it: the best score, the runs counted, the
  // time played.
  void KeepFinishedRun();

  float m_InitialGameTime;
  float m_GameTimeLeft = -1;
};

}  // namespace game
