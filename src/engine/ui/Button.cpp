/*
 * Shows a button's state on an Image and answers a press with a sound and a short swell. State
 * changes and new looks or base values all end in showLook, which finds the image when first
 * needed and derives its colour and sprite from the base ones. Clicks take a separate path:
 * onActivated raises them to the listeners that ClickBinding adds and removes.
 */
#include "engine/ui/Button.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// The hook a world's buttons share, kept by the world.
struct PressSound {
  std::function<void()> play;
};

}  // namespace

// Replaces the sound for the whole world; an empty function silences it, as playPressSound checks
// before calling.
void Button::setPressSound(World& world, std::function<void()> sound) {
  PressSound* press = world.service<PressSound>();
  if (!press) press = &world.services().keep(std::make_unique<PressSound>());
  press->play = std::move(sound);
}

void Button::playPressSound(const World& world) {
  if (const PressSound* press = world.service<PressSound>(); press && press->play) press->play();
}

void Button::onCreate() { findTarget(); }

void Button::findTarget() {
  if (m_bTargetKnown) return;
  // Set before the search, so a button without an Image searches only once.
  m_bTargetKnown = true;
  if (!m_Target) m_Target = gameObject().getComponentInChildren<Image>();
  // What was set before the button came alive wins over the picture's own.
  if (Image* image = m_Target.get()) {
    if (!m_bBaseColourSet) m_BaseColour = image->color();
    if (!m_BaseSprite && image->sprite().valid()) m_BaseSprite = image->sprite();
  }
}

void Button::setLooks(ButtonLooks looks) {
  m_Looks = std::move(looks);
  showLook(state());
}

void Button::setBaseColour(Color colour) {
  m_BaseColour = colour;
  // Must come before showLook, whose first findTarget would otherwise overwrite the colour with
  // the image's own.
  m_bBaseColourSet = true;
  showLook(state());
}

void Button::setBaseSprite(Sprite sprite) {
  m_BaseSprite = std::move(sprite);
  showLook(state());
}

void Button::onStateChanged(SelectableState state) { showLook(state); }

void Button::showLook(SelectableState state) {
  findTarget();
  Image* image = m_Target.get();
  if (!image) return;
  const Color* tint = &m_Looks.normal;
  // A state without its own sprite falls back to the base one.
  const std::optional<Sprite>* sprite = &m_BaseSprite;
  switch (state) {
    case SelectableState::Normal: break;
    case SelectableState::Hovered:
      tint = &m_Looks.hovered;
      if (m_Looks.hoveredSprite) sprite = &m_Looks.hoveredSprite;
      break;
    case SelectableState::Pressed:
      tint = &m_Looks.pressed;
      if (m_Looks.pressedSprite) sprite = &m_Looks.pressedSprite;
      break;
    case SelectableState::Disabled:
      tint = &m_Looks.disabled;
      if (m_Looks.disabledSprite) sprite = &m_Looks.disabledSprite;
      break;
  }
  // Tints the base colour, not the image's current one, so that tints do not pile up from state to
  // state.
  image->setColor(tinted(m_BaseColour, *tint));
  if (*sprite) image->setSprite(**sprite);
}

void Button::onPressed() {
  if (m_bPlaysPressSound) playPressSound(world());
  punchScale();
}

void Button::onActivated() { m_OnClick.raise(); }

void Button::punchScale() {
  TweenSystem* tweens = world().service<TweenSystem>();
  if (!tweens || m_Punch.amount == 0) return;
  // Ends a punch still running first; otherwise its swollen scale would be taken as the rest
  // scale.
  restoreScale();
  m_RestScale = transform().localScale();
  const float push = m_Punch.amount;
  // Linear, because punchOffset already shapes the swing. From a rest scale of 1, an amount of 0.1
  // gives 1.075 a quarter of the way through and 0.99 at three quarters.
  m_PunchTween = engine::punchScale(*tweens, gameObject(), {push, push, 0},
                                    {.duration = m_Punch.seconds, .ease = Ease::Linear, .clock = TweenClock::Unscaled},
                                    {.vibrato = 1, .elasticity = 0.4f});
}

// A punch cut short leaves the button where it rests, not half swollen.
void Button::restoreScale() {
  TweenSystem* tweens = world().service<TweenSystem>();
  if (tweens && tweens->isPlaying(m_PunchTween)) tweens->stop(m_PunchTween);
  if (m_RestScale) transform().setLocalScale(*m_RestScale);
}

void Button::onDestroy() {
  if (TweenSystem* tweens = world().service<TweenSystem>()) tweens->stop(m_PunchTween);
}

void ClickBinding::bind(Button* button, std::function<void()> onClick) {
  // Drops the earlier listener first, so a binding holds at most one; binding to null just
  // unbinds.
  unbind();
  if (!button) return;
  m_Button = button;
  m_Listener = button->onClick().add(std::move(onClick));
}

void ClickBinding::unbind() {
  if (Button* button = m_Button.get()) button->onClick().remove(m_Listener);
  m_Button = nullptr;
}

}  // namespace engine
