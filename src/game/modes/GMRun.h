#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"
#include "game/flow/GameMode.h"
#include "game/terrain/Slope.h"

namespace game {

class ShuttlePlayerController;

// The base of the game modes in which the player's wolf runs on the scene's
// main slope: the timed and infinite runs, the menu and the tutorial. Setting
// a run up creates the player's wolf; the steps the modes share live here.
class GMRun : public GameMode {
 public:
  struct Definition {
    ObjectTemplate PlayerPrefab;     // the player's wolf
    engine::Ref<Slope> MainSlope;  // the slope the player's wolf runs on
  };

  // Far enough right that the wolf is placed on the first crest of any slope
  // once the slope is ready; behind the hills' meshes in depth.
  static constexpr engine::Vector3 kPlayerSpawnPosition{150, 10, -5};

  explicit GMRun(Definition definition);

  // Creates the player's wolf, unturned, at kPlayerSpawnPosition.
  virtual void SpawnPlayer();

  Slope* MainSlope() const { return m_MainSlope.get(); }

 protected:
  // The new run's common set-up, then the player's wolf.
  void OnWaitingStart() override;

  // Fades the screen in from the black of the scene switch.
  void FadeIn(float seconds);
  // Flashes the translation of a term at the centre of the screen.
  void ShowCenterPrompt(const char* termKey);
  // A run that counts begins: the objectives' run state, the player's wolf
  // and the score start afresh.
  void StartNewRun();
  // The player's first touch: the wolf goes, and touches count from now on.
  void ReleasePlayer();
  // The run has ended: the player's wolf stops and the whole game pauses.
  void StopRun();

  ShuttlePlayerController* PlayerController() const;

 private:
  ObjectTemplate m_PlayerPrefab;
  engine::Ref<Slope> m_MainSlope;
};

}  // namespace game
