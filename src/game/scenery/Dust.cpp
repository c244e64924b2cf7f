/*
 * Holds a dust emitter beyond the view's right edge, moving it before the base update so that this
 * update works from the current place.
 */
#include "game/scenery/Dust.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/view/ScreenBounds.h"

namespace game {

void Dust::onStart() {
  setRandomSeed(static_cast<std::uint64_t>(engine().cosmeticRandom().range(0, kSeedEnd)));
  Play();
}

void Dust::onUpdate() {
  engine::Vector3 position = transform().position();
  position.x = CurrentScreenBoundsX(world()).y + kMarginRight;
  transform().setPosition(position);
  engine::ParticleEmitter::onUpdate();
}

}  // namespace game
