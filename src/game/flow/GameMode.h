#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// The kinds of run the menu has a card for. The menu comes back on the card
// of the one played last; a new kind takes the next number, and the numbers
// given keep their meaning.
enum class EGameMode : std::int32_t { Classic = 0, Infinite = 1, Tutorial = 2 };

enum class EGameModeState : std::int32_t {
  None = 0,     // the mode is not current
  Waiting = 1,  // current: the scene is set up, the wolf waits for the first touch
  Running = 2,  // the run is on
  Over = 3,     // the run has ended
};

// "None", "Waiting", "Running" or "Over".
const char* GameModeStateName(EGameModeState state);

// Told to every component that implements it when a mode begins waiting, once
// the game camera is back at the start: the objectives level up for the new
// run.
struct OnModeWaitingReceiver {
  virtual void OnModeWaiting() = 0;

 protected:
  ~OnModeWaitingReceiver() = default;
};

// The base of the game modes, one per game scene: a four-state machine with a
// start, update and end hook per state, and the clock of the run. The mode
// becomes the current one when it starts; the game-mode manager then drives
// it every frame.
class GameMode : public engine::Component {
 public:
  // The mode's name in analytics events: "Classic", "Infinite", "Menu".
  virtual std::string GetModeName() const = 0;

  // The mode of the scene being played, current or not yet: a scene's
  // objects start before its mode becomes current. Nullptr without one.
  static const GameMode* InScene(const engine::World& world);

  // What the rest of the game asks of the run; each mode answers for itself.
  // Whether the objectives count what happens in this run.
  virtual bool CountsObjectives() const { return false; }
  // A run against the clock, and its clock: seconds left, below 0 while the
  // wolf finishes its last jump. Setting keeps the time within the run's
  // length; a run without a clock has no time to keep.
  virtual bool IsTimed() const { return false; }
  virtual float GameTimeLeft() const { return 0; }
  virtual void GameTimeLeft(float /*seconds*/) {}
  // How much of the run's clock has been played, 1 when it runs out (below 0
  // while time won at new territories exceeds the time played); 0 for a run
  // without a clock. The moon waxes with it.
  virtual float GetPercentGameCompletion() const { return 0; }
  // Whether its territories are drawn at random, the first one included.
  virtual bool UsesRandomTerritories() const { return false; }
  // Whether the run keeps its first territory for good.
  virtual bool KeepsFirstTerritory() const { return false; }
  // Whether the player's touches press the wolf; the menu's wolf goes by
  // itself.
  virtual bool ListensToPlayerInput() const { return true; }
  // The menu's run: its wolf sets off once the camera's glide has reached it.
  virtual bool IsMenuRun() const { return false; }
  // The kind of run it is, whose card the menu comes back on after it; none
  // for the menu's own run.
  virtual std::optional<EGameMode> RunKind() const { return std::nullopt; }
  // What the restart button asks: the same run from its start again (the
  // menu has no run to play again).
  virtual void PlayAgain() {}

  EGameModeState eGameModeState() const { return m_eGameModeState; }
  // Runs the transition: the end hook of the state left, then the start hook
  // of the state entered. Hooks run inside this call, so a start hook may
  // itself ask for another transition. Setting the current state does nothing.
  void eGameModeState(EGameModeState state);

  // The player is ready: a waiting mode starts running; otherwise nothing.
  void ReadyToStart();
  void GameOver() { eGameModeState(EGameModeState::Over); }
  void OnGameStart() { eGameModeState(EGameModeState::Waiting); }
  void OnGameEnd() { eGameModeState(EGameModeState::None); }
  // The per-frame hook of the current state.
  void OnGameUpdate();

  // Seconds of game time run while the game was not paused.
  float TotalGameTime() const { return m_TotalGameTime; }

 protected:
  // Registers the mode with the game-mode manager; a mode that overrides
  // this calls it.
  void onStart() override;

  // Resets the game camera and tells every OnModeWaitingReceiver.
  virtual void OnWaitingStart();
  virtual void OnWaitingUpdate() {}
  virtual void OnWaitingEnd() {}
  virtual void OnRunningStart() { m_TotalGameTime = 0; }
  virtual void OnRunningUpdate();
  virtual void OnRunningEnd() {}
  virtual void OnOverStart() {}
  virtual void OnOverUpdate() {}
  virtual void OnOverEnd() {}

 private:
  void EndState(EGameModeState state);
  void BeginState(EGameModeState state);

  float m_TotalGameTime = 0;
  EGameModeState m_eGameModeState = EGameModeState::None;
};

}  // namespace game
