#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// What an animator plays, written once and shared by every animator that
// plays it (all the wolves of a scene share one). Plain data: the animator
// checks the names when it is made.

// A sequence of sprites shown one after the other at a steady pace. A clip
// without frames shows nothing: its renderer is left with no sprite.
struct AnimationClip {
  std::vector<Sprite> frames{};
  float framesPerSecond = 12;
  bool bLoop = true;  // else the last frame holds once the clip has played

  // Seconds one play-through lasts at speed 1 (a clip without frames lasts
  // one frame, so that waiting for its end still means something).
  float length() const;
};

enum class AnimatorParameterType { Float, Bool, Trigger };

// A named value the game sets and the transitions test. A trigger is a bool
// that the first transition it lets through clears again.
struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  bool bDefault = false;
};

struct AnimatorCondition {
  enum class Test {
    IsSet,      // a bool is true, a trigger is set
    IsNotSet,   // a bool is false, a trigger is not set
    IsGreater,  // a float is above the threshold
    IsLess,     // a float is below the threshold
  };
  std::string parameter{};
  Test test = Test::IsSet;
  float threshold = 0;
};

// A move from one state to another, taken on the first frame on which all its
// conditions hold (and, with an exit time, once the clip has played that far).
struct AnimatorTransition {
  static inline const std::string kAnyState;  // `from` for a move out of any other state

  std::string from{};
  std::string to{};
  std::vector<AnimatorCondition> conditions{};
  // Play-throughs of the clip before the move may happen: 1 is the end of
  // the first one. Without it the move may happen at any time.
  std::optional<float> exitTime{};
};

struct AnimatorState {
  std::string name{};
  AnimationClip clip{};
  float speed = 1;
  // When named, the speed is multiplied by this float parameter every frame
  // (a run cycle whose pace follows the runner's speed).
  std::string speedParameter{};
};

// One state machine that shows its frames on one sprite renderer. Layers of
// the same animator share the parameters and play side by side.
struct AnimatorLayer {
  // The direct child whose sprite renderer the layer drives; empty for the
  // animator's own object.
  std::string rendererObject{};
  std::vector<AnimatorState> states{};  // the layer starts in the first one
  // Looked at in this order, moves out of any state first.
  std::vector<AnimatorTransition> transitions{};
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorLayer> layers{};
};

}  // namespace engine
