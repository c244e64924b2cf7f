#pragma once

#include "engine/core/World.h"
#include "game/common/PoolObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One bird of a flock: it flies on along its heading, wavering a little, for
// a few seconds, then goes back to the bird pool. Its drawn part is mirrored
// rather than turned upside down when it heads left.
class Bird : public PoolObject {
 public:
  struct Definition {
    engine::Ref<engine::GameObject> BirdRenderer;  // the drawn part, a child of the bird
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    engine::Ref<engine::Animator> Animator;  // the wing beats
  };

  static constexpr float kLifetime = 4;
  // Degrees per second the heading wavers by, either way.
  static constexpr float kMaxTurnSpeed = 3;
  // Flying speed, drawn anew every frame, in metres per second.
  static constexpr float kSpeedMin = 5;
  static constexpr float kSpeedMax = 10;

  explicit Bird(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

  // The heading in degrees, from 0 up to 360.
  float Heading() const;

 protected:
  void onUpdate() override;

 private:
  // A bird heading left (past straight up) shows its drawn part mirrored on
  // both axes; heading right, unmirrored.
  void MirrorForHeading();
  void Fly(float deltaTime);

  double m_Timer = 0;
  // The template's parts, kept whole.
  Definition m_Definition;
};

}  // namespace game
