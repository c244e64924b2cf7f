/*
 * Takes the help page through one cycle: Show fades it in, a touch fades it out, and the end of
 * each fade calls the step that pauses or unpauses the player. m_bUp spans the whole cycle, while
 * m_bShowing starts only when the fade in has ended.
 */
#include "game/tutorial/GUITutoPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "game/prompts/GUIPrompt.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void GUITutoPage::Show(std::string taunt) {
  engine::OpacityGroup* page = m_Definition.Page.get();
  // A call while the page is up is dropped together with its taunt, so the first taunt is kept.
  if (m_bUp || !page) return;
  m_bUp = true;
  m_Taunt = std::move(taunt);
  page->setAlpha(0);
  page->gameObject().setActive(true);
  Fade(1, kShowSeconds, &GUITutoPage::OnTutoPageShow);
}

void GUITutoPage::OnTutoPageShow() {
  if (ShuttlePlayerController* player = ShuttlePlayerController::Instance(world())) {
    player->Pause(EControllerPauseReason::TouchHelper);
  }
  m_bShowing = true;
}

void GUITutoPage::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (IsWaitingForTouch() && input && input->wasPressedThisFrame()) Fade(0, kHideSeconds, &GUITutoPage::OnTutoHidden);
}

bool GUITutoPage::IsWaitingForTouch() const {
  const engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  // m_bShowing stays true during the fade out, so it is the running tween that keeps a second
  // touch from starting another fade.
  return m_bShowing && !(tweens && tweens->isPlaying(m_Fade));
}

void GUITutoPage::OnTutoHidden() {
  m_bShowing = false;
  m_bUp = false;
  if (engine::OpacityGroup* page = m_Definition.Page.get()) page->gameObject().setActive(false);
  if (ShuttlePlayerController* player = ShuttlePlayerController::Instance(world())) {
    player->Unpause(EControllerPauseReason::TouchHelper);
  }
  if (GUIPrompt* prompt = GUIPrompt::Instance(world()); prompt && !m_Taunt.empty()) {
    prompt->PrintMessage(m_Taunt, EGUIPromptPriotity::High, engine::Color::white(), EGUIPromptType::CenterScreen);
  }
}

ECoachingAdvice GUITutoPage::Advice() const {
  return IsWaitingForTouch() ? ECoachingAdvice::Tap : ECoachingAdvice::None;
}

void GUITutoPage::Fade(float alpha, float seconds, void (GUITutoPage::*whenDone)()) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  engine::OpacityGroup* page = m_Definition.Page.get();
  // With nothing to animate, the end step runs at once, so a pause still gets its unpause and
  // m_bUp is still cleared.
  if (!tweens || !page) {
    (this->*whenDone)();
    return;
  }
  m_Fade = engine::fadeOpacity(*tweens, *page, alpha,
                               {.duration = seconds,
                                .ease = engine::Ease::OutQuad,
                                .clock = engine::TweenClock::Unscaled,
                                .owner = this,
                                .onComplete = [this, whenDone] { (this->*whenDone)(); }});
}

}  // namespace game
