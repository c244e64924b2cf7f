#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// An object of a scene: a name, a tag, a layer, an active flag, a transform, a
// place in the hierarchy and the components that give it behaviour. Objects
// are made and destroyed through their World; the world owns them.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return m_World; }
  SlotId id() const { return m_Id; }

  const std::string& name() const { return m_Name; }
  void setName(std::string name) { m_Name = std::move(name); }
  const std::string& tag() const { return m_Tag; }
  void setTag(std::string tag) { m_Tag = std::move(tag); }
  bool compareTag(std::string_view tag) const { return m_Tag == tag; }
  int layer() const { return m_Layer; }
  void setLayer(int layer) { m_Layer = layer; }

  Transform& transform() { return m_Transform; }
  const Transform& transform() const { return m_Transform; }

  // The object's own switch, and whether it and all its parents are on.
  bool activeSelf() const { return m_bActiveSelf; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  GameObject* parent() const { return m_Parent; }
  const std::vector<GameObject*>& children() const { return m_Children; }
  // Re-parents the object; with keepWorldPosition its place on screen stays.
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  GameObject* findChild(std::string_view name) const;

  // Adds a component. Outside a creation batch it is created (and, when the
  // object is active, activated) at once; inside one, when the batch closes.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // This object's component of type T, else the first in its descendants.
  template <class T>
  T* getComponentInChildren() const {
    if (T* own = getComponent<T>()) return own;
    for (const GameObject* child : m_Children) {
      if (T* found = child->getComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  void collectComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (const GameObject* child : m_Children) child->collectComponentsInChildren(out);
  }

  std::size_t componentCount() const { return m_Components.size(); }
  Component& componentAt(std::size_t index) const { return *m_Components[index]; }

  // Destruction takes effect at the end of the frame.
  void destroy();
  bool isPendingDestroy() const { return m_bPendingDestroy; }
  bool isPersistent() const;

 private:
  friend class World;

  void attach(std::unique_ptr<Component> component);
  void detachChild(GameObject& child);
  // Runs the activation moments below this object after its hierarchy state changed.
  void propagateActivation(bool nowActive);

  World& m_World;
  SlotId m_Id;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_bActiveSelf = true;
  bool m_bPendingDestroy = false;
  bool m_bPersistent = false;
  Transform m_Transform;
  GameObject* m_Parent = nullptr;
  std::vector<GameObject*> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace engine

namespace engine {

template <class T>
T* Component::getComponent() const {
  return gameObject().getComponent<T>();
}

}  // namespace engine
