#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/brio/ai/brio_SimpleFSM.h"
#include "game/ui/UITransitionManager.h"

namespace engine {
class TabStrip;
}

namespace game {

// The tutorial scene's screens: while playing, a pause button and a help
// button over the world; paused, the world stops and blurs and the music
// fades out behind a card of tabs (the sound switches, and how to play) with
// a resume button. The two screens are the two states of a small state
// machine; the pause and help buttons ask for the pause (each opening its own
// tab), the resume button asks for the game again.
class UITuto : public UITransitionManager {
 public:
  struct Definition {
    engine::Ref<engine::Button> BtnPause;
    engine::Ref<engine::Button> BtnHelp;  // may be absent
    engine::Ref<engine::TabStrip> PauseTab;
    engine::Ref<engine::Button> BtnResume;
  };

  static constexpr const char* kPlayingState = "Playing";
  static constexpr const char* kPausedState = "Paused";
  // The pause's tabs: the first one (the timed run's score, the tutorial's
  // sound switches) and how to play.
  static constexpr const char* kScoreTab = "Score";
  static constexpr const char* kHelpTab = "Help";
  // Each screen shows over this long after as long a wait, and hides over
  // this long at once.
  static constexpr float kTransitionSeconds = 0.25f;
  static constexpr float kMusicFadeOffSeconds = 1;

  explicit UITuto(Definition definition);

  void OnClickPause();
  void OnClickHelp();
  void OnClickResume();
  // The tutorial's run has started; the screens have nothing to change.
  void OnPlayerStartPlaying() {}

  bool bWantToPause() const { return m_bWantToPause; }
  bool IsPaused() const { return m_FSM.GetCurrentState() == &m_StatePaused; }

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  using State = Brio::AI::brio_SimpleFSM::State;

  void StartPlaying();
  void UpdatePlaying();
  void EndPlaying();
  void StartPaused();
  void UpdatePaused();
  void EndPaused();
  void ShowScreen(const char* state);

  Definition m_Definition;
  engine::ClickBinding m_PauseClick;
  engine::ClickBinding m_HelpClick;
  engine::ClickBinding m_ResumeClick;

  bool m_bWantToPause = false;
  std::string m_TabToOpen;
  Brio::AI::brio_SimpleFSM m_FSM;
  State m_StatePlaying;
  State m_StatePaused;
};

}  // namespace game
