#include "game/terrain/DeadZone.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/flow/SceneNames.h"

namespace game {

void DeadZone::onTriggerEnter2D(engine::Collider2D& other) { OnTriggerEnter(other.gameObject()); }

void DeadZone::OnTriggerEnter(const engine::GameObject& other) {
  if (!other.compareTag("Player")) return;
  GameModeManager* manager = GameModeManager::Singleton();
  if (!manager) return;
  // Each game scene runs one mode; the scene tells which run to start again.
  const std::string& scene = engine().scenes().activeSceneName();
  if (scene == SceneNames::TimeRun) {
    manager->GoToTimeRun();
  } else if (scene == SceneNames::InfiniteRun) {
    manager->GoToInfiniteRun();
  } else if (scene == SceneNames::Tutorial) {
    manager->GoToTuto();
  }
}

}  // namespace game
