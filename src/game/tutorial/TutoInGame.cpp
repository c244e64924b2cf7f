/*
 * Coaches the player during a run by slowing time and showing a press or release hint. Each frame
 * it reads the pawn's state, turns it into a wish, lets the hint timer settle the hint, then sets
 * the time scale from the wolf's speed. In the air, the wish comes from simulating the flight as
 * if the player pressed now and judging the slope where it lands. Once the coaching is over,
 * m_ShouldHideTuto stays set, the slow motion fades out in real time and the object destroys
 * itself.
 */
#include "game/tutorial/TutoInGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/Analytics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/WolfPress.h"

namespace game {
namespace {

constexpr engine::Color kGoodPathColor{0, 1, 0, 1};
constexpr engine::Color kBadPathColor{1, 0, 0, 1};

// An empty reference is skipped, so the parts of the definition switched through here may be left
// out.
void SetActive(const engine::Ref<engine::GameObject>& object, bool bActive) {
  if (engine::GameObject* target = object.get()) target->setActive(bActive);
}

// Works on a copy, so the definition's own colour keeps its alpha.
engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// The signed angle from one direction to another, in degrees,
// counter-clockwise positive.
float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
  // Neither vector needs unit length, as atan2 uses only the ratio and the signs: from (1, 0) to
  // (0, 2) gives 90, the other way round -90.
  return std::atan2(engine::Vector2::cross(from, to), engine::Vector2::dot(from, to)) * engine::kRadToDeg;
}

bool IsFingerDown(const engine::World& world) {
  const engine::InputSystem* input = world.service<engine::InputSystem>();
  return input && input->isPressed();
}

}  // namespace

TutoInGame::TutoInGame() : TutoInGame(Definition{}) {}

// The timer reads m_Definition because the parameter has already been moved from, so m_Definition
// must be declared before m_HintTimer.
TutoInGame::TutoInGame(Definition definition)
    : m_Definition(std::move(definition)), m_HintTimer(m_Definition.HintTimes) {}

// --- The stored flag ---

void TutoInGame::StoreInGameTutoPending(const engine::World& world, bool bPending) {
  App* app = App::Singleton(world);
  if (!app) return;
  app->Data().Tuto.bShowInGameTuto = bPending;
  // A player who quits now must find it so at the next launch.
  app->Save();
}

// --- Lifecycle ---

void TutoInGame::onCreate() { m_LineRenderer = getComponent<engine::LineRenderer>(); }

void TutoInGame::onStart() {
  if (!App::IsInGameTutoPending(world())) {
    gameObject().destroy();
    return;
  }
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) analytics->tutorialStart();
  SetActive(m_Definition.TutoCanvas, true);
  if (engine::Image* image = m_Definition.TutoImage.get()) {
    image->gameObject().setActive(true);
    // The object is active but its image is off, so nothing is drawn until ShowImage enables it.
    image->setEnabled(false);
  }
  IsLineRendererEnabled(false);
}

void TutoInGame::onDestroy() {
  // Leaving the scene in slow motion must not leave the next one slowed.
  engine().time().setTimeScale(1);
}

// --- Every frame ---

void TutoInGame::onUpdate() {
  const Game* game = Game::Instance(world());
  // Returning here also leaves the time scale alone for as long as the game is paused.
  if (game && game->bGamePaused()) return;
  ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  const engine::Rigidbody2D* body = player ? player->Rigidbody() : nullptr;
  if (!pawn || !body) return;

  StartWelcomePanelFade(*pawn);
  EndCoachingAtFeverOrFlatStretch(*player, *pawn);
  // Once the fade has ended, the rest of the frame must be skipped, or the line at the bottom
  // would set the time scale again.
  if (m_ShouldHideTuto && FadeOutSlowMotion()) return;

  float factor = SpeedFactor(body->velocity().length());
  const bool bFingerDown = IsFingerDown(world());
  // The timer gets real time, so the slow motion does not stretch the minimum time of a hint.
  const ETutoHint hint = m_HintTimer.Choose(WishFor(*player, *pawn, bFingerDown),
                                            static_cast<float>(engine().time().realtimeSinceStartup()));
  ShowHint(hint, bFingerDown, pawn->bOnGround());
  if (hint == ETutoHint::Release && bFingerDown && pawn->bOnGround()) factor *= kHoldingOnRiseSlowDown;
  // m_AlphaTutoTimeScale is the strength of the slow motion: with a factor of 0.4, a strength of 1
  // gives 0.4, 0.5 gives 0.7 and 0 gives normal speed.
  engine().time().setTimeScale(engine::lerp(1, factor, m_AlphaTutoTimeScale));
}

void TutoInGame::StartWelcomePanelFade(const ShuttlePawn& pawn) {
  if (m_WelcomePanelHiddenOrHiding || pawn.bImmobilized()) return;
  // Set before the panel is looked up, so the fade is tried once, even if there is no panel.
  m_WelcomePanelHiddenOrHiding = true;
  engine::OpacityGroup* panel = m_Definition.WelcomePanelCanvasGroup.get();
  if (!panel) return;
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens) {
    OnWelcomePanelHidden();
    return;
  }
  engine::fadeOpacity(*tweens, *panel, 0,
                      {.duration = kWelcomeFadeSeconds,
                       .ease = engine::Ease::InQuad,
                       .clock = engine::TweenClock::Unscaled,
                       .owner = this,
                       .onComplete = [this] { OnWelcomePanelHidden(); }});
}

void TutoInGame::OnWelcomePanelHidden() {
  if (engine::OpacityGroup* panel = m_Definition.WelcomePanelCanvasGroup.get()) panel->gameObject().destroy();
}

void TutoInGame::EndCoachingAtFeverOrFlatStretch(const ShuttlePlayerController& player, const ShuttlePawn& pawn) {
  // Runs its body once, as the flag it sets is tested first; this keeps the analytics event from
  // being sent each frame.
  if (m_ShouldHideTuto || !(player.bOnFlatChangingLevel() || pawn.bFeverActive())) return;
  m_ShouldHideTuto = true;
  engine::Log::info(kDoneLogLine);
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) analytics->tutorialComplete();
  // Stored now rather than after the fade, so leaving during the fade does not bring the coaching
  // back.
  StoreInGameTutoPending(world(), false);
}

bool TutoInGame::FadeOutSlowMotion() {
  // Unscaled time keeps the length of the fade independent of the slow motion it is removing.
  m_AlphaTutoTimeScale -= engine().time().unscaledDeltaTime() * kSlowMotionFadePerSecond;
  if (m_AlphaTutoTimeScale > 0) return false;
  m_AlphaTutoTimeScale = 0;
  engine().time().setTimeScale(1);
  gameObject().destroy();
  return true;
}

float TutoInGame::SpeedFactor(float speed) const {
  // The clamp keeps t between 0 and 1. The two speeds must differ, since their difference is the
  // divisor. With limits of 10 and 30, a speed of 20 gives t = 0.5, halfway between the two time
  // scales.
  const float v = std::clamp(speed, m_Definition.TimeScaleSpeedMin, m_Definition.TimeScaleSpeedMax);
  const float t = (v - m_Definition.TimeScaleSpeedMin) / (m_Definition.TimeScaleSpeedMax - m_Definition.TimeScaleSpeedMin);
  return engine::lerp(m_Definition.TimeScaleAtMinSpeed, m_Definition.TimeScaleAtMaxSpeed, t);
}

// --- The hint ---

TutoHintWish TutoInGame::WishFor(const ShuttlePlayerController& player, const ShuttlePawn& pawn, bool bFingerDown) {
  TutoHintWish wish{.bShouldHideTuto = m_ShouldHideTuto};
  const double now = engine().time().time();
  if (pawn.bOnGround()) {
    m_LastTimeGrounded = now;
    IsLineRendererEnabled(false);
    // Only a strict descent asks for a press; level ground counts as a rise.
    if (pawn.Reading().SlopeDirection.y < 0) {
      wish.bPressWanted = true;
    } else {
      wish.bHoldingOnRise = bFingerDown;
    }
  } else if (now - m_LastTimeGrounded > m_Definition.MinTimeSinceGroundedToShowPress) {
    // Just after take-off neither wish is set, so short hops do not run the simulation.
    wish.bPressWanted = PredictDive(player);
  }
  if (pawn.bImmobilized()) {
    // Waiting for the first touch: the hint says touch.
    wish.bPressWanted = true;
    wish.bHoldingOnRise = false;
  }
  return wish;
}

bool TutoInGame::PredictDive(const ShuttlePlayerController& player) {
  // Dereferenced unchecked: onUpdate has already returned if the player has no body.
  const engine::Rigidbody2D& body = *player.Rigidbody();
  // The force the player controller applies at each physics step while pressed.
  const engine::Vector2 press = PressForce(player.ForceOnPress(), engine::Time::kFixedDeltaTime);
  return SimulatePath(player.transform().position().xy(), body.velocity(), press,
                      {.Mass = body.mass(), .LinearDrag = body.linearDrag(), .GravityScale = body.gravityScale()});
}

void TutoInGame::ShowHint(ETutoHint hint, bool bFingerDown, bool bOnGround) {
  // Recorded before the image check, so Advice works even without an image.
  m_ShownHint = hint;
  if (!m_Definition.TutoImage.get()) return;
  switch (hint) {
    case ETutoHint::Release: {
      // Full strength while the player holds against the rise, faint otherwise.
      const bool bHolding = bFingerDown && bOnGround;
      ShowImage(m_Definition.ImageShouldRelease,
                bHolding ? m_Definition.ColorShouldRelease : WithAlpha(m_Definition.ColorShouldRelease, kFollowedHintAlpha), false);
      break;
    }
    case ETutoHint::Press:
      ShowImage(m_Definition.ImageShouldTouch,
                bFingerDown ? WithAlpha(m_Definition.ColorShouldTouch, kFollowedHintAlpha) : m_Definition.ColorShouldTouch, true);
      break;
    case ETutoHint::None:
      HideImage();
      break;
  }
}

void TutoInGame::ShowImage(const engine::Sprite& sprite, engine::Color color, bool bPressText) {
  // ShowHint has checked that the image exists; a new caller must do the same.
  engine::Image& image = *m_Definition.TutoImage.get();
  SetActive(m_Definition.TutoTextPressGoDown, bPressText);
  SetActive(m_Definition.TutoTextRelease, !bPressText);
  image.setColor(color);
  image.setSprite(sprite);
  image.setEnabled(true);
}

void TutoInGame::HideImage() {
  engine::Image& image = *m_Definition.TutoImage.get();
  if (!image.enabled()) return;
  image.setEnabled(false);
  SetActive(m_Definition.TutoTextPressGoDown, false);
  SetActive(m_Definition.TutoTextRelease, false);
}

ECoachingAdvice TutoInGame::Advice() const {
  if (m_ShouldHideTuto || !App::IsInGameTutoPending(world())) return ECoachingAdvice::None;
  // With no hint up, the advice is also to let go.
  return m_ShownHint == ETutoHint::Press ? ECoachingAdvice::Hold : ECoachingAdvice::LetGo;
}

// --- The flight prediction ---

bool TutoInGame::SimulatePath(engine::Vector2 start, engine::Vector2 velocity, engine::Vector2 force,
                              FlightBody body) {
  const engine::PhysicsSystem* physics = world().service<engine::PhysicsSystem>();
  if (!physics) return false;
  const float step = engine::Time::kFixedDeltaTime;
  // Displacements per physics step, as the physics integrates them.
  engine::Vector2 move = velocity * step;
  // Acceleration times step is a change of speed, and times step again a change of displacement
  // per step: 10 units/s² at a step of 0.02 s adds 0.004 units.
  const engine::Vector2 gravityStep = physics->gravity() * body.GravityScale * step * step;
  const engine::Vector2 forceStep = force / body.Mass * step * step;
  // The floor of 0 keeps a large drag from reversing the movement.
  const float damping = std::max(0.0f, 1 - step * body.LinearDrag);

  // One more than the segment count, for the starting point. The buffer is kept between calls and
  // reassigned only when the size changes.
  const std::size_t capacity = static_cast<std::size_t>(std::max(0, m_Definition.MaxSegmentCount)) + 1;
  if (m_Segments.size() != capacity) m_Segments.assign(capacity, {});
  m_Segments[0] = {start, 0};
  m_NumSegments = 1;
  engine::Vector2 position = start;
  int steps = 0;
  while (true) {
    const engine::Vector2 last = m_Segments[m_NumSegments - 1].xy();
    do {
      // Tested before a point is stored, so the index stays inside the buffer: with a maximum of
      // 3, the fourth point is the last. The step count covers the whole flight and ends one that
      // hardly moves. Either limit counts as a bad landing.
      if (m_NumSegments > m_Definition.MaxSegmentCount || ++steps > kMaxFlightSteps) {
        Draw(kBadPathColor);
        return false;
      }
      move = (move + gravityStep + forceStep) * damping;
      position += move;
    } while (engine::Vector2::distance(position, last) < m_Definition.SegmentLen);
    m_Segments[m_NumSegments++] = {position, 0};
    const engine::Vector2 travel = position - last;
    // Casts along the chord from the last stored point, so a slope crossed between two points is
    // still found.
    const std::optional<engine::RaycastHit> hit = physics->raycast(last, travel, travel.length(), "Slope");
    if (!hit) continue;
    m_Segments[m_NumSegments - 1] = {hit->point, 0};
    // Level ground, with its normal straight up, gives -45; a 45-degree descent to the right gives
    // 0 and a 60-degree one gives 15.
    const float angle = SignedAngle(hit->normal, engine::Vector2{1, 1}.normalized());
    const bool bGoodLanding = angle >= kGoodLandingAngleMin && angle <= kGoodLandingAngleMax;
    Draw(bGoodLanding ? kGoodPathColor : kBadPathColor);
    return bGoodLanding;
  }
}

bool TutoInGame::IsLineRendererEnabled() const {
  const engine::LineRenderer* line = m_LineRenderer.get();
  return line && line->enabled();
}

void TutoInGame::IsLineRendererEnabled(bool bEnabled) {
  if (engine::LineRenderer* line = m_LineRenderer.get()) line->setEnabled(bEnabled);
}

void TutoInGame::Draw(engine::Color color) {
  engine::LineRenderer* line = m_LineRenderer.get();
  if (!line || !line->enabled()) return;
  // Only the first m_NumSegments points belong to this flight; later ones may be left from a
  // longer one.
  line->setPositions(std::span<const engine::Vector3>(m_Segments.data(), static_cast<std::size_t>(m_NumSegments)));
  line->setStartColor(color);
  line->setEndColor(color);
}

}  // namespace game
