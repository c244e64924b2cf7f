#pragma once

#include "engine/render/ParticleEmitter.h"

namespace game {

// How the run's effects look: the particles of each, the same in every scene.
// All are played on demand (none starts by itself) and live in the world, so
// that what the wolf leaves behind stays where it was left.
namespace RunEffectsLook {

// Gold sparks streaming from the wolf while a fever lasts.
engine::ParticleEmitterDefinition FeverSparks();
// A ring of gold sparks as a fever starts.
engine::ParticleEmitterDefinition FeverBurst();
// A small spray of frost as a sweep takes off.
engine::ParticleEmitterDefinition SweepBurst();
// Snow clods thrown up by a crash.
engine::ParticleEmitterDefinition CrashSnow();
// Powder puffed out under the paws on a soft landing, along the slope.
engine::ParticleEmitterDefinition LandingPuff();
// Powder thrown up behind the paws while the wolf slides.
engine::ParticleEmitterDefinition PowderTrail();
// Snow sprayed under the finger pressing against a steep rise.
engine::ParticleEmitterDefinition SlowDownSpray();
// The frosty breath of the howl at the end of a run.
engine::ParticleEmitterDefinition HowlBreath();

}  // namespace RunEffectsLook

}  // namespace game
