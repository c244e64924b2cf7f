#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"

namespace engine {

// Which clock moves a tween: the game clock stands still while the time scale
// is 0 (pauses, slow motion), the unscaled clock does not, which is what
// interface animations want.
enum class TweenClock { Scaled, Unscaled };

struct TweenId {
  std::uint64_t value = 0;
  explicit constexpr operator bool() const { return value != 0; }
  constexpr bool operator==(const TweenId&) const = default;
};

// What a tween does, given once when it starts; the system keeps its own copy.
// Written with designated initialisers:
//   tweens.play({.duration = 0.3f, .ease = Ease::OutBack, .clock = TweenClock::Unscaled, ...});
struct TweenDef {
  float duration = 0.5f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  TweenClock clock = TweenClock::Scaled;
  // When set, the tween ends quietly (no more callbacks, no completion) once
  // what it names is gone: the object it animates, the component whose
  // members its callbacks touch.
  Ref<GameObject> target{};
  Ref<Component> owner{};
  // Each step, with the eased progress: 0 at the start, 1 at the end (Back and
  // Elastic pass beyond 1 on the way).
  std::function<void(float easedProgress)> onStep{};
  std::function<void()> onUpdate{};  // after each step, once the delay is over
  std::function<void()> onComplete{};  // once, after the last step
};

// Owns the running tweens and moves them on once per frame, at the frame's
// end: after all of the frame's game work and before it is drawn (as an
// animator would), so that the frame drawn shows this frame's values and what
// a tween's completion changes is seen by the game from the next frame. One
// exists beside the engine; build it after the engine.
class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Starts a tween. It shows its first step (progress 0, once any delay is
  // over) in the frame it was started and moves from the next frame on.
  TweenId play(TweenDef def);
  // Stops a tween where it stands; with complete, it first jumps to its end:
  // last step, onUpdate, onComplete. A finished or unknown id is ignored.
  void stop(TweenId id, bool complete = false);
  bool isPlaying(TweenId id) const;
  std::size_t playingCount() const;

  // Moves every tween on by the given seconds of its clock.
  void advance(float scaledSeconds, float unscaledSeconds);

  void onFrameEnd() override;

 private:
  struct Playing {
    TweenId id;
    TweenDef def;
    float elapsed = 0;
    bool bFresh = true;
    bool bEnded = false;
    // Whether a binding was given, told apart from one that is now gone.
    bool bBoundToTarget = false;
    bool bBoundToOwner = false;

    bool bindingsAlive() const;
  };

  Playing* find(TweenId id) const;
  void advanceOne(Playing& tween, float seconds);
  void step(Playing& tween, float progress);
  void finish(Playing& tween);
  void removeEnded();

  Engine& m_Engine;
  // Boxed, so that a tween started or stopped from a callback never moves the
  // one whose callback is running.
  std::vector<std::unique_ptr<Playing>> m_Tweens;
  std::uint64_t m_NextId = 1;
  int m_CallbackDepth = 0;
};

}  // namespace engine
