#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/brio/ai/brio_SimpleFSM.h"
#include "game/ui/UITab.h"
#include "game/ui/pages/UITransitionManager.h"

namespace game {

// The screens of a run without an end screen (the infinite run, the
// tutorial): playing, and paused with its tabs. The pause button, Escape, a
// controller's Start and the window losing the focus pause; the resume
// button, Escape again or Start resume. While the run is played the whole
// interface hides and shows again with H; any other screen (pause, the end
// of the run) brings it back, as it waits for an answer.
class UIGameMode : public UITransitionManager {
 public:
  struct Definition {
    engine::Ref<engine::Button> BtnPause;
    engine::Ref<engine::Button> BtnHelp;  // optional
    engine::Ref<engine::Button> BtnResume;
    engine::Ref<UITab> PauseTab;
  };

  static constexpr const char* kStatePlaying = "Playing";
  static constexpr const char* kStatePaused = "Paused";
  static constexpr const char* kTabSettings = "Settings";
  static constexpr const char* kTabHelp = "Help";
  // The timings of "Playing" and "Paused": show over 0.25 s after 0.25 s,
  // hide over 0.25 s at once.
  static constexpr float kPlayPauseShow = 0.25f;
  static constexpr float kPlayPauseShowDelay = 0.25f;
  static constexpr float kPlayPauseHide = 0.25f;

  explicit UIGameMode(Definition definition);

  void OnClickPause();
  void OnClickHelp();
  virtual void OnClickResume();

  bool bWantToPause() const { return m_bWantToPause; }
  const std::string& TabToOpen() const { return m_TabToOpen; }
  bool IsPlaying() const { return m_FSM.GetCurrentState() == &m_StatePlaying; }
  bool IsPaused() const { return m_FSM.GetCurrentState() == &m_StatePaused; }

 protected:
  // The tab the pause button opens: "Settings" here.
  virtual const char* PauseTabName() const { return kTabSettings; }

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;

  // The start-up: the states' handlers, then the playing state.
  virtual void StartUp();
  virtual void OnPlayingStart();
  virtual void OnPlayingUpdate();
  virtual void OnPlayingEnd();
  virtual void OnPausedStart();
  virtual void OnPausedUpdate();
  virtual void OnPausedEnd();

  // What Escape, a phone's back button and a controller's B do now.
  virtual void OnBack();

  Brio::AI::brio_SimpleFSM m_FSM;
  Brio::AI::brio_SimpleFSM::State m_StatePlaying;
  Brio::AI::brio_SimpleFSM::State m_StatePaused;

 private:
  void TogglePause();
  void ToggleInterfaceShown();
  void ShowInterface(bool bShown);

  Definition m_Definition;
  engine::ClickBinding m_PauseClick;
  engine::ClickBinding m_HelpClick;
  engine::ClickBinding m_ResumeClick;
  std::string m_TabToOpen;
  bool m_bWantToPause = false;
};

}  // namespace game
