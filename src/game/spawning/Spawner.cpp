/*
 * Carries a placed object from pool to slope and back: leaving the pool clears the pickup flag,
 * enables updates and arms a timer, and timed checks then return it once the screen's left edge
 * passes its right end.
 */
#include "game/spawning/Spawner.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/PoolObjectBank.h"
#include "game/view/ScreenBounds.h"

namespace game {

Spawner::Spawner(Parts parts) : m_Renderer(parts.Renderer), m_SpriteRenderer(parts.SpriteRenderer) {}

void Spawner::OnMoveFromPool() {
  m_bPickedUp = false;
  setEnabled(true);
  m_UpdateTimer = Now() + kFirstCheckDelay;
}

void Spawner::OnMoveToPool() { setEnabled(false); }

void Spawner::OnPickedUp(ShuttlePlayerController& controller) {
  if (m_bPickedUp) return;
  // Set before the kind's own pickup runs, so a second touch during it is ignored.
  m_bPickedUp = true;
  OnPickUp(controller);
}

void Spawner::MoveToPool() {
  if (PoolObjectBank* bank = PoolObjectBankOwner()) bank->MoveToPool(*this);
}

void Spawner::onUpdate() {
  // Once picked up, a spawner is not sent back here; its kind decides when.
  if (m_bPickedUp || m_UpdateTimer > Now()) return;
  m_UpdateTimer = Now() + kUpdateDeltaTime;
  if (HasLeftScreen()) MoveToPool();
}

bool Spawner::HasLeftScreen() const { return CurrentScreenBoundsX(world()).x > RightEnd(); }

float Spawner::RightEnd() const {
  // A drawn right edge at x 10 gives 13.
  if (const engine::Renderer* renderer = m_Renderer.get()) return renderer->bounds().xMax() + kRightEndMargin;
  if (const engine::SpriteRenderer* sprite = m_SpriteRenderer.get()) return sprite->bounds().xMax() + kRightEndMargin;
  return transform().position().x + kRightEndWithoutRenderer;
}

void Spawner::Show(engine::Renderer* renderer, bool bShow) {
  if (renderer) renderer->setEnabled(bShow);
}

double Spawner::Now() const { return engine().time().time(); }

}  // namespace game
