#include "game/spawning/SpawnManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/online/GameAchievementManager.h"
#include "game/spawning/ISpawnerFactory.h"
#include "game/spawning/SpawnerFactoryArgument.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"
#include "game/view/ScreenBounds.h"

namespace game {

// The segment walked, copied: a factory may grow the slope, which moves its
// keypoints in memory.
struct SpawnManager::Segment {
  Slope& slope;
  SlopeKeypoint a;
  SlopeKeypoint b;
  engine::Vector3 slopeOrigin;  // the slope object's place in the world
};

SpawnManager::SpawnManager(Definition definition)
    : m_Definition(std::move(definition)), m_LevelMin(m_Definition.LevelMin) {}

void SpawnManager::onCreate() { setEnabled(false); }

void SpawnManager::onStart() {
  // The draw reads the gathered list, so the order matters. With no factory drawn, the walk still
  // advances but offers nothing.
  GatherSpawnerFactories();
  ChooseNextSpawnerFactory();
}

void SpawnManager::Reset(const SlopeKeypoint& firstKeypoint) {
  if (!enabled()) {
    FirstKeypoint(firstKeypoint);
    setEnabled(true);
  }
  // This also clears an end keypoint set earlier, so one has to be set after the reset. A manager
  // already running keeps its current segment, and the next update lifts the position back to that
  // segment's start.
  m_LastKeypoint.reset();
  m_LastPosX = kLastPosXOnReset;
}

void SpawnManager::FirstKeypoint(const SlopeKeypoint& keypoint) {
  m_FirstKeypoint = keypoint.index;
  m_LastKeypointIndex = keypoint.index + 1;
}

void SpawnManager::LastKeypoint(const SlopeKeypoint& keypoint) { m_LastKeypoint = keypoint.index; }

// --- Factories ---

ISpawnerFactory* SpawnManager::NextSpawnerFactory() const { return m_NextSpawnerFactory.get(); }

void SpawnManager::GatherSpawnerFactories() {
  m_SpawnerFactories.clear();
  for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
    if (auto* factory = dynamic_cast<ISpawnerFactory*>(&gameObject().componentAt(i))) {
      m_SpawnerFactories.emplace_back(factory);
    }
  }
}

void SpawnManager::ChooseNextSpawnerFactory() {
  m_NextSpawnerFactory = nullptr;
  int total = 0;
  for (const engine::Ref<ISpawnerFactory>& factory : m_SpawnerFactories) {
    if (factory) total += factory->NbChancesToBeSelected();
  }
  if (total <= 0) return;
  // Starting at 1 keeps a weight of 0 from winning. With weights 1, 0 and 3, a remainder of 1
  // takes the first factory; 2 drops to 1, stays at 1 past the second, and takes the third, as 3
  // and 4 do.
  int remainder = engine().random().range(0, total) + 1;
  for (const engine::Ref<ISpawnerFactory>& factory : m_SpawnerFactories) {
    if (!factory) continue;
    remainder -= factory->NbChancesToBeSelected();
    if (remainder <= 0) {
      m_NextSpawnerFactory = factory;
      return;
    }
  }
}

// --- The walk ---

bool SpawnManager::CanSpawn() const { return m_bActive && m_FirstKeypoint && m_LevelMin < PlayerLevel(); }

int SpawnManager::PlayerLevel() const {
  // Without objectives (a scene opened alone in a test) the player is new.
  const GameAchievementManager* achievements = GameAchievementManager::Instance(world());
  return achievements ? achievements->GetLevel() : 1;
}

void SpawnManager::onUpdate() {
  Slope* slope = m_Definition.Slope.get();
  if (!slope || !CanSpawn()) return;
  const bool bInit = m_InitFrames > 0;
  if (bInit) --m_InitFrames;
  const float screenRight = CurrentScreenBoundsX(world()).y;

  // A walk that waited while the slope forgot what it had passed goes on
  // from the first keypoint kept.
  const int firstKept = static_cast<int>(slope->Keypoints().FirstIndex()) + 1;
  m_LastKeypointIndex = std::max(m_LastKeypointIndex, firstKept);
  // The walk never passes the keypoints generated so far: it waits for more.
  while (m_LastKeypointIndex < static_cast<int>(slope->Keypoints().size())) {
    const KeypointList& keypoints = slope->Keypoints();
    const Segment segment{*slope, keypoints[m_LastKeypointIndex - 1], keypoints[m_LastKeypointIndex],
                          slope->transform().position()};
    m_LastPosX = std::max(segment.a.position.x, m_LastPosX);
    if (segment.a.index >= *m_FirstKeypoint) {
      if (m_LastKeypoint && segment.a.index >= *m_LastKeypoint) {
        setEnabled(false);
        gameObject().destroy();
        return;
      }
      if (!WalkSegment(segment, screenRight, bInit)) return;
    }
    ++m_LastKeypointIndex;
  }
}

bool SpawnManager::WalkSegment(const Segment& segment, float screenRight, bool bInit) {
  if (segment.b.position.x <= m_LastPosX) return true;
  do {
    // Compared in world x, and before the step, so an offer can lie up to one step past the limit:
    // with the right edge at 20, the slope at 0 and a step of 1, a walk at 65 still offers 66.
    if (screenRight + kLookAhead < m_LastPosX + segment.slopeOrigin.x) return false;
    m_LastPosX += m_Definition.DeltaX;
    // Past the first frames, nothing appears where the player can see it.
    const bool bOnScreen = m_LastPosX + segment.slopeOrigin.x + kOnScreenMargin <= screenRight;
    if (bInit || !bOnScreen) OfferPoint(segment);
  } while (m_LastPosX < segment.b.position.x);
  return true;
}

void SpawnManager::OfferPoint(const Segment& segment) {
  ISpawnerFactory* factory = m_NextSpawnerFactory.get();
  if (!factory) return;
  float height = 0;
  engine::Vector2 direction;
  GetSlopeHeightDirection(segment.a, segment.b, m_LastPosX, height, direction);
  const SpawnerFactoryArgument argument{
      .position = {m_LastPosX + segment.slopeOrigin.x, height + segment.slopeOrigin.y},
      .normalUp = {direction.y, -direction.x},
      .slope = &segment.slope,
      .indexKeypoint = m_LastKeypointIndex - 1,
      .keypointA = segment.a.position,
      .keypointB = segment.b.position,
  };
  // A refusal keeps the factory: it is offered the next step.
  if (!factory->Spawn(argument)) return;
  m_LastPosX += factory->GetDistanceAfterSpawn();
  ChooseNextSpawnerFactory();
}

}  // namespace game
