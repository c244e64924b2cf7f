/*
 * Plays the run by pressing and releasing a simulated thumb. Each frame onUpdate() either taps to
 * start a waiting mode, lets go when there is nothing to steer, or asks ShouldHold() whether the
 * ground ahead descends. In the air that question is put at the predicted landing place instead of
 * just ahead of the wolf. The outcome goes through Hold(), which remembers the thumb's state and
 * passes on changes only.
 */
#include "game/runner/Autopilot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

constexpr float kPredictionStep = 0.05f;
constexpr float kPredictionHorizon = 4.0f;
constexpr float kMinLookAhead = 1.5f;

}  // namespace

Autopilot& Autopilot::Attach(engine::World& world) {
  engine::GameObject& bot = world.createObject("Autopilot");
  world.markPersistent(bot);
  return bot.addComponent<Autopilot>();
}

void Autopilot::onUpdate() {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance();
  Slope* slope = Slope::InstanceMainSlope();
  // Tested before the player input check below, so the starting tap goes out whether or not the
  // game is listening yet.
  if (IsTouchAwaited()) {
    // A tap: down this frame, up the next.
    Hold(!m_bHolding);
    return;
  }
  const Game* game = Game::Instance();
  if (!player || !slope || !game || !game->bListenToPlayerInput()) {
    Hold(false);
    return;
  }
  Hold(ShouldHold(*player, *slope));
}

bool Autopilot::IsTouchAwaited() const {
  const GameModeManager* manager = GameModeManager::Singleton();
  const GameMode* mode = manager ? manager->CurrentGameMode() : nullptr;
  const Game* game = Game::Instance();
  // The menu starts its run by itself; every other mode waits for a touch.
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance();
  return mode && game && player && mode->eGameModeState() == EGameModeState::Waiting &&
         mode->GetModeName() != "Menu" && player->IsPausedOnlyBecause(EControllerPauseReason::WaitForPlayerStart);
}

bool Autopilot::ShouldHold(const ShuttlePlayerController& player, Slope& slope) {
  if (player.bOnFlatChangingLevel()) return false;
  const engine::Rigidbody2D* body = player.Rigidbody();
  const ShuttlePawn* pawn = player.Pawn();
  if (!body || !pawn) return false;
  const engine::Vector2 position = player.transform().position().xy();
  const engine::Vector2 velocity = body->velocity();
  // The distance looked ahead grows with forward speed; the minimum keeps a slow or
  // backward-moving wolf looking 1.5 units in front.
  const float lookAhead = std::max(kMinLookAhead, velocity.x * kLookAheadSeconds);
  float x = position.x + lookAhead;
  if (!pawn->bOnGround()) {
    // Past the top of the flight, dive if the wolf will meet a descent.
    if (velocity.y > 0) return false;
    const engine::PhysicsSystem* physics = engine::PhysicsSystem::current();
    const float gravity = (physics ? physics->gravity().y : -9.81f) * body->gravityScale();
    // Looks half the usual distance past the landing, at the ground the wolf will run onto once it
    // is down.
    x = PredictLandingX(position, velocity, gravity, slope, FirstKeypointUnder(*pawn)) + lookAhead * 0.5f;
  }
  float height = 0;
  engine::Vector2 direction{1, 0};
  int cursor = FirstKeypointUnder(*pawn);
  if (!slope.GetSlopeHeightDirection(x, cursor, height, direction)) return false;
  // The y of a unit vector is the sine of the slope's angle, so the threshold means the same
  // steepness however long the direction vector is.
  return direction.normalized().y < kDescent;
}

// Starts one keypoint early, but never below the first: 5 gives 4, and 0 stays 0.
int Autopilot::FirstKeypointUnder(const ShuttlePawn& pawn) { return std::max(0, pawn.KeypointIndexSlopeMin() - 1); }

float Autopilot::PredictLandingX(engine::Vector2 position, engine::Vector2 velocity, float gravity, Slope& slope,
                                 int cursor) {
  // Samples the ballistic path every 0.05 s and takes the first sample at or under the ground as
  // the landing. At 20 units a second the samples lie 1 unit apart, so the result can be up to
  // that far past the real touchdown. Samples where the slope gives no height are skipped.
  for (float t = kPredictionStep; t <= kPredictionHorizon; t += kPredictionStep) {
    const float x = position.x + velocity.x * t;
    const float y = position.y + velocity.y * t + 0.5f * gravity * t * t;
    float ground = 0;
    engine::Vector2 direction;
    if (slope.GetSlopeHeightDirection(x, cursor, ground, direction) && y <= ground) return x;
  }
  // No landing within the horizon: the place reached after 4 seconds stands in for it.
  return position.x + velocity.x * kPredictionHorizon;
}

void Autopilot::Hold(bool bHold) {
  engine::InputSystem* input = engine::InputSystem::current();
  // Without an input system the remembered state stays as it was, so the next call tries the
  // change again.
  if (!input || bHold == m_bHolding) return;
  m_bHolding = bHold;
  const engine::Screen& screen = engine().screen();
  // Where a thumb rests: the lower middle of the screen, clear of the buttons.
  const engine::Vector2 thumb{screen.width * 0.5f, screen.height * 0.75f};
  if (bHold) {
    input->press(thumb);
  } else {
    input->release();
  }
}

}  // namespace game
