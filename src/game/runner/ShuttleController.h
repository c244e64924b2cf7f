#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/TriggerReceiver.h"
#include "game/common/UpdateOrder.h"
#include "game/flow/Game.h"
#include "game/runner/RunEvents.h"

namespace engine {
class Transform;
}

namespace game {

class ShuttlePawn;

// Why a wolf is held still. Reasons combine as a set: the wolf moves again
// only once every reason set has been cleared, in any order.
enum class EControllerPauseReason : std::int32_t {
  PauseButton = 0,         // the game is paused (Game::bGamePaused)
  TouchHelper = 1,         // the tutorial's help page is shown
  WaitForPlayerStart = 2,  // the run has not started yet
  WaitForSlopeInit = 3,    // the main slope is not ready yet
  Count = 4,               // number of reasons, never a reason itself
};

// The base of every wolf's controller, the player's and the computer-driven
// ones. It sits on the wolf's root, above the pawn (the wolf's body as the
// game sees it), and is how the rest of the game talks to a wolf: pausing it
// for a set of reasons, starting a run, boosts, new territories, and the
// pawn's run events, which reach it as they reach every component of the
// wolf. The base reactions are almost all empty; each kind of controller
// overrides what it needs.
class ShuttleController : public engine::Component,
                          public engine::TriggerReceiver,
                          public OnGamePausedReceiver,
                          public OnCrashReceiver,
                          public OnSweepReceiver,
                          public OnFeverStartReceiver,
                          public OnFeverStopReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::World); }

  // Reached through the HowlingDone component from scene events; no
  // controller reacts.
  virtual void OnHowlingDone() {}

  // Adds a reason. True when this call is the one that stopped the wolf (it
  // was moving until now); false when it was already paused, or already for
  // this reason.
  virtual bool Pause(EControllerPauseReason reason);
  // Clears a reason. True when this call is the one that lets the wolf move
  // again; false when other reasons remain, or this one was not set.
  virtual bool Unpause(EControllerPauseReason reason);

  // The game's pause holds the wolf for PauseButton.
  void OnGamePaused(bool bPaused) override;

  // A game mode sets a new run up.
  virtual void StartGameplay() {}
  // A new territory is shown: the pawn counts it.
  virtual void OnLevelChange();
  // A push along the slope (a fever start, a boost picked up).
  virtual void RequestBoost(float fStrength);

  void OnCrash(ShuttlePawn& /*pawn*/) override {}
  void OnSweep(ShuttlePawn& /*pawn*/) override {}
  void OnFeverStart(ShuttlePawn& /*pawn*/) override {}
  void OnFeverStop() override {}

  engine::Transform& GetTransform() const { return transform(); }
  // The wolf's pawn, found among the controller's children; nullptr when
  // the wolf has none.
  ShuttlePawn* Pawn() const;

  bool IsPaused() const { return !m_PauseReasons.empty(); }
  bool IsPausedBecause(EControllerPauseReason reason) const;
  bool IsPausedOnlyBecause(EControllerPauseReason reason) const;

 protected:
  void onCreate() override;
  // A wolf starting means the game is under way: the game's pause is lifted.
  void onStart() override;

  engine::Ref<ShuttlePawn> m_Pawn;

 private:
  void SetPawnImmobilized(bool bImmobilized);

  // Each reason at most once, in the order they were set.
  std::vector<EControllerPauseReason> m_PauseReasons;
};

}  // namespace game
