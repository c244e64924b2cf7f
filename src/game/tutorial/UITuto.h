#pragma once

#include "game/ui/UIGameMode.h"

namespace game {

// The tutorial scene's screens: while playing, the pause and help buttons
// over the world; paused, the world stops and blurs and the music fades out
// behind the card of tabs (the sound switches, and how to play) with home,
// restart and resume under it. They pause and go on as a run's do: the
// buttons, Escape, a controller's Start and B, and the window losing the
// focus; the pause button opens the first tab, named as the timed run's.
class UITuto : public UIGameMode {
 public:
  using Definition = UIGameMode::Definition;

  // The pause's tabs: the first one (the timed run's score, the tutorial's
  // sound switches) and how to play.
  static constexpr const char* kScoreTab = "Score";
  static constexpr const char* kHelpTab = UIGameMode::kTabHelp;

  explicit UITuto(Definition definition) : UIGameMode(std::move(definition)) {}

 protected:
  const char* PauseTabName() const override { return kScoreTab; }
};

}  // namespace game
