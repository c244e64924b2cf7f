/*
 * Drives the player's wolf from a single touch through a physics body. From creation two pause
 * reasons hold it: the main slope must first place it on a crest, then a touch starts the run.
 * After that the physics steps score distance and, while the wolf is free to move, check the
 * altitude lines, apply the brake and the press, and enforce the speed floor last. The frame
 * update turns the wolf and moves the camera. Both paths feed m_Touch, and the velocity saved by a
 * pause also tells a halted wolf which way to face.
 */
#include "game/runner/ShuttlePlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "game/audio/EffectSound.h"
#include "game/audio/GameMusic.h"
#include "game/common/GameUtils.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/prompts/PromptMessages.h"
#include "game/runner/CameraFollow.h"
#include "game/runner/RunRewards.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/WolfPress.h"
#include "game/runner/WolfLook.h"
#include "game/terrain/Slope.h"
#include "game/view/GameCamera.h"

namespace game {

ShuttlePlayerController::ShuttlePlayerController() : ShuttlePlayerController(Definition{}) {}

// m_StartingSize reads the member, not the moved-from parameter, so m_Definition must stay
// declared before it in the class.
ShuttlePlayerController::ShuttlePlayerController(Definition definition)
    : m_Definition(std::move(definition)), m_StartingSize(m_Definition.StartingSize) {}

// --- Lifecycle ---

void ShuttlePlayerController::onCreate() {
  world().services().provide(*this);
  BecomeFollowed(world());
  // Fetched before the pauses below, because Pause reads the velocity to save through this
  // reference.
  m_Rigidbody = getComponent<engine::Rigidbody2D>();
  ShuttleController::onCreate();
  m_LastScoredX = transform().position().x;
  // Still until the run starts, and until there is ground to stand on.
  Pause(EControllerPauseReason::WaitForPlayerStart);
  Pause(EControllerPauseReason::WaitForSlopeInit);
}

void ShuttlePlayerController::onStart() {
  ShuttleController::onStart();
  // The main slope may have started before this wolf was made.
  Slope* mainSlope = Slope::InstanceMainSlope(world());
  // If the slope has already reported itself ready, WaitForSlopeInit is lifted and the wolf is not
  // placed a second time.
  if (mainSlope && IsPausedBecause(EControllerPauseReason::WaitForSlopeInit)) OnMainSlopeReady(*mainSlope);
}

void ShuttlePlayerController::onDestroy() {
  world().services().withdraw(*this);
  StopBeingFollowed(world());
}

engine::Rigidbody2D* ShuttlePlayerController::Rigidbody() const { return m_Rigidbody.get(); }

// --- Pauses ---

bool ShuttlePlayerController::Pause(EControllerPauseReason reason) {
  // Several reasons can hold the wolf at once, so the velocity is saved only when the base call
  // returns true. Saving it on each call could replace the running speed with that of a wolf
  // already halted.
  const bool bStopped = ShuttleController::Pause(reason);
  if (bStopped && m_Rigidbody) m_VelocityBeforePause = m_Rigidbody->velocity();
  return bStopped;
}

bool ShuttlePlayerController::Unpause(EControllerPauseReason reason) {
  // A finger still down as the game resumes presses nothing until lifted.
  if (reason == EControllerPauseReason::PauseButton) m_Touch.Resume();
  const bool bReleased = ShuttleController::Unpause(reason);
  if (bReleased && m_Rigidbody) m_Rigidbody->setVelocity(m_VelocityBeforePause);
  return bReleased;
}

// --- The main slope ---

void ShuttlePlayerController::OnMainSlopeReady(Slope& slope) {
  ShuttlePawn* pawn = Pawn();
  if (pawn) pawn->Slope(&slope);
  PlaceOnFirstCrest(slope);
  // Forgets the jump onto the crest, which MoveSinceLastFrame would otherwise hand to the
  // scrolling layers as a real move.
  if (pawn) pawn->ResetDeltaPosition();
  OnSetCameraPosition(true);
  // Comes last, so that this hold ends only with the wolf placed and the camera on it. Before the
  // first touch, WaitForPlayerStart still keeps the wolf still.
  Unpause(EControllerPauseReason::WaitForSlopeInit);
}

// Searches in the slope's frame and converts the crest back to the world, one unit above the
// curve. With the slope at (100, -2) and the wolf at x = 103, the search starts at 3; a crest at
// (20, 5) puts the wolf at (120, 4).
void ShuttlePlayerController::PlaceOnFirstCrest(Slope& slope) {
  const engine::Vector3 slopePosition = slope.transform().position();
  const engine::Vector3 position = transform().position();
  const engine::Vector3 crest = slope.FindNextHillUp(position.x - slopePosition.x);
  const engine::Vector3 placed{crest.x + slopePosition.x, crest.y + slopePosition.y + 1, position.z};
  transform().setPosition(placed);
  if (m_Rigidbody) m_Rigidbody->setPosition(placed.xy());
  // The distance covered by the placement must not count as running, so scoring restarts from
  // here.
  m_LastScoredX = placed.x;
}

// --- Every frame ---

void ShuttlePlayerController::onUpdate() {
  ReadTouch();
  StartRunOnFirstTouch();
  OnSetOrientation();
  OnSetCameraPosition(false);
}

// Runs in physics steps as well as in the frame update, so m_Touch may be read several times per
// frame. Without an input service the finger counts as lifted, and the interface is asked only
// while a finger is down.
void ShuttlePlayerController::ReadTouch() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  const bool bFingerDown = input && input->isPressed();
  m_Touch.Read(bFingerDown, bFingerDown && input->isPointerOverInterface());
}

void ShuttlePlayerController::StartRunOnFirstTouch() {
  const Game* game = Game::Instance(world());
  // A touch made while another reason also holds the wolf, such as a slope that is not ready, does
  // not start the run.
  if (!IsPausedOnlyBecause(EControllerPauseReason::WaitForPlayerStart) || !m_Touch.bTouchPressed()) return;
  if (game && game->bGamePaused()) return;
  // The mode starts running at once and lets the wolf go; the push comes
  // after, so that the run begins with it.
  if (GameMode* mode = GameModeManager::Current(world())) mode->ReadyToStart();
  if (m_Rigidbody) m_Rigidbody->addImpulse(kStartImpulse);
}

void ShuttlePlayerController::OnSetOrientation() {
  ShuttlePawn* pawn = Pawn();
  if (!pawn) return;
  const engine::Vector2 direction = DirectionOfTravel();
  const float target = std::atan2(direction.y, direction.x) * engine::kRadToDeg;
  engine::Transform& body = pawn->GetTransform();
  const float current = body.rotation();
  // The remainder takes the short way round, between -180 and 180 degrees. From 350 towards 10 the
  // raw difference is -340, which becomes 20, so the wolf turns 10 degrees forward instead of 170
  // back.
  body.setRotation(current + std::remainder(target - current, 360.0f) / 2);
}

// Needs a pawn: the caller checks for one first. A halted wolf keeps facing along its saved
// velocity, except when the run is over, where it lies along the slope.
engine::Vector2 ShuttlePlayerController::DirectionOfTravel() const {
  const ShuttlePawn& pawn = *Pawn();
  if (pawn.bImmobilized()) {
    const GameMode* mode = GameModeManager::Current(world());
    const bool bOver = mode && mode->eGameModeState() == EGameModeState::Over;
    return bOver ? pawn.Reading().SlopeDirection : m_VelocityBeforePause;
  }
  // Carried over the flat stretch, the body's velocity says nothing.
  if (pawn.bOnGround() && m_bOnFlatChangingLevel) return pawn.Reading().SlopeDirection;
  return m_Rigidbody ? m_Rigidbody->velocity() : pawn.Reading().SlopeDirection;
}

void ShuttlePlayerController::OnSetCameraPosition(bool bTeleport) {
  if (GameCamera* camera = GameCamera::Singleton(world())) CameraFollow(*camera).FollowWolf(*this, bTeleport);
}

std::optional<engine::Vector2> ShuttlePlayerController::MoveSinceLastFrame() const {
  const ShuttlePawn* pawn = Pawn();
  // No pawn gives no value, which callers can tell apart from a wolf that has not moved.
  if (!pawn) return std::nullopt;
  return pawn->DeltaPosition().xy();
}

// --- Every physics step ---

void ShuttlePlayerController::onFixedUpdate() {
  // The physics steps come before the frame's own work: the finger is read
  // here too, so that a press pulls the wolf in the frame it happened, not
  // one frame (17 ms, more on a slow machine) later.
  ReadTouch();
  // Runs before the early return below, so that m_LastScoredX keeps up with an immobilized wolf
  // and its movement is not scored in one lump afterwards.
  ScoreDistance();
  const ShuttlePawn* pawn = Pawn();
  engine::Rigidbody2D* body = m_Rigidbody.get();
  if (!pawn || !body || pawn->bImmobilized()) return;
  const float y = transform().position().y;
  CrossCloudLine(y);
  CrossSpaceLine(y);
  BrakeAboveAltitudeMax(*body, y);
  const bool bPressed = PressDown(*body);
  if (engine::Animator* animator = pawn->WolfAnimator()) animator->setBool(WolfAnimatorParameter::bJumpDown, bPressed);
  // Follows the other steps and works on the velocity alone; the forces added above stay in place.
  KeepMinimumSpeed(*body);
}

// The flag allows one touch per climb: the wolf must drop below the line before it can earn
// another. It changes even while input is ignored, so a wolf already above the clouds when input
// begins to count earns nothing for being there. With clouds at 30 the line is 32.
void ShuttlePlayerController::CrossCloudLine(float y) {
  const Game* game = Game::Instance(world());
  if (!game) return;
  const float line = game->CloudAltitude() + kCloudTouchMargin;
  if (!m_bAboveClouds && y > line) {
    m_bAboveClouds = true;
    if (game->bListenToPlayerInput()) TouchClouds();
  } else if (m_bAboveClouds && y < line) {
    m_bAboveClouds = false;
  }
}

void ShuttlePlayerController::TouchClouds() {
  ShuttlePawn& pawn = *Pawn();
  pawn.Tally().CloudTouched(pawn.bFeverActive());
  TellObjectives(world(), ERunMoment::CloudTouch);
  const float added = AddRunScore(world(), m_Definition.ScoreOnTouchClouds);
  // The prompt shows the amount AddRunScore returned, not the figure from the tuning.
  if (const GameUtils* utils = GameUtils::Singleton(world())) ShowPointsPrompt(world(), utils->SpriteCloud(), added);
}

void ShuttlePlayerController::CrossSpaceLine(float y) {
  const Game* game = Game::Instance(world());
  if (!game) return;
  const float line = game->SpaceAltitude();
  if (!m_bAboveSpace && y > line) {
    // Space counts even in the menu's run.
    m_bAboveSpace = true;
    const float added = AddRunScore(world(), m_Definition.ScoreOnTouchSpace);
    if (const GameUtils* utils = GameUtils::Singleton(world())) ShowPointsPrompt(world(), utils->SpriteSpace(), added);
  } else if (m_bAboveSpace && y < line) {
    m_bAboveSpace = false;
  }
}

// Scores forward movement at 0.01 points per metre, so 12 m give 0.12. A backward step scores
// nothing but still moves the mark, so ground covered again counts again.
void ShuttlePlayerController::ScoreDistance() {
  const float x = transform().position().x;
  const float forward = x - m_LastScoredX;
  m_LastScoredX = x;
  const ShuttlePawn* pawn = Pawn();
  if (forward > 0 && pawn && !pawn->bImmobilized() && Game::IsListeningToPlayerInput(world())) {
    AddRunScore(world(), forward * kPointsPerMetre);
  }
}

void ShuttlePlayerController::BrakeAboveAltitudeMax(engine::Rigidbody2D& body, float y) {
  // Only a climb is braked; a wolf already falling from above the ceiling is left to fall freely.
  if (y >= m_Definition.AltitudeMax && body.velocity().y > 0) {
    body.addForce(engine::Vector2{0, kAltitudeBrakeForce} * engine().time().fixedDeltaTime() * kForceScale);
  }
}

// The result tells onFixedUpdate whether to show the pressed pose, so animation and force follow
// the same decision.
bool ShuttlePlayerController::PressDown(engine::Rigidbody2D& body) {
  const PressStep step = StepPress({.bListening = Game::IsListeningToPlayerInput(world()),
                                    .bPressing = m_Touch.bPressing(),
                                    .ForceOnPress = m_Definition.ForceOnPress,
                                    .FixedDeltaTime = engine().time().fixedDeltaTime()});
  if (step.bPressed) body.addForce(step.Force);
  return step.bPressed;
}

void ShuttlePlayerController::KeepMinimumSpeed(engine::Rigidbody2D& body) {
  const float minimum = Game::IsListeningToPlayerInput(world()) ? m_Definition.SpeedMin : m_Definition.SpeedMinSlow;
  const engine::Vector2 velocity = body.velocity();
  // Only the horizontal part is raised: while input counts, (4, -3) becomes (10, -3), and jumps
  // and falls keep their vertical speed.
  if (velocity.x < minimum) body.setVelocity({minimum, velocity.y});
}

// --- Pickups and the pawn's events ---

void ShuttlePlayerController::onTriggerEnter2D(engine::Collider2D& other) {
  // The touched object decides what being picked up means; the controller only passes itself
  // along.
  engine::sendEvent(other.gameObject(), &OnPickedUpReceiver::OnPickedUp, *this);
}

void ShuttlePlayerController::OnFeverStart(ShuttlePawn& pawn) {
  RequestBoost(kFeverBoost);
  if (engine::Animator* animator = pawn.WolfAnimator()) animator->setTrigger(WolfAnimatorParameter::Fever);
  AddToRunScoreMultiplier(world(), m_Definition.DeltaScoreMultiplierOnFever);
}

// Takes back exactly what OnFeverStart added, so starts and stops must come in pairs or the
// multiplier drifts.
void ShuttlePlayerController::OnFeverStop() { AddToRunScoreMultiplier(world(), -m_Definition.DeltaScoreMultiplierOnFever); }

// --- Territories ---

void ShuttlePlayerController::OnLevelChange() {
  ShuttleController::OnLevelChange();
  const ShuttlePawn* pawn = Pawn();
  if (!pawn) return;
  // Analytics receives the first territory too; only the time bonus and the announcement wait for
  // the second.
  const int territory = pawn->Counts().NbLevels;
  if (const GameMode* mode = GameModeManager::Current(world())) {
    if (engine::Analytics* analytics = world().service<engine::Analytics>()) {
      analytics->customEvent("On_" + mode->GetModeName() + "_NewTerritory",
                             {{"iLev", territory}, {"Time", mode->TotalGameTime()}});
    }
  }
  // The first territory is the run's start, not news.
  if (territory < 2) return;
  AddTimeForNewTerritory();
  AnnounceTerritory(territory);
}

// The bonus runs 40, 37, 34 and so on: the fourteenth new territory adds 1 second, and later ones
// add nothing.
void ShuttlePlayerController::AddTimeForNewTerritory() {
  GameMode* mode = GameModeManager::Current(world());
  if (mode && mode->IsTimed()) mode->GameTimeLeft(mode->GameTimeLeft() + m_TimeOnLevelChange);
  // Every mode spends the bonus, so that it shrinks territory after territory.
  m_TimeOnLevelChange = std::max(0.0f, m_TimeOnLevelChange - kTimeOnLevelChangeDecrease);
}

void ShuttlePlayerController::AnnounceTerritory(int territory) const {
  ShowCenterPrompt(world(), engine::translate(world(), "Run/Territory") + " " + std::to_string(territory));
}

// The animation starts at once, while the sound and the breath follow after kHowlDelay. Without an
// animator the routine still runs.
void ShuttlePlayerController::GameOver() {
  const ShuttlePawn* pawn = Pawn();
  engine::Animator* animator = pawn ? pawn->WolfAnimator() : nullptr;
  if (animator) animator->setTrigger(WolfAnimatorParameter::Howl);
  startRoutine(Howl(kHowlDelay));
}

engine::Routine ShuttlePlayerController::Howl(float delay) {
  co_await engine::WaitForSeconds{delay};
  engine::AudioSource* howl = getComponent<engine::AudioSource>();
  if (howl) PlayEffectSound(*howl);
  BreatheOut();
  co_await engine::WaitForSeconds{0.5f};
}

void ShuttlePlayerController::BreatheOut() {
  const ShuttlePawn* pawn = Pawn();
  if (!pawn || !m_Definition.HowlBreathPrefab) return;
  engine::World::CreationBatch batch(world());
  engine::GameObject& breath = m_Definition.HowlBreathPrefab(world());
  // Converting from the pawn's frame keeps the breath at the muzzle however the wolf is tilted.
  breath.transform().setPosition(pawn->GetTransform().transformPoint(kHowlMuzzle));
}

}  // namespace game
