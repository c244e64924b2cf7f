#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/flow/GameMode.h"

namespace game {

// Lives for the whole application: opens the first game scene, switches
// scenes behind a half-second fade to black, and drives the current game
// mode every frame.
class GameModeManager : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Flow); }

  // Length of the fade to black before a scene switch, on the unscaled clock.
  static constexpr float kSceneSwitchSeconds = 0.5f;
  // How a play scene starts its own run again: one of the GoTo operations.
  using Restart = void (GameModeManager::*)();

  static GameModeManager* Singleton(const engine::World& world) { return world.service<GameModeManager>(); }
  // The current mode of the world's manager, or nullptr without one.
  static GameMode* Current(const engine::World& world) {
    GameModeManager* manager = Singleton(world);
    return manager ? manager->CurrentGameMode() : nullptr;
  }
  // The scene a launch opens: the coached timed run for a new player, the
  // menu for a returning one.
  static const char* FirstSceneName(const engine::World& world);

  // The mode of the scene shown, or nullptr (the mode of a scene that was
  // unloaded counts as none).
  GameMode* CurrentGameMode() const { return m_CurrentGameMode.get(); }
  // Makes mode the current one: the previous mode goes to None, the new one
  // to Waiting, and its kind of run is the one last played. Giving the
  // current mode again does nothing.
  void CurrentGameMode(GameMode* mode);

  // Runs the player began (their first touch) and timed runs that ended,
  // since launch.
  int NbRunsStarted() const { return m_NbRunsStarted; }
  int NbRunsFinished() const { return m_NbRunsFinished; }
  void CountRunStarted() { ++m_NbRunsStarted; }
  void CountRunFinished() { ++m_NbRunsFinished; }

  void GoToMenu();
  // The timed run, or the tutorial scene while it has not been passed.
  void GoToTimeRun();
  // The infinite run, or the tutorial scene while it has not been passed.
  void GoToInfiniteRun();
  // The run kind chosen in the menu (eGameMode), as GoToTimeRun,
  // GoToInfiniteRun or GoToTuto does.
  void GoToChosenRun();
  // The run kind the menu comes back on and its play button starts: the
  // timed run at launch, then the last one played (as its mode becomes
  // current, the tutorial's too) or chosen, across scene loads.
  EGameMode eGameMode() const { return m_eGameMode; }
  void eGameMode(EGameMode mode) { m_eGameMode = mode; }
  void GoToTuto();

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void SwitchTo(const char* sceneName);
  // Fades to black, puts the clock back to normal speed, then loads.
  engine::Routine SwitchToScene(std::string sceneName);


  engine::Ref<GameMode> m_CurrentGameMode;
  engine::RoutineId m_SceneSwitch;  // the switch under way, if any
  EGameMode m_eGameMode = EGameMode::Classic;
  int m_NbRunsStarted = 0;
  int m_NbRunsFinished = 0;
};

}  // namespace game
