#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/runner/RunEvents.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

class ShuttleController;

// What the wolf's run looks and sounds like at its moments: small components
// on the wolf that hear the pawn's events, or effect objects that something
// starts. None of them changes the game: they play particles and sounds, and
// shake the camera. Their sounds play only while sound effects are on; either
// part may be absent.
struct RunEffectParts {
  engine::Ref<engine::ParticleEmitter> ParticleSystem;
  engine::Ref<engine::AudioSource> AudioSource;
};

// While a fever lasts, sparks stream from the wolf (the emitter on the
// component's own object, drawn just behind the wolf); its start jolts the
// camera for a second.
class FeverMode : public engine::Component, public OnFeverStartReceiver, public OnFeverStopReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::WolfEffects); }

  static constexpr float kShakeSeconds = 1;
  static constexpr int kSortingOrder = -5;

  void OnFeverStart(ShuttlePawn& pawn) override;
  void OnFeverStop() override;

 protected:
  void onCreate() override;
  // The slope gives everything on the wolf its draw order; the sparks keep theirs.
  void onUpdate() override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
};

// Fever starts: a burst and a rising shimmer.
class FeverEffect : public engine::Component, public OnFeverStartReceiver {
 public:
  explicit FeverEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void OnFeverStart(ShuttlePawn& pawn) override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

// A sweep: its swish starts as the wolf passes the bottom of the valley,
// before the take-off, and its burst comes with the take-off.
class SweepEffect : public engine::Component, public OnAboutToSweepReceiver, public OnSweepReceiver {
 public:
  explicit SweepEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void OnAboutToSweep(ShuttlePawn& pawn) override;
  void OnSweep(ShuttlePawn& pawn) override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

// A crash: the camera jolts, snow flies and crunches. On the wolf, it starts
// at the wolf's crash.
class CrashEffect : public engine::Component, public OnCrashReceiver {
 public:
  static constexpr float kShakeSeconds = 0.15f;

  explicit CrashEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void StartEffect();
  void OnCrash(ShuttlePawn& /*pawn*/) override { StartEffect(); }

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

// The puff of a soft landing, on the landing's effect object.
class SoftLanding : public engine::Component {
 public:
  explicit SoftLanding(engine::ParticleEmitter* particles) : m_ParticleSystem(particles) {}
  void StartEffect();

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
};

// On the wolf's animated object: tells the wolf's controller once each howl
// has played to its end.
class HowlingDone : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::WolfEffects); }

  // The animator's state of the howl.
  static constexpr const char* kHowlState = "Howl";

  explicit HowlingDone(ShuttleController* controller) : m_ShuttleController(controller) {}
  void OnHowlingDone();

 protected:
  void onUpdate() override;

 private:
  engine::Ref<ShuttleController> m_ShuttleController;
  bool m_bToldThisHowl = false;
};

// A one-shot effect object that goes once its particles and its sound (the
// emitter and source on its own object, either may be absent) are done.
class PSEffect : public engine::Component {
 protected:
  void onUpdate() override;
};

}  // namespace game
