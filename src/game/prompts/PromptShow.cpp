/*
 * Runs one pooled prompt through its show. SetPrompt gives it text, colour and type; Play then
 * counts it with the prompt service and starts a tween that feeds elapsed seconds to ShowAt. When
 * the tween ends, OnShown uncounts the prompt and hands it back to its bank. SetPrompt comes
 * before Play, because the type picks the counter.
 */
#include "game/prompts/PromptShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PoolObjectBank.h"
#include "game/prompts/GUIPrompt.h"

namespace game {

int* PromptShow::Counter() const {
  GUIPrompt* prompts = GUIPrompt::Instance(world());
  return prompts ? prompts->ShowingCounterOf(m_eGUIPromptType) : nullptr;
}

void PromptShow::onCreate() {
  m_Text = gameObject().getComponentInChildren<engine::Label>();
  m_Opacity = getComponent<engine::OpacityGroup>();
  m_Rect = getComponent<engine::RectTransform>();
}

void PromptShow::SetPrompt(const std::string& msg, engine::Color color, EGUIPromptType eGuiPromptType) {
  if (engine::Label* text = m_Text.get()) {
    text->setText(msg);
    text->setColor(color);
  }
  m_eGUIPromptType = eGuiPromptType;
}

void PromptShow::Play() {
  StopShow();
  // Takes the opening pose at once, so that a reused prompt does not keep the last pose of its
  // previous show until the tween first steps.
  ShowAt(0);
  if (engine::Label* text = m_Text.get()) text->setEnabled(true);
  // Counted before the tween system is looked up, so that OnShown's decrement is matched on the
  // early return too.
  if (int* counter = Counter()) ++*counter;

  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens) {
    engine::Log::error("[Prompt] there is no tween system to play the \"Show\" animation; the prompt ends at once");
    OnShown();
    return;
  }
  const float total = m_Animation.TotalSeconds();
  // Linear, because ShowAt needs plain elapsed seconds and eases each phase itself.
  m_Show = tweens->play({
      .duration = total,
      .ease = engine::Ease::Linear,
      .clock = engine::TweenClock::Unscaled,
      .owner = this,
      .onStep = [this, total](float progress) { ShowAt(progress * total); },
      .onComplete = [this] { OnShown(); },
  });
}

void PromptShow::OnShown() {
  if (int* counter = Counter()) --*counter;
  if (PoolObjectBank* bank = PoolObjectBankOwner()) bank->MoveToPool(*this);
}

void PromptShow::ShowAt(float seconds) {
  const ShowAnimation& show = m_Animation;
  const float scaleIn = show.ScaleInSeconds > 0 ? engine::clamp01(seconds / show.ScaleInSeconds) : 1.0f;
  const float fadeOutStart = show.ScaleInSeconds + show.HoldSeconds;
  // With the default times the fade starts at 0.25 + 1.1 = 1.35 s; at 1.55 s it is half way, which
  // InQuad turns into 0.25, leaving an alpha of 0.75. A zero duration switches straight to faded
  // instead of dividing by zero.
  const float fadeOut = show.FadeOutSeconds > 0 ? engine::clamp01((seconds - fadeOutStart) / show.FadeOutSeconds)
                                                 : (seconds >= fadeOutStart ? 1.0f : 0.0f);

  const float scale = engine::lerp(show.StartScale, 1.0f, engine::evaluateEase(engine::Ease::OutBack, scaleIn));
  transform().setLocalScale({scale, scale, 1});
  if (engine::OpacityGroup* opacity = m_Opacity.get()) {
    opacity->setAlpha(engine::evaluateEase(engine::Ease::OutQuad, scaleIn) *
                      (1.0f - engine::evaluateEase(engine::Ease::InQuad, fadeOut)));
  }
  if (engine::RectTransform* rect = m_Rect.get(); rect && show.RiseDistance != 0) {
    const float total = show.TotalSeconds();
    const float rise = show.RiseDistance * engine::evaluateEase(engine::Ease::OutCubic, total > 0 ? seconds / total : 1);
    // Equal offsets on both corners move the stretched rectangle without resizing it.
    rect->setOffsets({0, rise}, {0, rise});
  }
}

void PromptShow::StopShow() {
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_Show);
  m_Show = {};
}

void PromptShow::OnCreatedByPool() {
  PoolObjectBank* bank = PoolObjectBankOwner();
  if (!bank) return;
  // Laid over the bank's rectangle, which places the prompts of its kind.
  gameObject().setParent(&bank->gameObject());
  if (auto* rect = getComponent<engine::RectTransform>()) rect->stretchOverParent();
  transform().setLocalPosition({});
  transform().setLocalScale({1, 1, 1});
}

void PromptShow::OnMoveToPool() {
  StopShow();
  // Play enables the label again.
  if (engine::Label* text = m_Text.get()) text->setEnabled(false);
}

}  // namespace game
