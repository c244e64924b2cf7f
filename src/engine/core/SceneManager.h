#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

// Scenes by name. A scene is a function that builds its objects; loading one
// destroys every object that is not marked to survive scene loads and builds
// the new scene in one creation batch. A load asked for during a frame happens
// at the end of that frame; when several are asked for, the last one wins.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : m_World(world) {}

  void registerScene(std::string name, Builder builder);
  bool hasScene(std::string_view name) const;

  // Asks for a load at the end of the frame; false (and an error logged) for
  // an unknown name.
  bool loadScene(std::string_view name);
  // Loads at once: the first scene of a launch, or a test.
  bool loadSceneNow(std::string_view name);
  // The engine's end-of-frame step.
  void performPendingLoad();

  const std::string& activeSceneName() const { return m_ActiveScene; }

  // The scene the application was launched to show, when it was asked for
  // one: the start-up scene still loads first, and then opens this one.
  const std::string& launchScene() const { return m_LaunchScene; }
  void setLaunchScene(std::string name) { m_LaunchScene = std::move(name); }
  bool isLoadPending() const { return !m_PendingScene.empty(); }

 private:
  World& m_World;
  std::map<std::string, Builder, std::less<>> m_Builders;
  std::string m_ActiveScene;
  std::string m_PendingScene;
  std::string m_LaunchScene;
};

}  // namespace engine
