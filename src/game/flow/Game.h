#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/EProceduralGenerationType.h"
#include "game/common/ObjectTemplate.h"
#include "game/common/UpdateOrder.h"
#include "game/flow/GameMode.h"

namespace game {

// Told to every component that implements it when the game's pause flag
// changes: the wolves stop, or go again.
struct OnGamePausedReceiver {
  virtual void OnGamePaused(bool bPaused) = 0;

 protected:
  ~OnGamePausedReceiver() = default;
};

// Told to a computer-driven wolf the scene's controller has just sent over
// the background hills: the object of the slope it is to run on.
struct OnSentOnBackgroundSlopeReceiver {
  virtual void OnSentOnBackgroundSlope(engine::GameObject& slope) = 0;

 protected:
  ~OnSentOnBackgroundSlopeReceiver() = default;
};

// The controller of one game scene: the game's pause flag, which it fans out
// to every wolf; whether the player's touches count; the heights of the cloud
// and space lines; the colour and palette forced on new territories; and the
// computer-driven wolves it sends over the background hills whenever none has
// been on screen for a while (never while the player's wolf crosses between
// two territories). What it draws for them comes from the cosmetic random
// numbers, so that they never change the player's run.
class Game : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Flow); }

  // The scene's tuning.
  struct Definition {
    float CloudAltitude = 40;  // world height of the cloud line
    float SpaceAltitude = 61;  // world height of the space line
    // The computer-driven wolves that may be sent; with none, none is sent.
    std::vector<ObjectTemplate> aAIPrefab;
    // Not black: every new territory takes this primary colour.
    engine::Color ForcedPrimaryColor = engine::Color::black();
    // Not None: every new territory takes this palette kind.
    EProceduralGenerationType ProceduralGenerationType = EProceduralGenerationType::None;
  };

  // Seconds without a computer-driven wolf on screen before the next one is
  // sent, drawn anew for each.
  static constexpr float kMinSecondsBeforeNewWolf = 15;
  static constexpr float kMaxSecondsBeforeNewWolf = 25;
  // How far right of the screen a new computer-driven wolf appears.
  static constexpr float kNewWolfMarginX = 3;

  Game();
  explicit Game(Definition definition);

  // The world's scene controller, or nullptr while no game scene is loaded.
  static Game* Instance(const engine::World& world) { return world.service<Game>(); }
  // Whether the scene's game counts the player's touches (false without one).
  static bool IsListeningToPlayerInput(const engine::World& world) {
    const Game* game = Instance(world);
    return game && game->bListenToPlayerInput();
  }

  // The run kind the menu's play button starts is the mode manager's
  // (GameModeManager::eGameMode), which lives across scene loads.
  static void SetInfiniteModeActive(const engine::World& world, bool bActive);

  float CloudAltitude() const { return m_Definition.CloudAltitude; }
  float SpaceAltitude() const { return m_Definition.SpaceAltitude; }
  engine::Color ForcedPrimaryColor() const { return m_Definition.ForcedPrimaryColor; }
  EProceduralGenerationType ProceduralGenerationType() const { return m_Definition.ProceduralGenerationType; }

  bool bListenToPlayerInput() const { return m_bListenToPlayerInput; }
  void bListenToPlayerInput(bool bListen) { m_bListenToPlayerInput = bListen; }

  // Paused from the start of each scene until a wolf starts.
  bool bGamePaused() const { return m_bGamePaused; }
  // A change is told to every OnGamePausedReceiver (every wolf of the scene
  // pauses, or resumes, for PauseButton); setting the value the flag already
  // has tells nobody.
  void bGamePaused(bool bPaused);

  // Game-clock seconds when a computer-driven wolf was last on screen.
  float TimeLastOnScreenAI() const { return m_TimeLastOnScreenAI; }
  void TimeLastOnScreenAI(float seconds) { m_TimeLastOnScreenAI = seconds; }
  // The seconds without one on screen before the next is sent.
  float TimeBeforeNewWolf() const { return m_TimeBeforeNewWolf; }

  // The background slope the computer-driven wolves run on; the scene sets
  // it once its hills are built. Without one, none is sent.
  engine::GameObject* BackgroundSlope() const { return m_BackgroundSlope.get(); }
  void BackgroundSlope(engine::GameObject* slope) { m_BackgroundSlope = slope; }

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  bool IsTimeForNewWolf() const;
  void SpawnAIWolf();
  float DrawTimeBeforeNewWolf();


  // The scene's tuning, kept whole.
  Definition m_Definition;
  bool m_bListenToPlayerInput = false;
  bool m_bGamePaused = true;
  float m_TimeLastOnScreenAI = 0;
  float m_TimeBeforeNewWolf = 0;
  engine::Ref<engine::GameObject> m_BackgroundSlope;
};

}  // namespace game
