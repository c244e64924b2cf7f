/*
 * Turns one slope measurement a frame into the wolf's ground state, and that state into jumps,
 * strikes, fevers and crashes. ComputeHeight reads the slope, lets the flat stretch adjust the
 * reading, then UpdateGroundState compares the height with the ground limit and sends the take-off
 * and landing events. Those events go to the wolf's root and come back to this pawn's own
 * OnGroundStart and OnGroundStop, where a landing may become a crash. Positions are the root's,
 * and the movement between frames feeds the animation and the tally.
 */
#include "game/runner/ShuttlePawn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/App.h"
#include "game/common/GameUtils.h"
#include "game/flow/Game.h"
#include "game/prompts/PromptMessages.h"
#include "game/runner/EffectManager.h"
#include "game/runner/RunRewards.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/WolfLook.h"
#include "game/runner/WolvesOnSlope.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

bool IsOnFlatChangingLevel(const engine::World& world) {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  return player && player->bOnFlatChangingLevel();
}

}  // namespace

ShuttlePawn::ShuttlePawn() : ShuttlePawn(Definition{}) {}

// The members after m_Definition read from it and not from the parameter, which has been moved
// from. This relies on m_Definition being declared first in the class, since members are
// initialised in declaration order.
ShuttlePawn::ShuttlePawn(Definition definition)
    : m_Definition(std::move(definition)),
      m_bImmobilized(m_Definition.bImmobilized),
      m_Strike(m_Definition.NbJumpBeforeFever) {}

// --- Lifecycle ---

void ShuttlePawn::onCreate() {
  m_Rigidbody = Root().getComponent<engine::Rigidbody2D>();
  // Starts from where the root stands, so that the first frame's movement is not measured from the
  // world's origin.
  m_LastPosition = GetTransformParent().position();
}

void ShuttlePawn::onStart() {
  m_SpriteRenderer = gameObject().getComponentInChildren<engine::SpriteRenderer>();
  m_WolfAnimator = gameObject().getComponentInChildren<engine::Animator>();
}

void ShuttlePawn::onDestroy() {
  LeaveSlope();
}

void ShuttlePawn::onUpdate() {
  // Measured first, because resting the animation depends on the ground state this call brings up
  // to date.
  ComputeHeight();
  const float deltaTime = engine().time().deltaTime();
  if (m_bImmobilized) {
    // Renewed on every held frame, so that a body woken in between is put back to sleep.
    if (engine::Rigidbody2D* body = Body()) body->sleep();
    AnimateResting(deltaTime);
  } else {
    // From the movement of the frame before: the animation follows the wolf
    // without a lag of its own.
    AnimateRunning(deltaTime);
    CountRunningTime(deltaTime);
  }
  const engine::Vector3 position = GetTransformParent().position();
  // Kept up to date even while the wolf is held, so that anything that moved it meanwhile does not
  // appear as one great step on release.
  m_DeltaPosition = position - m_LastPosition;
  m_LastPosition = position;
  if (!m_bImmobilized) CountMovement();
}

void ShuttlePawn::AnimateRunning(float deltaTime) {
  engine::Animator* animator = WolfAnimator();
  if (!animator || deltaTime <= 0) return;
  // Turns the frame's step into units per second: 0.2 units in 0.02 seconds gives 10 with a
  // multiplier of 1. The check above keeps a zero-length frame from dividing by zero.
  const float speed = m_DeltaPosition.xy().length() / deltaTime * m_Definition.SpeedAnimMultiplier;
  animator->setFloat(WolfAnimatorParameter::Speed, std::max(0.0f, speed));
  animator->setFloat(WolfAnimatorParameter::SpeedY, std::clamp(m_DeltaPosition.y, -1.0f, 1.0f));
}

void ShuttlePawn::AnimateResting(float deltaTime) {
  engine::Animator* animator = WolfAnimator();
  // A wolf held in mid-air keeps its last animation values; they fall to rest only if it is on the
  // ground.
  if (!animator || !m_bOnGround) return;
  animator->setFloat(WolfAnimatorParameter::Speed, 0, m_Definition.AnimatorRestDampTime, deltaTime);
  animator->setFloat(WolfAnimatorParameter::SpeedY, 0, m_Definition.AnimatorRestDampTime, deltaTime);
}

void ShuttlePawn::CountRunningTime(float deltaTime) {
  m_Tally.Ran(deltaTime, bFeverActive());
  if (bFeverActive()) TellObjectives(ERunMoment::FeverTime);
}

void ShuttlePawn::CountMovement() {
  if (Game::IsListeningToPlayerInput(world())) m_Tally.Moved(m_DeltaPosition.x, GetTransformParent().position().y);
}

engine::GameObject& ShuttlePawn::Root() const {
  // A pawn without a parent serves as its own root, so the callers never have to deal with a
  // missing one.
  engine::GameObject* parent = gameObject().parent();
  return parent ? *parent : gameObject();
}

engine::Transform& ShuttlePawn::GetTransformParent() const { return Root().transform(); }

engine::Rigidbody2D* ShuttlePawn::Body() const { return m_Rigidbody.get(); }

engine::SpriteRenderer* ShuttlePawn::spriteRenderer() const { return m_SpriteRenderer.get(); }

engine::Animator* ShuttlePawn::WolfAnimator() const { return m_WolfAnimator.get(); }

bool ShuttlePawn::IsPlayerControlled() const {
  const ShuttleController* controller = m_Definition.Controller.get();
  return controller && controller == ShuttlePlayerController::Instance(world());
}

// --- The slope ---

game::Slope* ShuttlePawn::Slope() const { return m_Slope.get(); }

void ShuttlePawn::Slope(game::Slope* slope) {
  // Must come before m_Slope changes, because LeaveSlope uses it to find the slope being left. A
  // null slope just takes the wolf off its present one.
  LeaveSlope();
  m_Slope = slope;
  if (slope) WolvesOnSlope::Of(*slope).Add(*this);
}

void ShuttlePawn::OnSentOnBackgroundSlope(engine::GameObject& slope) { Slope(slope.getComponent<game::Slope>()); }

void ShuttlePawn::LeaveSlope() {
  game::Slope* slope = m_Slope.get();
  if (WolvesOnSlope* wolves = slope ? slope->getComponent<WolvesOnSlope>() : nullptr) wolves->Remove(*this);
}

void ShuttlePawn::UpdatePawnsOnSlopeChange(engine::Color color) {
  const game::Slope* slope = m_Slope.get();
  if (!slope) return;
  engine::Transform& root = GetTransformParent();
  const engine::Vector3 scale = root.localScale();
  // Width and height follow the slope while the root's own z scale is kept; below, only the z of
  // the position changes.
  root.setLocalScale({slope->ScaleAIWolf(), slope->ScaleAIWolf(), scale.z});
  engine::Vector3 position = root.position();
  position.z = slope->transform().position().z;
  root.setPosition(position);

  std::vector<engine::Renderer*> renderers;
  Root().collectComponentsInChildren(renderers);
  for (engine::Renderer* renderer : renderers) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) sprite->setColor(color);
    if (auto* particles = dynamic_cast<engine::ParticleEmitter*>(renderer)) particles->setStartColor(color);
    // Applies to every renderer collected, including those that are neither sprites nor particles
    // and so took no colour.
    slope->SetSortingOrder(*renderer);
  }
}

void ShuttlePawn::ResetDeltaPosition() {
  m_DeltaPosition = {};
  m_LastPosition = GetTransformParent().position();
}

// --- Measuring ---

void ShuttlePawn::ComputeHeight() {
  game::Slope* slope = m_Slope.get();
  if (!slope) return;
  // Taken from the last reading before it is overwritten. Level ground counts as down, so going
  // from a y of 0 to 0.1 is already a valley bottom.
  m_bSlopeWasDown = m_Reading.SlopeDirection.y <= 0;
  m_Reading = ReadSlope(*slope, GetTransformParent().position(), m_Reading);
  // Has to run before the ground state is decided: a glide replaces the measured height with
  // HeightOnFlat, 1.01 by default, which is under the 1.5 limit and so keeps the wolf grounded.
  if (IsPlayerControlled()) HandleFlatStretch();
  UpdateGroundState();
}

void ShuttlePawn::UpdateGroundState() {
  engine::GameObject& wolf = Root();
  // Strictly above: at exactly 1.5, with the default limit, the wolf still touches the ground.
  const bool bAboveGround = m_Reading.Height > m_Definition.GroundHeight;
  if (m_bOnGround && bAboveGround) {
    TakeOff();
  } else if (m_bOnGround) {
    // The bottom of a valley passed on the ground, while a strike runs.
    if (m_bSlopeWasDown && m_Reading.SlopeDirection.y > 0 && m_Strike.NbSuccessiveJump() > 0) {
      engine::sendEvent(wolf, &OnAboutToSweepReceiver::OnAboutToSweep, *this);
    }
  } else if (!bAboveGround) {
    // Set before the event, so that a receiver asking bOnGround() gets the new state.
    m_bOnGround = true;
    engine::sendEvent(wolf, &OnGroundStartReceiver::OnGroundStart);
  }
}

void ShuttlePawn::TakeOff() {
  m_bOnGround = false;
  engine::sendEvent(Root(), &OnGroundStopReceiver::OnGroundStop);
  const bool bListening = Game::IsListeningToPlayerInput(world());
  if (bListening) m_Tally.TookOff();
  // The slope's direction at this moment decides the jump. Level counts as a descent here too, so
  // only a positive y carries the strike on.
  if (m_Reading.SlopeDirection.y <= 0) {
    // Off a descent: the strike is broken.
    ResetJumpStrike();
    return;
  }
  // Off the rising face of a hill, before its crest: a jump that counts.
  if (bListening) {
    m_Strike.CarryOn();
    if (m_Strike.bGreatJump()) {
      m_Tally.GreatJump();
      TellObjectives(ERunMoment::GreatJump);
    }
  }
  OnJump();
}

// --- Strikes and fever ---

void ShuttlePawn::OnJump() {
  // The strike alone decides what a jump is worth; this only acts on its answer. Jumps made while
  // player input is not listened to arrive here as well, but without CarryOn.
  switch (m_Strike.Jump()) {
    case EStrikeJump::None:
      return;
    case EStrikeJump::Sweep:
      Sweep();
      return;
    case EStrikeJump::FeverStart:
      StartFever();
      return;
  }
}

void ShuttlePawn::StartFever() {
  m_Tally.FeverStarted();
  TellObjectives(ERunMoment::FeverStart);
  engine::sendEvent(Root(), &OnFeverStartReceiver::OnFeverStart, *this);
  // After the event: the controller's fever multiplier already counts for
  // the fever's own points.
  if (IsPlayerControlled() && Game::IsListeningToPlayerInput(world())) {
    AddJumpPoints();
    startRoutine(DoFeverPrompt(m_Definition.FeverPromptDelay));
  }
}

void ShuttlePawn::Sweep() {
  engine::sendEvent(Root(), &OnSweepReceiver::OnSweep, *this);
  if (IsPlayerControlled() && Game::IsListeningToPlayerInput(world())) AddJumpPoints();
}

void ShuttlePawn::AddJumpPoints() {
  // The prompt shows the amount AddRunScore returns, which may differ from ScoreOnSweep when a
  // multiplier applies.
  const float added = AddRunScore(world(), static_cast<float>(m_Definition.ScoreOnSweep));
  if (const GameUtils* utils = GameUtils::Singleton(world())) ShowPointsPrompt(world(), utils->SpriteUp(), added);
}

engine::Routine ShuttlePawn::DoFeverPrompt(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Looked up after the wait, not before it, so that no pointer is held across the delay.
  if (const GameUtils* utils = GameUtils::Singleton(world())) ShowPointsPrompt(world(), utils->SpriteFever(), std::nullopt);
}

void ShuttlePawn::ResetJumpStrike() {
  // Asked before Break clears the strike; otherwise a running fever could end without its stop
  // event or its entry in the tally.
  if (bFeverActive()) {
    engine::sendEvent(Root(), &OnFeverStopReceiver::OnFeverStop);
    m_Tally.FeverStopped();
  }
  m_Strike.Break();
}

// --- Landing and take-off ---

void ShuttlePawn::OnGroundStart() {
  // Shown for the player's wolf alone, and not when it settles on the ground while held still.
  if (IsPlayerControlled() && !m_bImmobilized) StartLandingEffect();
  if (engine::Animator* animator = WolfAnimator()) animator->setBool(WolfAnimatorParameter::bJump, false);
  // A landing on the rising face of the next hill, in a run that counts.
  if (m_Reading.SlopeDirection.y > 0 && Game::IsListeningToPlayerInput(world()) && !m_bImmobilized) Crash();
}

// A puff under the wolf's feet, turned with the slope it lands on.
void ShuttlePawn::StartLandingEffect() {
  EffectManager* effects = EffectManager::Singleton(world());
  if (!effects) return;
  const float radians = std::atan2(m_Reading.SlopeDirection.y, m_Reading.SlopeDirection.x);
  const float depth = m_Definition.LandingEffectDepth;
  // The offset points straight into the slope. On level ground with a depth of 1.3 it is (0,
  // -1.3); on a 45 degree rise it is about (0.92, -0.92). The effect's angle is converted from
  // radians to degrees.
  const engine::Vector3 feet{depth * std::sin(radians), -depth * std::cos(radians), -0.1f};
  effects->StartEffect(kLandingEffectName, GetTransformParent().position() + feet, radians * 57.29578f);
}

void ShuttlePawn::OnGroundStop() {
  if (engine::Animator* animator = WolfAnimator()) animator->setBool(WolfAnimatorParameter::bJump, true);
}

void ShuttlePawn::Crash() {
  // Goes first, so that a fever's stop is announced before the crash itself.
  ResetJumpStrike();
  m_Tally.Crashed();
  engine::sendEvent(Root(), &OnCrashReceiver::OnCrash, *this);
}

// --- The flat stretch ---

void ShuttlePawn::HandleFlatStretch() {
  engine::Rigidbody2D* body = Body();
  if (!body) return;
  if (!IsOnFlatChangingLevel(world())) {
    // A kinematic body is the mark of a wolf being carried, so no separate flag is needed: it is
    // set on touching the flat stretch and cleared by LeaveFlat.
    if (body->isKinematic()) LeaveFlat(*body);
    return;
  }
  // A wolf that arrives in the air stays under physics until it lands. The speed is the full
  // length of its velocity, so (30, -40) becomes a glide at 50.
  if (m_bOnGround && !body->isKinematic()) {
    // The wolf is carried from here at the speed it came in with.
    m_SpeedOnFlatSurfaceX = body->velocity().length();
    body->setBodyType(engine::BodyType::Kinematic);
    body->setInterpolation(engine::Interpolation::Interpolate);
  }
  if (body->isKinematic() && !m_bImmobilized) GlideOnFlat(*body);
}

void ShuttlePawn::GlideOnFlat(engine::Rigidbody2D& body) {
  // The height is measured where the wolf is drawn, which may trail the
  // body by a step: the glide's height is set from the same place, so that
  // the two never chase each other.
  const float groundY = GetTransformParent().position().y - m_Reading.Height;
  // Pinned just above the curve, the wolf stays on the ground all along.
  m_Reading.Height = m_Definition.HeightOnFlat;
  const float deltaTime = engine().time().deltaTime();
  // A slow wolf gains speed up to the minimum and a faster one keeps what it has. With the
  // defaults, 20 units/s becomes 20.4 after a 0.02 second frame, and the gain stops at 40.
  if (m_SpeedOnFlatSurfaceX < m_Definition.SpeedMinOnFlat) {
    m_SpeedOnFlatSurfaceX =
        std::min(m_Definition.SpeedMinOnFlat, m_SpeedOnFlatSurfaceX + m_Definition.AccelerationOnFlat * deltaTime);
  }
  // For a root at 10 measured 1.2 above the curve, the ground is at 8.8 and the wolf is sent to
  // 9.81.
  body.movePosition({body.position().x + m_SpeedOnFlatSurfaceX * deltaTime, groundY + m_Definition.HeightOnFlat});
}

void ShuttlePawn::LeaveFlat(engine::Rigidbody2D& body) {
  body.setInterpolation(engine::Interpolation::Extrapolate);
  body.setBodyType(engine::BodyType::Dynamic);
  // Given once the body is dynamic again, so that physics takes over from the glide's speed,
  // turned along the slope, instead of from a standstill.
  body.setVelocity(m_Reading.SlopeDirection * m_SpeedOnFlatSurfaceX);
}

void ShuttlePawn::Boost(float fStrength) {
  // On the flat stretch a boost raises the carried speed, since an impulse does not move a
  // kinematic body. With the defaults, 60 plus 20 is held to 70.
  if (IsOnFlatChangingLevel(world())) {
    m_SpeedOnFlatSurfaceX =
        std::min(m_Definition.MaxSpeedOnFlat, m_SpeedOnFlatSurfaceX + m_Definition.BoostSpeedOnFlat);
  } else if (engine::Rigidbody2D* body = Body()) {
    body->addImpulse(m_Reading.SlopeDirection * fStrength);
  }
}

// --- Territories ---

void ShuttlePawn::OnLevelChange() {
  // Asked before the new territory is counted: at the run's first one nothing has been left yet,
  // so only TerritoryReached is told.
  if (Counts().NbLevels > 0) TellObjectives(ERunMoment::TerritoryLeft);
  m_Tally.TerritoryReached();
  // The player's help button has served its time.
  if (Counts().NbLevels == 3 && IsPlayerControlled()) {
    if (App* app = App::Singleton(world())) app->HideHelpButton();
  }
  TellObjectives(ERunMoment::TerritoryReached);
}

void ShuttlePawn::TellObjectives(ERunMoment moment) const {
  // The game:: prefix is needed: without it the name would find this method, which hides the free
  // function.
  if (IsPlayerControlled()) game::TellObjectives(world(), moment);
}

}  // namespace game
