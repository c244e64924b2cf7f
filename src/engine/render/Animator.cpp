/*
 * Runs the state machines of a shared controller and puts the resulting sprites on renderers. The
 * constructor copies the parameter defaults into per-animator values and turns state names into
 * indices, so that playback compares integers. On start each layer finds its renderer and enters
 * its first state; after that each late update advances the layer's clip time, takes a transition
 * if one is open, and shows the frame. Layers are handled in order and share one set of
 * parameters, so a trigger used up by one layer is already clear for the layers after it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

const char* typeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "float";
}

// A critically damped spring (Game Programming Gems 4, 1.10): no overshoot,
// and called every frame it settles in about smoothTime seconds whatever the
// frame rate.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Without a smooth time the value jumps straight to the target, which also keeps the division
  // below from a zero divisor. With no time passed the value stays where it is.
  if (smoothTime <= 0 || deltaTime <= 0) {
    velocity = 0;
    return smoothTime <= 0 ? target : current;
  }
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for a positive x, so a long frame cannot make
  // the spring blow up. From rest at 0 towards 1, with smoothTime 0.2 and deltaTime 0.02, x is
  // 0.2, decay about 0.819 and the result about 0.017: the value starts slowly and then gathers
  // speed.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // The step passed the target when the result lies on the far side from where it began. It then
  // stops exactly on the target, with no speed left to carry it further.
  const bool bPassedTarget = (target > current) == (result > target);
  if (bPassedTarget) {
    result = target;
    velocity = 0;
  }
  return result;
}

int frameAt(const AnimationClip& clip, float clipSeconds) {
  const int count = static_cast<int>(clip.frames.size());
  if (count == 0) return -1;
  const int played = static_cast<int>(std::floor(clipSeconds * clip.framesPerSecond));
  // The remainder of a negative number is negative in C++, and clip time runs backwards under a
  // negative speed. Adding count brings it into range: with 4 frames, -1 becomes frame 3.
  if (clip.bLoop) return ((played % count) + count) % count;
  return std::clamp(played, 0, count - 1);
}

int stateIndex(const AnimatorLayer& layer, const std::string& name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// A rate of zero or less gives length 0, which normalizedTime reads as no progress, so an exit
// time above 0 is not reached on such a clip.
float AnimationClip::length() const {
  const auto frameCount = static_cast<float>(std::max<std::size_t>(frames.size(), 1));
  return framesPerSecond > 0 ? frameCount / framesPerSecond : 0;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : m_Controller(std::move(controller)) {
  if (!m_Controller) {
    Log::error("Animator: made without a controller, it plays nothing");
    return;
  }
  for (const AnimatorParameter& parameter : m_Controller->parameters) {
    // The definition pointers, like the layer and transition pointers below, point into the
    // controller's vectors. m_Controller keeps it alive; those vectors must not change while an
    // animator uses them.
    m_Parameters.push_back({.definition = &parameter, .value = parameter.defaultFloat, .bSet = parameter.bDefault});
  }
  for (const AnimatorLayer& layer : m_Controller->layers) {
    // The playback code indexes states without checking, so a layer needs at least one. Leaving
    // one out moves the layers after it down by one in the indices that callers pass.
    if (layer.states.empty()) {
      Log::error("Animator: a layer without states is left out");
      continue;
    }
    m_Layers.push_back({.layer = &layer, .routes = resolveRoutes(layer)});
  }
}

// Resolves state names to indices once and drops transitions whose names don't match, so the
// indices in a route can be used unchecked.
std::vector<Animator::Route> Animator::resolveRoutes(const AnimatorLayer& layer) {
  std::vector<Route> anyState;
  std::vector<Route> fromState;
  for (const AnimatorTransition& transition : layer.transitions) {
    const bool bFromAny = transition.from == AnimatorTransition::kAnyState;
    const int from = bFromAny ? kFromAnyState : stateIndex(layer, transition.from);
    const int to = stateIndex(layer, transition.to);
    if (to < 0 || (!bFromAny && from < 0)) {
      Log::error(format("Animator: the transition from \"{0}\" to \"{1}\" names no state of its layer; it is left out",
                        transition.from, transition.to));
      continue;
    }
    (bFromAny ? anyState : fromState).push_back({&transition, from, to});
  }
  // takeTransition uses the first open route, so this order is the priority: moves out of any
  // state come first, and each group keeps the controller's order.
  anyState.insert(anyState.end(), fromState.begin(), fromState.end());
  return anyState;
}

// --- parameters ---------------------------------------------------------------

Animator::Parameter* Animator::find(std::string_view name, AnimatorParameterType type) {
  // The const overload does the search and the warning. Casting const away is allowed because this
  // overload runs on a non-const animator.
  return const_cast<Parameter*>(std::as_const(*this).find(name, type));
}

// Name and type must both match: asking for a bool under a float's name counts as missing.
const Animator::Parameter* Animator::find(std::string_view name, AnimatorParameterType type) const {
  for (const Parameter& parameter : m_Parameters) {
    if (parameter.definition->name == name && parameter.definition->type == type) return &parameter;
  }
  warnOnce(name, type);
  return nullptr;
}

void Animator::warnOnce(std::string_view name, AnimatorParameterType type) const {
  // The key is the name alone, so a second miss on the same name stays silent even for another
  // type. The set is mutable so that the const getters can record a miss.
  if (!m_WarnedNames.emplace(name).second) return;
  Log::warning(format("Animator: no {0} parameter \"{1}\" on \"{2}\"", typeName(type), name, gameObject().name()));
}

void Animator::setFloat(std::string_view name, float value) {
  if (Parameter* parameter = find(name, AnimatorParameterType::Float)) {
    parameter->value = value;
    // Drops the spring's speed, so that a later damped call starts from rest at the new value.
    parameter->dampVelocity = 0;
  }
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (Parameter* parameter = find(name, AnimatorParameterType::Float)) {
    parameter->value = smoothDamp(parameter->value, value, parameter->dampVelocity, dampTime, deltaTime);
  }
}

float Animator::getFloat(std::string_view name) const {
  const Parameter* parameter = find(name, AnimatorParameterType::Float);
  return parameter ? parameter->value : 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (Parameter* parameter = find(name, AnimatorParameterType::Bool)) parameter->bSet = value;
}

bool Animator::getBool(std::string_view name) const {
  // Searches by hand instead of calling find(), because both bools and triggers are accepted here.
  for (const Parameter& parameter : m_Parameters) {
    if (parameter.definition->name == name && parameter.definition->type != AnimatorParameterType::Float) {
      return parameter.bSet;
    }
  }
  warnOnce(name, AnimatorParameterType::Bool);
  return false;
}

void Animator::setTrigger(std::string_view name) {
  if (Parameter* parameter = find(name, AnimatorParameterType::Trigger)) parameter->bSet = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (Parameter* parameter = find(name, AnimatorParameterType::Trigger)) parameter->bSet = false;
}

// --- playback -------------------------------------------------------------------

const std::string& Animator::currentStateName(int layer) const {
  // Returned by reference, so it has to outlive the call.
  static const std::string kNoState;
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const LayerPlayback& playback = m_Layers[static_cast<std::size_t>(layer)];
  return playback.layer->states[static_cast<std::size_t>(playback.state)].name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return normalizedTime(m_Layers[static_cast<std::size_t>(layer)]);
}

int Animator::currentFrame(int layer) const {
  if (layer < 0 || layer >= layerCount()) return -1;
  const LayerPlayback& playback = m_Layers[static_cast<std::size_t>(layer)];
  // Worked out from the clip time rather than from shownFrame, so it also answers for a layer that
  // found no renderer.
  return frameAt(playback.layer->states[static_cast<std::size_t>(playback.state)].clip, playback.clipSeconds);
}

// Clip time is not wrapped when a clip loops, so the result goes on past 1: 0.75 seconds into a
// 0.5 second clip is 1.5.
float Animator::normalizedTime(const LayerPlayback& playback) const {
  const float length = playback.layer->states[static_cast<std::size_t>(playback.state)].clip.length();
  return length > 0 ? playback.clipSeconds / length : 0;
}

float Animator::playbackRate(const LayerPlayback& playback) const {
  const AnimatorState& state = playback.layer->states[static_cast<std::size_t>(playback.state)];
  if (state.speedParameter.empty()) return state.speed;
  // A missing float parameter reads as 0, so a wrong name here freezes the clip on its frame,
  // after one warning.
  return state.speed * getFloat(state.speedParameter);
}

void Animator::onStart() {
  for (LayerPlayback& playback : m_Layers) {
    const std::string& name = playback.layer->rendererObject;
    const GameObject* target = name.empty() ? &gameObject() : gameObject().findChild(name);
    playback.renderer = target ? target->getComponent<SpriteRenderer>() : nullptr;
    // The layer still runs its state machine without a renderer; showFrame just has nothing to
    // draw on.
    if (!playback.renderer) {
      Log::error(format("Animator: \"{0}\" has no sprite renderer on {1}", gameObject().name(),
                        name.empty() ? std::string("its own object") : format("its child \"{0}\"", name)));
    }
    enter(playback, 0);
  }
}

void Animator::onLateUpdate() {
  const float deltaTime = engine().time().deltaTime();
  for (LayerPlayback& playback : m_Layers) {
    // Time advances before the transitions are tested, so an exit time reached on this frame
    // counts at once. A state entered here starts at 0, and showFrame then finds its first frame
    // already shown.
    playback.clipSeconds += deltaTime * playbackRate(playback);
    takeTransition(playback);
    showFrame(playback);
  }
}

// A missing parameter reads as false or 0, so IsNotSet holds for it. Both float tests are strict:
// a value equal to the threshold passes neither.
bool Animator::holds(const AnimatorCondition& condition) const {
  using Test = AnimatorCondition::Test;
  switch (condition.test) {
    case Test::IsSet: return getBool(condition.parameter);
    case Test::IsNotSet: return !getBool(condition.parameter);
    case Test::IsGreater: return getFloat(condition.parameter) > condition.threshold;
    case Test::IsLess: return getFloat(condition.parameter) < condition.threshold;
  }
  return false;
}

bool Animator::canTake(const Route& route, const LayerPlayback& playback) const {
  // A move out of any state does not restart the state it leads to.
  if (route.from == kFromAnyState ? route.to == playback.state : route.from != playback.state) return false;
  const AnimatorTransition& transition = *route.transition;
  if (transition.exitTime && normalizedTime(playback) < *transition.exitTime) return false;
  // A transition without conditions passes this test, so it waits only for its exit time, or
  // leaves on the first update if it has none.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const AnimatorCondition& condition) { return holds(condition); });
}

void Animator::takeTransition(LayerPlayback& playback) {
  for (const Route& route : playback.routes) {
    if (!canTake(route, playback)) continue;
    // Clears only the triggers named by the transition taken. A trigger that opened nothing stays
    // set until a later transition uses it or resetTrigger clears it.
    clearTriggersUsedBy(*route.transition);
    enter(playback, route.to);
    return;
  }
}

void Animator::clearTriggersUsedBy(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    for (Parameter& parameter : m_Parameters) {
      const bool bTrigger = parameter.definition->type == AnimatorParameterType::Trigger;
      if (bTrigger && parameter.definition->name == condition.parameter) parameter.bSet = false;
    }
  }
}

void Animator::enter(LayerPlayback& playback, int state) {
  playback.state = state;
  playback.clipSeconds = 0;
  // Forces the sprite to be set again: the old state may have been on the same frame number of a
  // different clip.
  playback.shownFrame = kNothingShown;
  showFrame(playback);
}

void Animator::showFrame(LayerPlayback& playback) {
  SpriteRenderer* renderer = playback.renderer.get();
  if (!renderer) return;
  const AnimationClip& clip = playback.layer->states[static_cast<std::size_t>(playback.state)].clip;
  const int frame = frameAt(clip, playback.clipSeconds);
  // The sprite is written only when the frame number changes, so one set from elsewhere stays
  // until the next change.
  if (frame == playback.shownFrame) return;
  playback.shownFrame = frame;
  renderer->setSprite(frame >= 0 ? clip.frames[static_cast<std::size_t>(frame)] : Sprite{});
}

}  // namespace engine
