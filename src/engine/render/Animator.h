#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class SpriteRenderer;

// Plays a controller's state machines on sprite renderers: the game sets
// named parameters, the transitions move between states, and each layer puts
// its state's current frame on its renderer. Time runs on the game clock, so
// slow motion and pauses hold the animation too. The animator looks at its
// parameters after every per-frame step, so a value set this frame shows this
// frame.
//
// Asking for a parameter the controller does not have (or of another type)
// logs a warning once per name and otherwise does nothing.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void setFloat(std::string_view name, float value);
  // Eases the parameter towards value like a critically damped spring that
  // takes about dampTime seconds to get there, one step of deltaTime per
  // call: called every frame, it smooths a jumpy measure.
  void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  // A bool's value, or whether a trigger is set.
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  int layerCount() const { return static_cast<int>(m_Layers.size()); }
  // The state a layer plays, how many times its clip has played through
  // (1.5: halfway into the second time) and the frame shown.
  const std::string& currentStateName(int layer = 0) const;
  float normalizedTime(int layer = 0) const;
  int currentFrame(int layer = 0) const;

 protected:
  // The renderers are looked for once the wolf's whole tree exists, and show
  // their first frame before the first drawing.
  void onStart() override;
  void onLateUpdate() override;

 private:
  struct Parameter {
    const AnimatorParameter* definition;
    float value = 0;
    bool bSet = false;
    float dampVelocity = 0;  // the spring's speed for damped floats
  };
  // A transition with its states as indices into the layer's states.
  struct Route {
    const AnimatorTransition* transition;
    int from;  // kFromAnyState for a move out of any state
    int to;
  };
  struct LayerPlayback {
    const AnimatorLayer* layer;
    std::vector<Route> routes;
    Ref<SpriteRenderer> renderer{};
    int state = 0;
    float clipSeconds = 0;  // clip time played in the state, after speed
    int shownFrame = kNothingShown;  // -1 once a clip without frames has cleared the sprite
  };
  static constexpr int kFromAnyState = -1;
  // Entering a state shows its first frame even when the index is the one shown.
  static constexpr int kNothingShown = -2;

  static std::vector<Route> resolveRoutes(const AnimatorLayer& layer);
  Parameter* find(std::string_view name, AnimatorParameterType type);
  const Parameter* find(std::string_view name, AnimatorParameterType type) const;
  void warnOnce(std::string_view name, AnimatorParameterType type) const;

  float playbackRate(const LayerPlayback& playback) const;
  float normalizedTime(const LayerPlayback& playback) const;
  bool holds(const AnimatorCondition& condition) const;
  bool canTake(const Route& route, const LayerPlayback& playback) const;
  // Takes at most one transition per frame, clearing the triggers it used.
  void takeTransition(LayerPlayback& playback);
  void clearTriggersUsedBy(const AnimatorTransition& transition);
  void enter(LayerPlayback& playback, int state);
  void showFrame(LayerPlayback& playback);

  std::shared_ptr<const AnimatorController> m_Controller;
  std::vector<Parameter> m_Parameters;
  std::vector<LayerPlayback> m_Layers;
  mutable std::set<std::string, std::less<>> m_WarnedNames;
};

}  // namespace engine
