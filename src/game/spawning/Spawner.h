#pragma once

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/PoolObject.h"
#include "game/runner/RunEvents.h"

namespace game {

// Something a spawn manager placed along a slope: a star, a boost, a cloud, a
// tree, other decor, a flock of birds. It comes out of its factory's pool,
// and goes back by itself once it has scrolled off the left of the screen
// (or, for a pickup, once its pickup effect is over), so the number of live
// ones stays about what fits on a screen and the look-ahead.
class Spawner : public PoolObject, public OnPickedUpReceiver {
 public:
  // The drawn parts the off-screen check and the kinds read; either may be
  // absent.
  struct Parts {
    engine::Ref<engine::Renderer> Renderer;
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
  };

  // Seconds between two checks for having left the screen.
  static constexpr float kUpdateDeltaTime = 1;
  // A spawner just placed is not checked this long: it starts out of view.
  static constexpr float kFirstCheckDelay = 1.5f;
  // How far right of its drawn part a spawner still counts as on screen.
  static constexpr float kRightEndMargin = 3;
  // The same for a spawner that draws nothing, from its position.
  static constexpr float kRightEndWithoutRenderer = 5;

  explicit Spawner(Parts parts);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;
  // The player's wolf touched it. A spawner is picked up once per placing.
  void OnPickedUp(ShuttlePlayerController& controller) override;

  bool bPickedUp() const { return m_bPickedUp; }
  // Back to the bank that made it.
  void MoveToPool();

  engine::Renderer* Renderer() const { return m_Renderer.get(); }
  engine::SpriteRenderer* spriteRenderer() const { return m_SpriteRenderer.get(); }

 protected:
  // Each kind's own pickup; only called for a spawner not yet picked up.
  virtual void OnPickUp(ShuttlePlayerController& /*controller*/) {}
  // The off-screen check. Kinds that add per-frame work run it first and
  // stop when it sent the spawner back (it is then disabled).
  void onUpdate() override;

  static void Show(engine::Renderer* renderer, bool bShow);
  double Now() const;

 private:
  bool HasLeftScreen() const;
  // The world x past which the spawner is wholly off screen.
  float RightEnd() const;

  engine::Ref<engine::Renderer> m_Renderer;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  bool m_bPickedUp = false;
  double m_UpdateTimer = 0;
};

}  // namespace game
