#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

// Snow dust blown across the view: an emitter that keeps to the screen's
// right edge (its own height and depth kept) and plays from its start, each
// time with fresh random numbers.
class Dust : public engine::ParticleEmitter {
 public:
  // Beyond the screen's right edge, so that the dust is born out of view.
  static constexpr float kMarginRight = 1;
  // The seeds drawn at the start, from 0 up to this.
  static constexpr int kSeedEnd = 2147483647;

  explicit Dust(engine::ParticleEmitterDefinition definition) : engine::ParticleEmitter(std::move(definition)) {}

  void Play() { play(); }
  void Stop() { stop(); }

 protected:
  void onStart() override;
  void onUpdate() override;
};

// The background's dust emitters; the first two take the territory's
// colours.
struct DustSettings {
  std::vector<engine::Ref<Dust>> m_DustList;
};

}  // namespace game
