/*
 * Runs a wolf of the pack along its own hills at a set speed, turns it along the slope, fades it
 * near the main hills' rim, and lets it sink out of sight or rise again. The root follows the
 * ground, while hiding and showing change only the pawn's local height, so the two motions add up
 * without disturbing each other. m_PawnLocalY is the height both the tween and the immediate
 * placing work on. Receivers in the world are told when the wolf starts and when it is destroyed.
 */
#include "game/runner/ShuttleAIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Game.h"
#include "game/runner/ShuttlePawn.h"
#include "game/terrain/Slope.h"
#include "game/view/ScreenBounds.h"

namespace game {
namespace {

// Searches the world at each call, so receivers need not register; with none, nothing happens.
template <class Visit>
void TellThePack(engine::World& world, Visit visit) {
  for (OnAIWolfReceiver* pack : world.findComponents<OnAIWolfReceiver>()) visit(*pack);
}

}  // namespace

void ShuttleAIController::onStart() {
  ShuttleController::onStart();
  TellThePack(world(), [this](OnAIWolfReceiver& pack) { pack.OnAIWolfStart(*this); });
  // The pawn's resting height, read once. Hides and shows aim at targets measured from it, so
  // hiding twice does not sink the wolf twice as deep.
  if (const ShuttlePawn* pawn = Pawn()) m_PawnInitialLocalY = pawn->GetTransform().localPosition().y;
  m_PawnLocalY = m_PawnInitialLocalY;
}

void ShuttleAIController::onDestroy() {
  TellThePack(world(), [this](OnAIWolfReceiver& pack) { pack.OnAIWolfDestroyed(*this); });
}

void ShuttleAIController::onUpdate() {
  // x holds the screen's left edge and y its right edge, both in world units.
  const engine::Vector2 screen = CurrentScreenBoundsX(world());
  const float x = transform().position().x;
  if (screen.x > x + kDistanceBehindToDestroy) gameObject().destroy();
  ShuttlePawn* pawn = Pawn();
  if (!pawn) return;
  if (!pawn->bImmobilized()) {
    // Taking the measured height away brings the root back to the ground: a height of 0.3 lowers
    // it by 0.3, one of -0.2 raises it by 0.2.
    transform().translate({m_Definition.Speed * engine().time().deltaTime(), -pawn->Reading().Height, 0});
  }
  // Read again after the move, so that the screen test uses the place where the wolf now stands.
  const float now = transform().position().x;
  const bool bOnScreen = now > screen.x - kOnScreenMargin && now < screen.y + kOnScreenMargin;
  if (bOnScreen) {
    OnSetOrientation();
    FadeNearTheMainHills();
    if (Game* game = Game::Instance(world())) game->TimeLastOnScreenAI(static_cast<float>(engine().time().time()));
  }
  // Off screen the pawn neither measures nor animates.
  pawn->setEnabled(bOnScreen);
}

void ShuttleAIController::OnSetOrientation() {
  ShuttlePawn* pawn = Pawn();
  if (!pawn) return;
  const engine::Vector2 d = pawn->Reading().SlopeDirection;
  const float target = std::atan2(d.y, d.x) * engine::kRadToDeg;
  engine::Transform& body = pawn->GetTransform();
  const float current = body.rotation();
  // Turns half of what remains, by the shorter way round, so that bends in the slope are smoothed.
  // From 350 degrees to a target of 10 the remainder is 20, not -340, and the body goes to 360.
  body.setRotation(current + std::remainder(target - current, 360.0f) / 2);
}

void ShuttleAIController::FadeNearTheMainHills() {
  const ShuttlePawn* pawn = Pawn();
  engine::SpriteRenderer* body = pawn ? pawn->spriteRenderer() : nullptr;
  const Slope* main = Slope::InstanceMainSlope(world());
  if (!body || !main || !main->bReady()) return;
  // The root rides on its own hills' line, where the paws are.
  const engine::Vector3 paws = transform().position();
  const engine::Vector3 origin = main->transform().position();
  float height = 0;
  engine::Vector2 direction;
  // The slope works relative to its own origin, so x is made local here and the origin's height is
  // added back below. Where the slope gives no height, the wolf keeps the alpha it had.
  if (!main->GetSlopeHeightDirection(paws.x - origin.x, m_MainSlopeKeypoint, height, direction)) return;
  const float clearance = paws.y - (origin.y + height);
  engine::Color color = body->color();
  // Alpha rises in a straight line between the two clearances: 0 at the hidden one or lower, 0.5
  // halfway, 1 at the shown one or higher.
  color.a = std::clamp((clearance - kRimClearanceHidden) / (kRimClearanceShown - kRimClearanceHidden), 0.0f, 1.0f);
  body->setColor(color);
}

// --- Sinking and rising ---

float ShuttleAIController::HideWolf(bool isImmediate) {
  const float target = m_PawnInitialLocalY - kHiddenDepth;
  if (isImmediate) {
    // The pawn is placed first and its sprite switched off after, with 0 returned because there is
    // nothing to wait for.
    PlacePawnAtOnce(target);
    OnHidden();
    return 0;
  }
  TweenPawnTo(target, kHideSeconds, engine::Ease::InQuad, 0, false);
  return kHideSeconds;
}

float ShuttleAIController::ShowWolf(bool isImmediate, float delay) {
  if (isImmediate) {
    PlacePawnAtOnce(m_PawnInitialLocalY);
    OnShowStart();
    return 0;
  }
  TweenPawnTo(m_PawnInitialLocalY, kShowSeconds, engine::Ease::OutQuad, delay, true);
  // The delay is part of the result, so a caller can wait for the whole rise: a delay of 2 gives 2
  // plus kShowSeconds.
  return delay + kShowSeconds;
}

void ShuttleAIController::PlacePawnAtOnce(float localY) {
  // A tween still running would write its own height at its next step and undo this placing.
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_HideShowTween);
  m_PawnLocalY = localY;
  OnHideShowUpdate();
}

void ShuttleAIController::TweenPawnTo(float target, float seconds, engine::Ease ease, float delay, bool bShowing) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens) return;
  // One tween at a time: two would both write m_PawnLocalY and pull the pawn between their
  // targets.
  tweens->stop(m_HideShowTween);
  // From wherever the wolf stands now: a second hide goes on from there.
  const float from = m_PawnLocalY;
  // Copied into the mutable step function, so each tween has its own flag and OnShowStart runs
  // once, at its first step and not at the call that plays it.
  bool bStarted = false;
  m_HideShowTween = tweens->play({
      .duration = seconds,
      .delay = delay,
      .ease = ease,
      .owner = this,
      .onStep =
          [this, from, target, bShowing, bStarted](float progress) mutable {
            if (!bStarted && bShowing) OnShowStart();
            bStarted = true;
            m_PawnLocalY = engine::lerp(from, target, progress);
            OnHideShowUpdate();
          },
      .onComplete = [this, bShowing] {
        // The sprite goes off only when the sinking is complete, so the wolf is seen going down; a
        // show switches it on at the start instead.
        if (!bShowing) OnHidden();
      },
  });
}

void ShuttleAIController::OnHideShowUpdate() {
  ShuttlePawn* pawn = Pawn();
  if (!pawn) return;
  engine::Transform& body = pawn->GetTransform();
  // The whole position is read and written back so that x and z stay as they are.
  engine::Vector3 position = body.localPosition();
  position.y = m_PawnLocalY;
  body.setLocalPosition(position);
}

void ShuttleAIController::OnHidden() { ShowBody(false); }

void ShuttleAIController::OnShowStart() {
  ShowBody(true);
  // The hills may have changed colour while the wolf was away.
  ShuttlePawn* pawn = Pawn();
  const Slope* slope = pawn ? pawn->Slope() : nullptr;
  if (slope && slope->GetSlopeParams().m_SharedMaterial) {
    pawn->UpdatePawnsOnSlopeChange(slope->GetSlopeParams().m_SharedMaterial->color());
  }
}

// Switches only the sprite renderer, not the pawn, so a hidden wolf on screen goes on measuring
// the ground and following its hills.
void ShuttleAIController::ShowBody(bool bShow) {
  const ShuttlePawn* pawn = Pawn();
  if (engine::SpriteRenderer* body = pawn ? pawn->spriteRenderer() : nullptr) body->setEnabled(bShow);
}

}  // namespace game
