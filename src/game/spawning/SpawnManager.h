#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/terrain/SlopeEvents.h"

namespace game {

class ISpawnerFactory;
class Slope;
struct SlopeKeypoint;

// Walks along its slope just ahead of the screen's right edge and, every
// step, offers the point it has reached to one of its factories (the ones
// beside it on its object), drawn at random by weight. A factory that places
// something makes the walk jump on by a random gap and the next factory is
// drawn; one that refuses is offered the next step. The walk keeps at most
// kLookAhead beyond the screen and waits for the slope to grow; during its
// first frames it also fills the part of the slope already on screen.
//
// A slope may carry several managers (children of its object), each with its
// own factories, weights and pace. A manager waits, disabled, until its slope
// sets up its first territory, and starts at that territory's first keypoint.
class SpawnManager : public engine::Component, public OnFirstTerritoryReceiver, public OnSlopeFrameShiftedReceiver {
 public:
  struct Definition {
    engine::Ref<game::Slope> Slope;  // the slope walked
    int LevelMin = 0;                // spawns only once the player's level is above this
    float DeltaX = 1;                // the walk's step, in metres
  };

  // How far beyond the screen's right edge the walk may go.
  static constexpr float kLookAhead = 45;
  // A point this close inside the right edge already counts as on screen.
  static constexpr float kOnScreenMargin = 1.5f;
  // Frames during which points already on screen may still be spawned.
  static constexpr int kNbInitFrames = 5;
  // Where the walk stands after a reset: before any keypoint.
  static constexpr float kLastPosXOnReset = -1000;

  explicit SpawnManager(Definition definition);

  // The walk starts at firstKeypoint (only the first time) and from its
  // beginning.
  void Reset(const SlopeKeypoint& firstKeypoint);
  // The slope above set up its first territory.
  void OnFirstTerritory(const SlopeKeypoint& first) override { Reset(first); }
  // The walk's place moves with the slope's frame.
  void OnSlopeFrameShifted(float dx) override { m_LastPosX += dx; }

  bool bActive() const { return m_bActive; }
  void bActive(bool bActive) { m_bActive = bActive; }
  int LevelMin() const { return m_LevelMin; }
  void LevelMin(int level) { m_LevelMin = level; }
  // The running number of the first keypoint at which spawning may happen;
  // setting it starts the walk on the segment that keypoint begins.
  std::optional<int> FirstKeypoint() const { return m_FirstKeypoint; }
  void FirstKeypoint(const SlopeKeypoint& keypoint);
  // The keypoint at which the manager ends, destroying its object.
  std::optional<int> LastKeypoint() const { return m_LastKeypoint; }
  void LastKeypoint(const SlopeKeypoint& keypoint);

  // How far along the slope (in the slope's frame) the walk has got, and the
  // index of the keypoint that ends the segment walked.
  float LastPosX() const { return m_LastPosX; }
  int LastKeypointIndex() const { return m_LastKeypointIndex; }
  ISpawnerFactory* NextSpawnerFactory() const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  struct Segment;

  bool CanSpawn() const;
  int PlayerLevel() const;
  void GatherSpawnerFactories();
  // Each factory with the chance its weight gives it among all the weights.
  void ChooseNextSpawnerFactory();
  // Walks the segment; false when the look-ahead stopped it for this frame.
  bool WalkSegment(const Segment& segment, float screenRight, bool bInit);
  void OfferPoint(const Segment& segment);

  // The scene's values, kept whole.
  Definition m_Definition;
  int m_LevelMin;
  bool m_bActive = true;
  float m_LastPosX = -10000;
  int m_LastKeypointIndex = 1;
  int m_InitFrames = kNbInitFrames;
  std::optional<int> m_FirstKeypoint;
  std::optional<int> m_LastKeypoint;
  std::vector<engine::Ref<ISpawnerFactory>> m_SpawnerFactories;
  engine::Ref<ISpawnerFactory> m_NextSpawnerFactory;
};

}  // namespace game
