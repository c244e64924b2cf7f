#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Services.h"

namespace engine {

class Engine;

// Every live object of the running application, the components' moments in
// frame order, and the one place where objects really go away: the end of the
// frame (flushDestroyed).
class World {
 public:
  World(Engine& engine, Services& services) : m_Engine(engine), m_Services(services) {}
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return m_Engine; }
  // The engine's part of a kind (its input, tweens, sound, ...), or none: how
  // a component reaches the platform's services.
  template <class T>
  T* service() const {
    return m_Services.find<T>();
  }
  Services& services() const { return m_Services; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  void destroy(GameObject& object);
  void destroy(Component& component);

  GameObject* object(SlotId id) const { return m_Objects.find(id); }
  Component* component(SlotId id) const { return m_Components.find(id); }

  // Marks a root object (and so its children) to survive scene loads.
  void markPersistent(GameObject& object);

  // Finds a live object by name, searching every scene; the first made wins.
  GameObject* findObject(std::string_view name) const;

  template <class T>
  T* findComponent() const {
    for (Component* candidate : m_Live) {
      if (candidate->isPendingDestroy()) continue;
      if (auto* match = dynamic_cast<T*>(candidate)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> found;
    for (Component* candidate : m_Live) {
      if (candidate->isPendingDestroy()) continue;
      if (auto* match = dynamic_cast<T*>(candidate)) found.push_back(match);
    }
    return found;
  }

  // While a batch is open, components added to objects are created (onCreate,
  // onEnable) only when the outermost batch closes: a scene or a template is
  // built whole, with its fields set, before any of it comes alive.
  class CreationBatch {
   public:
    explicit CreationBatch(World& world);
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

   private:
    World& m_World;
    std::size_t m_FirstAwaiting;
  };

  // The frame, as the engine drives it.
  void runStartPass();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void flushDestroyed();
  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);
  void sendApplicationQuit();

  // Moves every root object (and so everything under it) by -shift, for the
  // engine's move of the origin.
  void shiftRoots(Vector2 shift);

  // Destroys at once every object that does not survive scene loads.
  void destroySceneObjects();
  void destroyAll();

  // Moves on whenever a component joins or leaves the world, so that a list
  // of components kept between frames knows when to be found again.
  std::uint64_t componentSetVersion() const { return m_ComponentSetVersion; }
  // Moves on whenever an object is given another parent, for what keeps the
  // shape of a branch between frames.
  std::uint64_t hierarchyVersion() const { return m_HierarchyVersion; }

  std::size_t objectCount() const { return m_Roots.size(); }
  const std::vector<GameObject*>& roots() const { return m_Roots; }

 private:
  friend class GameObject;
  friend class Component;

  void registerComponent(Component& component);
  void createComponent(Component& component);
  void activate(Component& component);
  void deactivate(Component& component);
  void addRoot(GameObject& object);
  void removeRoot(GameObject& object);
  void markPendingDestroy(GameObject& object);
  void destroyNow(GameObject& object);
  void runDestroyMoments(GameObject& object);
  void release(GameObject& object);
  void forgetComponent(Component& component);
  void joinNewcomers();
  template <class Moment>
  void forEachStarted(Moment moment);

  Engine& m_Engine;
  Services& m_Services;
  SlotTable<GameObject> m_Objects;
  SlotTable<Component> m_Components;
  std::vector<GameObject*> m_Roots;  // owned: every object hangs under one
  std::vector<Component*> m_Live;     // creation order
  std::vector<Component*> m_Turns;    // the passes' order: update order, then creation order
  std::vector<Component*> m_Joining;  // made since the last pass, in creation order
  std::vector<Component*> m_AwaitingStart;
  std::vector<Component*> m_AwaitingCreation;
  std::vector<GameObject*> m_PendingObjects;
  std::vector<Component*> m_PendingComponents;
  int m_BatchDepth = 0;
  int m_PassDepth = 0;
  std::uint64_t m_ComponentSetVersion = 1;
  std::uint64_t m_HierarchyVersion = 1;
};

// The world's components of one kind in creation order, for a system that
// walks them every frame: found again only when the world's set of components
// changed, not at each look. A component destroyed since the last look stays
// listed until the end of the frame, so ask it isPendingDestroy.
template <class T>
class ComponentsOfKind {
 public:
  const std::vector<T*>& in(const World& world) {
    if (m_FoundAtVersion != world.componentSetVersion()) {
      m_Found = world.findComponents<T>();
      m_FoundAtVersion = world.componentSetVersion();
    }
    return m_Found;
  }

 private:
  std::vector<T*> m_Found;
  std::uint64_t m_FoundAtVersion = 0;  // the world's count starts above it
};

// A reference to an object or a component that reads as absent once what it
// named is destroyed: hold these across frames, raw pointers only for a call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { *this = target; }  // NOLINT: a reference converts from a pointer as it would in a scene
  Ref& operator=(T* target) {
    m_World = target ? &target->world() : nullptr;
    m_Id = target ? target->id() : SlotId{};
    return *this;
  }

  T* get() const {
    if (!m_World) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return m_World->object(m_Id);
    } else {
      return static_cast<T*>(m_World->component(m_Id));
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  World* m_World = nullptr;
  SlotId m_Id;
};

}  // namespace engine
