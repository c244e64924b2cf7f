#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : m_Engine(engine) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

TweenSystem::~TweenSystem() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
}

bool TweenSystem::Playing::bindingsAlive() const {
  return (!bBoundToTarget || def.target) && (!bBoundToOwner || def.owner);
}

TweenId TweenSystem::play(TweenDef def) {
  auto tween = std::make_unique<Playing>();
  tween->id = TweenId{m_NextId++};
  tween->bBoundToTarget = static_cast<bool>(def.target);
  tween->bBoundToOwner = static_cast<bool>(def.owner);
  tween->def = std::move(def);
  const TweenId id = tween->id;
  m_Tweens.push_back(std::move(tween));
  return id;
}

TweenSystem::Playing* TweenSystem::find(TweenId id) const {
  for (const auto& tween : m_Tweens) {
    if (tween->id == id && !tween->bEnded) return tween.get();
  }
  return nullptr;
}

void TweenSystem::stop(TweenId id, bool complete) {
  Playing* tween = find(id);
  if (!tween) return;
  if (complete && tween->bindingsAlive()) {
    ++m_CallbackDepth;
    finish(*tween);
    --m_CallbackDepth;
  } else {
    tween->bEnded = true;
  }
  removeEnded();
}

bool TweenSystem::isPlaying(TweenId id) const { return find(id) != nullptr; }

std::size_t TweenSystem::playingCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& tween) { return !tween->bEnded; }));
}

void TweenSystem::onFrameEnd() {
  const Time& time = m_Engine.time();
  advance(time.deltaTime(), time.unscaledDeltaTime());
}

void TweenSystem::advance(float scaledSeconds, float unscaledSeconds) {
  ++m_CallbackDepth;
  // By index and up to the live size: a tween started from a callback shows
  // its first step in this same pass, as one started anywhere else would.
  for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
    Playing& tween = *m_Tweens[i];
    const float seconds = tween.def.clock == TweenClock::Scaled ? scaledSeconds : unscaledSeconds;
    advanceOne(tween, seconds);
  }
  --m_CallbackDepth;
  removeEnded();
}

void TweenSystem::advanceOne(Playing& tween, float seconds) {
  if (tween.bEnded) return;
  if (!tween.bindingsAlive()) {
    tween.bEnded = true;
    return;
  }
  tween.elapsed += tween.bFresh ? 0.0f : seconds;
  tween.bFresh = false;
  const float sinceDelay = tween.elapsed - tween.def.delay;
  if (sinceDelay < 0) return;
  if (tween.def.duration <= 0 || sinceDelay >= tween.def.duration) {
    finish(tween);
    return;
  }
  step(tween, evaluateEase(tween.def.ease, sinceDelay / tween.def.duration));
}

void TweenSystem::step(Playing& tween, float progress) {
  if (tween.def.onStep) tween.def.onStep(progress);
  if (tween.def.onUpdate) tween.def.onUpdate();
}

void TweenSystem::finish(Playing& tween) {
  // Ended before the callbacks, so that a completion which stops or restarts
  // this tween does not complete it twice.
  tween.bEnded = true;
  step(tween, 1.0f);
  if (tween.def.onComplete) tween.def.onComplete();
}

void TweenSystem::removeEnded() {
  // Not while a callback runs: the tween that called it is still in use.
  if (m_CallbackDepth > 0) return;
  std::erase_if(m_Tweens, [](const auto& tween) { return tween->bEnded; });
}

}  // namespace engine
