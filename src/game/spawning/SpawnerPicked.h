#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/runner/RunEvents.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}

namespace game {

// A pickup placed once in a scene rather than drawn from a pool: touched by
// the player's wolf it plays its particles and its sound, then goes for
// good. It scores nothing; it is there to be seen and touched.
class SpawnerPicked : public engine::Component, public OnPickedUpReceiver {
 public:
  struct Definition {
    engine::Ref<engine::ParticleEmitter> ParticleSystem;  // may be absent
    engine::Ref<engine::AudioSource> AudioSource;         // may be absent
  };

  explicit SpawnerPicked(Definition definition)
      : m_ParticleSystem(definition.ParticleSystem), m_AudioSource(definition.AudioSource) {}

  void OnPickedUp(ShuttlePlayerController& controller) override;
  bool bPickedUp() const { return m_bPickedUp; }

 protected:
  // Once picked up and its particles and sound gone, the object is destroyed.
  void onUpdate() override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
  bool m_bPickedUp = false;
};

}  // namespace game
