/*
 * Keeps scene builders by name and swaps the world's contents from one scene to another.
 * loadScene() only records a checked name; performPendingLoad() does the work, destroying the old
 * objects before the builder runs.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::registerScene(std::string name, Builder builder) {
  m_Builders[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const { return m_Builders.find(name) != m_Builders.end(); }

bool SceneManager::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    Log::error("Unknown scene: " + std::string(name));
    return false;
  }
  m_PendingScene = std::string(name);
  return true;
}

// Replaces any load already pending, and destroys objects before it returns.
bool SceneManager::loadSceneNow(std::string_view name) {
  if (!loadScene(name)) return false;
  performPendingLoad();
  return true;
}

void SceneManager::performPendingLoad() {
  if (m_PendingScene.empty()) return;
  // The request is taken out first, so a load asked for while this one runs stays pending instead
  // of being wiped.
  const std::string name = std::move(m_PendingScene);
  m_PendingScene.clear();
  m_World.destroySceneObjects();
  m_ActiveScene = name;
  Log::info("Loading scene " + name);
  // Components are created when the batch closes at the end of this function, after the whole
  // scene is built.
  World::CreationBatch batch(m_World);
  m_Builders.find(name)->second(m_World);
}

}  // namespace engine
