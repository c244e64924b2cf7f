#include "game/ui/UIBtnClickPopOutAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIBtnClickPopOutAnim::onCreate() {
  m_RestScale = transform().localScale();
  m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); });
}

void UIBtnClickPopOutAnim::OnClick() {
  engine::Button::playPressSound(world());
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens) return;
  // A click during the last one's swell starts again from rest, so the
  // button never creeps bigger.
  tweens->stop(m_Punch);
  transform().setLocalScale(m_RestScale);
  m_Punch = engine::punchScale(*tweens, gameObject(), {m_Amount, m_Amount, m_Amount},
                               {.duration = m_Duration, .clock = engine::TweenClock::Unscaled});
}

}  // namespace game
