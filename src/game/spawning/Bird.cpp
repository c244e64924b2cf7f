/*
 * Runs a pooled bird from the moment it leaves the bank until its time is up. Leaving the pool
 * sets the end time and switches the parts on; each update then checks that time, mirrors the
 * drawn part and moves the bird, and going back switches the parts off.
 */
#include "game/spawning/Bird.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/PoolObjectBank.h"

namespace game {

Bird::Bird(Definition definition) : m_Definition(std::move(definition)) {}

void Bird::OnMoveFromPool() {
  // Holds the moment the flight ends, not a countdown: a bird taken out at 10 s is due back once
  // the clock has passed 14 s.
  m_Timer = engine().time().time() + kLifetime;
  setEnabled(true);
  if (engine::SpriteRenderer* sprite = m_Definition.SpriteRenderer.get()) sprite->setEnabled(true);
  if (engine::Animator* wings = m_Definition.Animator.get()) wings->setEnabled(true);
}

void Bird::OnMoveToPool() {
  if (engine::SpriteRenderer* sprite = m_Definition.SpriteRenderer.get()) sprite->setEnabled(false);
  if (engine::Animator* wings = m_Definition.Animator.get()) wings->setEnabled(false);
  setEnabled(false);
}

float Bird::Heading() const {
  // The rotation is never wrapped while flying, and fmod keeps its sign, so negatives are lifted
  // by a full turn: -10 gives 350, and 725 gives 5.
  const float heading = std::fmod(transform().rotation(), 360.0f);
  return heading < 0 ? heading + 360 : heading;
}

void Bird::onUpdate() {
  if (m_Timer < engine().time().time()) {
    if (PoolObjectBank* bank = PoolObjectBankOwner()) bank->MoveToPool(*this);
  }
  MirrorForHeading();
  Fly(engine().time().deltaTime());
}

void Bird::MirrorForHeading() {
  engine::GameObject* drawn = m_Definition.BirdRenderer.get();
  if (!drawn) return;
  const engine::Vector3 scale = drawn->transform().localScale();
  const float sign = Heading() > 90 ? -1.0f : 1.0f;
  // The sign is put on the absolute scale, so repeating this every frame doesn't flip the bird
  // back and forth, and the size is kept.
  const engine::Vector3 wanted{sign * std::fabs(scale.x), sign * std::fabs(scale.y), scale.z};
  if (wanted.x != scale.x) drawn->transform().setLocalScale(wanted);
}

void Bird::Fly(float deltaTime) {
  engine::Random& random = engine().random();
  engine::Transform& flight = transform();
  // Turns first, then moves along the new heading. Both scale with the frame time: at 0.02 s the
  // turn is at most 0.06 degrees and the distance 0.1 to 0.2 m.
  flight.setRotation(flight.rotation() + random.range(-kMaxTurnSpeed, kMaxTurnSpeed) * deltaTime);
  const float heading = flight.rotation() * engine::kDegToRad;
  const float distance = random.range(kSpeedMin, kSpeedMax) * deltaTime;
  flight.translate({std::cos(heading) * distance, std::sin(heading) * distance, 0});
}

}  // namespace game
