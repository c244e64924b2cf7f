/*
 * Sprays particles at the pointer while the player presses the wolf against a steep rise. Each
 * frame the component tests the touch and the pawn's slope reading, moves itself under the
 * pointer, and compares the result with the previous frame's, so the emitter is started and
 * stopped only on a change.
 */
#include "game/runner/SlowDownParticle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/flow/Game.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/view/CameraShake.h"

namespace game {

void SlowDownParticle::onStart() {
  // The pawn is looked for among the siblings under the shared parent; without one,
  // IsPressingUphill returns false.
  if (const engine::GameObject* wolf = gameObject().parent()) {
    for (const engine::GameObject* child : wolf->children()) {
      if (auto* pawn = child->getComponent<ShuttlePawn>()) m_Pawn = pawn;
    }
  }
  m_ParticleSystem = getComponent<engine::ParticleEmitter>();
}

void SlowDownParticle::onUpdate() {
  engine::ParticleEmitter* emitter = m_ParticleSystem.get();
  if (emitter) {
    emitter->setSortingLayerName("Ship");
    emitter->setSortingOrder(kSortingOrder);
  }
  const bool bPressingUphill = IsPressingUphill();
  // Followed even while nothing sprays, so that a new spray begins under the finger.
  FollowThePointer();
  const Game* game = Game::Instance(world());
  const bool bActive = bPressingUphill && game && !game->bGamePaused() && game->bListenToPlayerInput();
  if (bActive) {
    if (!m_bWasPressingWhileUpHillLastFrame) OnSlowDownStart();
    // Renewed in each active frame, with 0.15 seconds asked for each time.
    StartCameraShake(world(), kShakeSeconds);
  } else if (m_bWasPressingWhileUpHillLastFrame) {
    OnSlowDownStop();
  }
  m_bWasPressingWhileUpHillLastFrame = bActive;
}

bool SlowDownParticle::IsPressingUphill() const {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  const ShuttlePawn* pawn = m_Pawn.get();
  if (!Game::IsListeningToPlayerInput(world()) || !player || !pawn) return false;
  if (!player->Touch().bPressing() || !pawn->bOnGround()) return false;
  return RiseDegrees(pawn->Reading().SlopeDirection) > kSteepRiseDegrees;
}

// Level ground (1, 0) gives 90 - 90 = 0. A direction of (0.8, 0.6) gives about 127 - 90 = 37,
// which passes the 25 degree limit, and (0.8, -0.6) gives about -37.
float SlowDownParticle::RiseDegrees(engine::Vector2 d) { return std::atan2(d.x, -d.y) * engine::kRadToDeg - 90; }

void SlowDownParticle::FollowThePointer() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  const engine::Camera* camera = engine::Camera::main(world());
  if (!input || !camera) return;
  const engine::Vector2 pointer = input->pointerPosition();
  const engine::Vector3 under = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
  // Keeps its own z, so the camera's depth does not move the spray out of its plane.
  transform().setPosition({under.x, under.y, transform().position().z});
}

void SlowDownParticle::OnSlowDownStart() {
  if (engine::ParticleEmitter* emitter = m_ParticleSystem.get()) emitter->play();
}

void SlowDownParticle::OnSlowDownStop() {
  if (engine::ParticleEmitter* emitter = m_ParticleSystem.get()) emitter->stop();
}

}  // namespace game
