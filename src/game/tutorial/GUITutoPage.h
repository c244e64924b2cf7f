#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/runner/ICoachingScreen.h"

namespace engine {
class OpacityGroup;
}

namespace game {

// The tutorial's help page: how to play, in three pictures. While it is up
// the player's wolf waits (TouchHelper); a touch anywhere puts it away, and
// then a taunt line sends the player back into the run.
class GUITutoPage : public engine::Component, public ICoachingScreen {
 public:
  struct Definition {
    engine::Ref<engine::OpacityGroup> Page;  // the page, hidden until shown
  };

  // The page's show and hide animations, on the real-time clock.
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.25f;

  explicit GUITutoPage(Definition definition) : m_Definition(definition) {}

  // Shows the page; the taunt (already in the player's language) follows its hiding.
  void Show(std::string taunt);
  // The show animation has ended: the wolf waits.
  void OnTutoPageShow();
  // The hide animation has ended: the wolf goes on, and the taunt shows.
  void OnTutoHidden();

  bool bShowing() const { return m_bShowing; }
  // The page waits for a touch to go away.
  ECoachingAdvice Advice() const override;

 protected:
  void onUpdate() override;

 private:
  // Up, and not on its way out.
  bool IsWaitingForTouch() const;
  void Fade(float alpha, float seconds, void (GUITutoPage::*whenDone)());

  Definition m_Definition;
  bool m_bShowing = false;
  // Between Show and the end of the hide animation.
  bool m_bUp = false;
  engine::TweenId m_Fade;
  std::string m_Taunt;
};

}  // namespace game
