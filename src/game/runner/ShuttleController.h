#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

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
// ones: the reasons for which the wolf is currently paused.
class ShuttleController : public engine::Component {
 public:
  // Adds a reason. True when this call is the one that stopped the wolf (it
  // was moving until now); false when it was already paused, or already for
  // this reason.
  virtual bool Pause(EControllerPauseReason reason);
  // Clears a reason. True when this call is the one that lets the wolf move
  // again; false when other reasons remain, or this one was not set.
  virtual bool Unpause(EControllerPauseReason reason);

  bool IsPaused() const { return !m_PauseReasons.empty(); }
  bool IsPausedBecause(EControllerPauseReason reason) const;
  bool IsPausedOnlyBecause(EControllerPauseReason reason) const;

 protected:
  // A wolf starting means the game is under way: the game's pause is lifted.
  void onStart() override;

 private:
  // Each reason at most once, in the order they were set.
  std::vector<EControllerPauseReason> m_PauseReasons;
};

}  // namespace game
