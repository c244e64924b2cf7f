/*
 * Fades the object's graphics, collected at creation, with one tween over a shared alpha. Show
 * switches the object on before its fade begins, while Hide switches it off only after its own has
 * ended. Without a tween service, or when a hide has no duration, the end state is set at once.
 */
#include "game/ui/pages/UIFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// The index takes the upper 32 bits and the generation is or-ed in below: index 2, generation 5
// gives 0x200000005.
std::uint64_t keyOf(const engine::Component& component) {
  return static_cast<std::uint64_t>(component.id().index) << 32 | component.id().generation;
}

}  // namespace

UIFader::UIFader(Definition definition) : UITransition(definition.Transition), m_Definition(std::move(definition)) {}

void UIFader::onCreate() {
  SetUp();
  std::vector<engine::Graphic*> graphics;
  gameObject().collectComponentsInChildren(graphics);
  for (engine::Graphic* graphic : graphics) {
    m_Graphics.push_back(graphic);
    m_LookupAlpha[keyOf(*graphic)] = graphic->color().a;
  }
  // Not while the first Show() is what brought the object to life.
  if (m_Definition.bHideBeforeStart && !m_bShowing) gameObject().setActive(false);
}

void UIFader::onDestroy() {
  // The tween's callbacks hold this component's address, so the tween must not outlive it.
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_Fade);
}

void UIFader::OnAlphaUpdate(float alpha) {
  for (const auto& held : m_Graphics) {
    engine::Graphic* graphic = held.get();
    if (!graphic) continue;
    engine::Color colour = graphic->color();
    // A graphic recorded at 0.6 follows the fade up to there and then stays: alpha 0.3 gives 0.3,
    // alpha 0.9 gives 0.6.
    colour.a = std::min(alpha, m_LookupAlpha[keyOf(*graphic)]);
    graphic->setColor(colour);
  }
}

void UIFader::Show() {
  // Must come before setActive, since onCreate reads it if that call is what creates the
  // component.
  m_bShowing = true;
  gameObject().setActive(true);
  OnAlphaUpdate(0);
  Fade(0, 1, false);
}

void UIFader::Hide() {
  if (Duration() <= 0) {
    // A show still under way would go on raising the alpha after this hide.
    if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_Fade);
    OnAlphaUpdate(0);
    OnHidden();
    return;
  }
  OnAlphaUpdate(1);
  Fade(1, 0, true);
}

void UIFader::OnHidden() { gameObject().setActive(false); }

// One fade at a time: a hide still under way must not switch off an object
// that was shown again since.
void UIFader::Fade(float from, float to, bool bThenHide) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens) {
    OnAlphaUpdate(to);
    if (bThenHide) OnHidden();
    return;
  }
  tweens->stop(m_Fade);
  engine::TweenDef def{.duration = Duration(), .ease = engine::Ease::InQuad, .clock = engine::TweenClock::Unscaled,
                       .owner = this};
  if (bThenHide) def.onComplete = [this] { OnHidden(); };
  m_Fade = engine::tweenValue<float>(*tweens, from, to, [this](const float& alpha) { OnAlphaUpdate(alpha); },
                                     std::move(def));
}

}  // namespace game
